#include "game/ui/gauges/PlayerGageBase.h"

#include "engine/actions/ProgressFromTo.h"
#include "engine/director/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/data/player/E.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/gauges/GageForCandy.h"
#include "game/ui/gauges/GageForPlayerRank.h"

namespace bramfin {

namespace {

constexpr std::string_view kStarImage = "images/common_icon_vp.png";

/// One for each point of a tiny gain, and otherwise more for a larger share of the bar.
int countStars(std::uint64_t gain, std::uint64_t span) {
    constexpr std::array kShares{0.05, 0.1, 0.15, 0.2, 0.25, 0.5};
    if (gain <= kShares.size())
        return static_cast<int>(gain);
    const double share = static_cast<double>(gain) / std::max<std::uint64_t>(span, 1);
    return 1 + static_cast<int>(std::ranges::upper_bound(kShares, share) - kShares.begin());
}

} // namespace

PlayerGageBase::PlayerGageBase()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

PlayerGageBase* PlayerGageBase::createHeaderGage() {
    if (E::getInstance()->isBreederRankMax())
        return GageForCandy::create();
    return GageForPlayerRank::create();
}

bool PlayerGageBase::initWithBar(std::string_view background, std::string_view bar, Vec2 barPosition, Step step,
                                 std::uint64_t pending, const Callback& addLabels) {
    if (!initWithFile(background))
        return false;
    step_ = step;
    pending_ = pending;
    stars_ = rill::SpriteBatchNode::create(kStarImage, 29);
    if (!stars_)
        return false;
    addChild(stars_);
    callIfSet(addLabels);
    bar_ = place(this, rill::ProgressTimer::create(sprite(bar)), barPosition);
    bar_->setType(rill::ProgressTimer::Type::Bar);
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(percentageOfStep());
    return true;
}

float PlayerGageBase::getPercentage() const {
    return bar_->getPercentage();
}

float PlayerGageBase::percentageOfStep() const {
    const std::uint64_t value = step_.value;
    const std::uint64_t span = step_.span;
    return value >= span ? 100 : static_cast<float>(100.0 * static_cast<double>(value) / static_cast<double>(span));
}

void PlayerGageBase::startAnimation(bool withStars) {
    if (pending_ == 0)
        callIfSet(Callback(onFinished_)); // A copy, since it may remove the gauge.
    else if (withStars)
        animateExpStars();
    else
        applyPendingStep();
}

void PlayerGageBase::animateExpStars() {
    using rill::ScaleTo;
    using In = rill::EaseQuadraticActionIn;
    using Out = rill::EaseQuadraticActionOut;
    const Vec2 goal(visibleCenter_.x - 256, getContentSize().height / 2);
    for (int index = 0; index < countStars(pending_, step_.span); ++index) {
        Sprite* star = place(stars_, sprite(kStarImage), convertToNodeSpace(visibleCenter_));
        star->setScale(2);
        star->setOpacity(0);
        const auto arrive = [this, index] {
            SoundManager::playEnergySE(false, 1, false);
            if (index == 0)
                applyPendingStep();
        };
        run(star, delay(index * 0.05f),
            together(rill::FadeIn::create(0.3f), Out::create(rill::MoveBy::create(0.75f, Vec2(0, -120))),
                     Out::create(ScaleTo::create(0.5f, 1)), Out::create(rill::RotateBy::create(0.75f, 216))),
            In::create(together(rill::MoveTo::create(0.5f, goal), ScaleTo::create(0.5f, 0.6f))), call(arrive),
            rill::RemoveSelf::create());
    }
}

void PlayerGageBase::applyPendingStep() {
    const std::uint64_t span = step_.span;
    const std::uint64_t room = span - std::min<std::uint64_t>(step_.value, span);
    const std::uint64_t gain = span == 0 ? pending_.get() : std::min<std::uint64_t>(pending_, room);
    pending_ = pending_ - gain;
    step_.value = step_.value + gain;

    bar_->stopAllActions();
    run(bar_, rill::ProgressFromTo::create(0.4f, getPercentage(), percentageOfStep()),
        call([this] { onProgressAnimationFinished(); }));
}

void PlayerGageBase::onProgressAnimationFinished() {
    if (step_.span == 0 || step_.value.get() < step_.span.get())
        return startAnimation(false);
    // The next step shows behind the presentation, and goes on once it closes.
    step_ = {0, beginNextStep()};
    rankUp([self = RefPtr(this)] { self->startAnimation(false); });
    bar_->setPercentage(percentageOfStep());
}

} // namespace bramfin
