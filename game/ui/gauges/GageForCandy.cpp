/*
 * Replays pending candy experience on a bar, one step at a time. startAnimation leads to
 * applyPendingStep, which moves points from pending_ to valueInStep_ and sets the bar going;
 * onProgressAnimationFinished then starts the next step, or shows the bonus popup first when the
 * bar is full. With pending_ at 0, the shared start calls the finished callback instead.
 */
#include "game/ui/gauges/GageForCandy.h"

#include "engine/scene/ProgressTimer.h"
#include "game/data/player/Y.h"
#include "game/ui/Layout.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

bool GageForCandy::init() {
    return initWithFile("images/common_header_zelcandy_bg.png");
}

void GageForCandy::setupContents() {
    addStarLayer();
    place(this, bodyLabel(text("gage_for_zelcandy", "ゼルドロップ"), 24), {132, 45});
    // The bar has to exist before the values are worked out, since updateValues draws them on it.
    addBar("images/common_header_zelcandy_gauge.png", {126, 14});
    loadValues();
    updateValues();
    updateGauge();
}

void GageForCandy::loadValues() {
    const Y& saved = *Y::getInstance();
    valueInStep_ = static_cast<std::int64_t>(saved.getCandyExp());
    pending_ = static_cast<std::int64_t>(saved.getExpDiffForGageAnimation());
}

void GageForCandy::updateValues() {
    stepSpan_ = static_cast<std::int64_t>(Y::getInstance()->getCandyExpMax());
    // This also empties the bar after a full step: 100 of 100 becomes 0 of 100.
    if (valueInStep_ >= stepSpan_) // New master data may have made the bar shorter.
        valueInStep_ = valueInStep_ - stepSpan_;
    updateGauge();
}

void GageForCandy::updateGauge() {
    // A gauge of no size stands full.
    bar_->setPercentage(stepSpan_ == 0 ? 100
                                       : static_cast<float>(static_cast<double>(valueInStep_.get()) /
                                                            static_cast<double>(stepSpan_.get()) * 100));
}

void GageForCandy::startAnimation(bool withStars) {
    startPendingSteps(withStars);
}

void GageForCandy::applyPendingStep() {
    // With 80 of 100 shown and 50 pending, the step is 20: the bar fills, 30 stay pending, and the
    // popup comes before they are shown. A gain that just reaches the span counts as full.
    const bool full = valueInStep_ + pending_ >= stepSpan_;
    const std::int64_t step = full ? stepSpan_ - valueInStep_ : pending_.get();
    pending_ = pending_ - step;
    valueInStep_ = valueInStep_ + step;
    stepCrossesRank_ = full;
    startProgressAndLabelAnimation(stepSpan_ == 0 ? 1
                                                  : static_cast<float>(static_cast<double>(valueInStep_.get()) /
                                                                       static_cast<double>(stepSpan_.get())));
}

void GageForCandy::onProgressAnimationFinished() {
    if (stepCrossesRank_) {
        // The next fill starts behind the popup.
        rankUp();
        updateValues();
        return;
    }
    updateValues();
    startAnimation(false);
}

void GageForCandy::rankUp() {
    addToPopupLayer(CommonBonusPopup::createForCandy(text("candy_gage_bonus_get_popup_title", "ゼルドロップボーナス"),
                                                     Y::getCandyReward()))
        ->show([self = rill::RefPtr(this)](CommonBonusPopup* bonus) {
            bonus->close();
            self->startAnimation(false);
        });
}

} // namespace bramfin
