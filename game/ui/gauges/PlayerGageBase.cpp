/*
 * Holds what the gauges share: the choice of gauge, the bar, the flying icons and the timed fill.
 * A derived gauge enters through startPendingSteps, which sends icons first or applies a step
 * directly; the derived applyPendingStep then calls startProgressAndLabelAnimation, and its end
 * reaches the derived onProgressAnimationFinished. That one starts again until pending_ is 0, when
 * the finished callback is called.
 */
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

#include <algorithm>

namespace bramfin {

namespace {

/// One for each point of a tiny gain, and otherwise more for a larger share of the bar.
int countStars(std::uint64_t gain, std::uint64_t span) {
    // The shares have to stay in ascending order for the binary search. A gain of 30 in a span of
    // 250 is 0.12; the first larger share is 0.15 at index 2, which gives 3 icons. The most is 7,
    // from half the bar upwards.
    constexpr std::array kShares{0.05, 0.1, 0.15, 0.2, 0.25, 0.5};
    if (gain <= kShares.size())
        return static_cast<int>(gain);
    const double share = static_cast<double>(gain) / static_cast<double>(span);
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

bool PlayerGageBase::initWithFile(std::string_view filename) {
    if (!Sprite::initWithFile(filename))
        return false;
    // The derived version builds the children here, which a call from the constructor could not
    // reach.
    setupContents();
    return true;
}

float PlayerGageBase::getPercentage() const {
    return bar_ ? bar_->getPercentage() : 0;
}

void PlayerGageBase::addStarLayer() {
    starLayer_ = rill::SpriteBatchNode::create(kStarImage, 29);
    if (starLayer_) // Without its image no icon flies; the bar still fills.
        addChild(starLayer_);
}

void PlayerGageBase::addBar(std::string_view image, Vec2 position) {
    bar_ = place(this, rill::ProgressTimer::create(sprite(image)), position);
    bar_->setType(rill::ProgressTimer::Type::Bar);
    // The midpoint holds the left edge still, and the change rate lets only the width vary.
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
}

void PlayerGageBase::startPendingSteps(bool withStars) {
    if (pending_ == 0)
        callIfSet(Callback(onFinished_)); // A copy, since it may remove the gauge.
    else if (withStars)
        animateExpStars(static_cast<std::uint64_t>(pending_.get()));
    else
        applyPendingStep();
}

void PlayerGageBase::animateExpStars(std::uint64_t amount) {
    using rill::ScaleTo;
    using In = rill::EaseQuadraticActionIn;
    using Out = rill::EaseQuadraticActionOut;
    // Gives countStars a divisor other than 0.
    if (stepSpan_ == 0)
        stepSpan_ = 1;
    if (!starLayer_)
        return applyPendingStep();
    const int count = std::max(1, countStars(amount, static_cast<std::uint64_t>(stepSpan_.get())));
    const Vec2 goal(visibleCenter_.x - 256, getContentSize().height / 2);
    for (int index = 0; index < count; ++index) {
        Sprite* star = place(starLayer_, sprite(kStarImage), convertToNodeSpace(visibleCenter_));
        star->setScale(2);
        star->setOpacity(0);
        // Icons set off 0.05 seconds apart, and the first arrives after 1.25 seconds. It alone
        // applies the step, so the pending points are not taken once per icon; the others only
        // play their sound.
        const auto arrive = [this, index] {
            SoundManager::playEnergySE(false, 1, false);
            if (index == 0)
                applyPendingStep();
        };
        // The first icon starts the step before its removal, which ends the icon's actions.
        run(star, delay(index * 0.05f),
            together(
                rill::FadeIn::create(0.3f),
                rill::Sequence::create(
                    together(Out::create(rill::MoveBy::create(0.75f, Vec2(0, -120))),
                             Out::create(ScaleTo::create(0.5f, 1)), Out::create(rill::RotateBy::create(0.75f, 216))),
                    together(In::create(rill::MoveTo::create(0.5f, goal)), In::create(ScaleTo::create(0.5f, 0.6f))))),
            call(arrive), rill::RemoveSelf::create());
    }
}

void PlayerGageBase::startProgressAndLabelAnimation(float ratio) {
    // Two fills at once would both set the bar, so the earlier one gives way.
    if (progressAction_)
        bar_->stopAction(progressAction_);
    progressAction_ = rill::Sequence::create(
        rill::ProgressFromTo::create(0.4f, getPercentage(), std::min(ratio * 100, 100.0f)), call([this] {
            // Cleared before the call, because the next step may start inside it and store its own
            // action here.
            progressAction_.reset();
            onProgressAnimationFinished();
        }));
    bar_->runAction(progressAction_);
}

} // namespace bramfin
