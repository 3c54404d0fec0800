/*
 * Replays pending experience on the rank's bar, stopping at each rank on the way. Alongside the
 * value within the rank it keeps total_ and rank_ as shown so far, and moves them on itself while
 * the player's data is only read. Each finished step either raises rank_ and opens the
 * presentation, whose closing starts the next step, or goes straight on until nothing is pending.
 */
#include "game/ui/gauges/GageForPlayerRank.h"

#include "engine/core/StringUtils.h"
#include "engine/scene/ProgressTimer.h"
#include "game/base/LanguageUtils.h"
#include "game/data/player/E.h"
#include "game/ui/Layout.h"
#include "game/ui/Router.h"

namespace bramfin {

bool GageForPlayerRank::init() {
    return initWithFile("images/common_header_breeder_bg.png");
}

void GageForPlayerRank::setupContents() {
    addStarLayer();
    const float titleX = LanguageUtils::getLanguageType() == Language::Spanish ? 128 : 131;
    // Italian needs it: 'Grado' is 77 wide at 24 and would reach past x 167, where a two-digit rank begins.
    place(this, fit(bodyLabel(text("gage_for_player_rank_title", "ランク"), 24), 74), {titleX, 44});
    rankLabel_ =
        place(this, bodyLabel(rill::StringUtils::format("%d", E::getInstance()->getBreederRank()), 30), {188, 46});
    // Bar and rank label both have to stand before updateValues, which writes to them.
    addBar("images/common_header_breeder_gauge.png", {151, 14});
    loadValues();
    updateValues();
    updateGauge();
}

void GageForPlayerRank::loadValues() {
    const E& player = *E::getInstance();
    total_ = static_cast<std::int64_t>(player.getExp());
    pending_ = static_cast<std::int64_t>(player.getExpDiffForGageAnimation());
    rank_ = player.getBreederRank();
}

void GageForPlayerRank::updateValues() {
    const E& player = *E::getInstance();
    // The value comes from the total and the span from the rank shown, so total_ and rank_ have to
    // move on together.
    valueInStep_ = static_cast<std::int64_t>(player.getExpInRankFor(static_cast<std::uint64_t>(total_.get())));
    stepSpan_ = static_cast<std::int64_t>(player.getExpSpanOfRank(rank_));
    updateGauge();
    rankLabel_->setString(rill::StringUtils::format("%d", rank_));
}

void GageForPlayerRank::updateGauge() {
    // A rank of no span has no way to fill: it stands full.
    const bool full = E::getInstance()->isLastBreederRank(rank_) || stepSpan_ == 0;
    bar_->setPercentage(full ? 100
                             : static_cast<float>(static_cast<double>(valueInStep_.get()) /
                                                  static_cast<double>(stepSpan_.get()) * 100));
}

void GageForPlayerRank::startAnimation(bool withStars) {
    startPendingSteps(withStars);
}

void GageForPlayerRank::applyPendingStep() {
    // If a rank spans 50 with 30 shown, and 45 pending points cross it, the step is 20: total_
    // grows by 20, the bar fills, and 25 stay pending for the next rank.
    const bool crosses =
        E::getInstance()->isRankBelow(rank_, static_cast<std::uint64_t>(total_.get() + pending_.get()));
    const std::int64_t step = crosses ? stepSpan_ - valueInStep_ : pending_.get();
    pending_ = pending_ - step;
    valueInStep_ = valueInStep_ + step;
    total_ = total_ + step;
    stepCrossesRank_ = crosses;
    // A span of 0 counts as a full bar, which avoids dividing by it.
    startProgressAndLabelAnimation(stepSpan_ == 0 ? 1
                                                  : static_cast<float>(static_cast<double>(valueInStep_.get()) /
                                                                       static_cast<double>(stepSpan_.get())));
}

void GageForPlayerRank::onProgressAnimationFinished() {
    if (stepCrossesRank_) {
        // The next step shows behind the presentation, and goes on once it closes.
        ++rank_;
        // Both calls need the raised rank: the presentation is given it, and updateValues takes
        // the span and the label from it.
        rankUp();
        updateValues();
        return;
    }
    updateValues();
    startAnimation(false);
}

void GageForPlayerRank::rankUp() {
    // The reference keeps the gauge alive until the presentation calls back.
    router::showPlayerRankUp(rank_, [self = rill::RefPtr(this)] { self->startAnimation(false); });
}

} // namespace bramfin
