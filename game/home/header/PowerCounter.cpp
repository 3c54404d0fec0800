/*
 * Makes a label's number run up while the gauge fills. attachTo() hangs the counter on the label
 * as a child, and init() shows the stored power and subscribes to the events: progress starts a
 * count, while a saved step or a level-up ends it and shows the stored power again.
 */
#include "game/home/header/PowerCounter.h"

#include "engine/text/Label.h"
#include "game/base/NumberUtil.h"
#include "game/data/fish/B.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr std::string_view kCountKey = "ScheduleNameLabelAnim";

} // namespace

Label* PowerCounter::attachTo(Label* label, Formatter formatter) {
    label->addChild(make<PowerCounter>(label, formatter));
    return label;
}

bool PowerCounter::init(Label* label, Formatter formatter) {
    label_ = label;
    formatter_ = formatter;
    refreshPower();
    listen(this, notif::kGageAnimGageProgress, [this](EventCustom* event) {
        const ValueMap& step = payloadOf(event);
        startLabelAnimation(static_cast<std::uint64_t>(NumberUtil::parseLongLong(valueAt(step, "upDiff").asString())),
                            valueAt(step, "duration").asDouble());
    });
    // The count ends when the gauge has saved its step, which may be a frame after the time is up.
    listen(this, notif::kPowerApplyToGage, [this] { refreshPower(); });
    listen(this, notif::kBramfinLevelUp, [this] { refreshPower(); });
    return true;
}

void PowerCounter::startLabelAnimation(std::uint64_t upDiff, double duration) {
    unschedule(kCountKey);
    schedule(
        [=, this, base = B::getInstance()->getPower(), elapsed = 0.0](float delta) mutable {
            elapsed += delta;
            // Of 300 over 2 seconds, 0.5 seconds give a share of 0.25 and so 75 on top of the
            // base. The cap at 1 holds the label at base + upDiff until refreshPower() takes over.
            const double gained = std::min(elapsed / duration, 1.0) * static_cast<double>(upDiff);
            label_->setString(formatter_(base + static_cast<std::uint64_t>(gained)));
        },
        kCountKey);
}

void PowerCounter::refreshPower() {
    unschedule(kCountKey);
    label_->setString(formatter_(B::getInstance()->getPower()));
}

} // namespace bramfin
