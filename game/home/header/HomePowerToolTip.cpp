/*
 * Shows the fish's power in full and counts it up while the gauge fills. The gauge's progress
 * event starts a scheduled count with the amount and duration of the step, and the later notice
 * that the power was applied replaces the counted figure with the stored one.
 */
#include "game/home/header/HomePowerToolTip.h"

#include "game/base/NumberUtil.h"
#include "game/data/fish/B.h"
#include "game/home/header/PowerCounter.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

using namespace rill;

bool HomePowerToolTip::init() {
    if (!initWithFile("images/home_header_tips.png"))
        return false;
    place(this, bodyLabel(text("common_tollop_power", "VP") + ":", 19, palette::kWhite), {15, 29}, anchor::kLeft);
    valueLabel_ = place(this, bodyLabel("", 19, palette::kWhite), {265, 28}, anchor::kRight);
    refreshPower();
    listen(this, notif::kGageAnimGageProgress, [this](EventCustom* event) {
        const ValueMap& step = payloadOf(event);
        // The gauge sends the amount as a string of digits, so it is parsed back here.
        startLabelAnimation(static_cast<std::uint64_t>(NumberUtil::parseLongLong(valueAt(step, "upDiff").asString())),
                            static_cast<double>(valueAt(step, "duration").asFloat()));
    });
    // A count ends on base + upDiff: the stored power is shown once the gauge has stored its step.
    listen(this, notif::kPowerApplyToGage, [this] { refreshPower(); });
    return true;
}

void HomePowerToolTip::refreshPower() {
    valueLabel_->setString(NumberUtil::formatLongLong(B::getInstance()->getPower()));
}

void HomePowerToolTip::startLabelAnimation(std::uint64_t upDiff, double duration) {
    // A new step may begin before the last count ends; the old count is dropped first.
    unschedule(kPowerCountKey);
    labelElapsed_ = 0;
    displayedPowerBase_ = B::getInstance()->getPower();
    schedule(
        [this, upDiff, duration](float delta) {
            labelElapsed_ += delta;
            valueLabel_->setString(
                NumberUtil::formatLongLong(countedPower(displayedPowerBase_, labelElapsed_, duration, upDiff)));
            if (labelElapsed_ < duration)
                return;
            unschedule(kPowerCountKey);
            // With a base of 1000 and an upDiff of 50 the count ends at 1050. If the store still
            // holds 1000, that figure stays until the power is applied; refreshing now would make
            // it jump back.
            if (B::getInstance()->getPower() != displayedPowerBase_)
                refreshPower();
        },
        kPowerCountKey);
}

} // namespace bramfin
