#include "game/home/header/Gage.h"

#include "engine/actions/ProgressFromTo.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/base/NumberUtil.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/menu/Fittings.h"
#include "game/home/pond/HomeManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"

#include <cmath>

namespace bramfin {

using namespace rill;

namespace {

constexpr std::string_view kStarFile = "images/common_icon_vp.png";

int starsFor(std::uint64_t diff) {
    // One more star at each of these multiples of the rank's base power, and a shower beyond the last.
    constexpr std::array kThresholds{5.0, 15.0, 50.0, 100.0, 150.0, 200.0};
    constexpr int kShower = 10;
    const double ratio = static_cast<double>(diff) / E::getInstance()->getVpBase();
    const auto next = std::upper_bound(kThresholds.begin(), kThresholds.end(), ratio);
    return next == kThresholds.end() ? kShower : 1 + static_cast<int>(next - kThresholds.begin());
}

/// Steps hurry when so many levels wait that all of them would take more than three seconds.
double stepSeconds(double levels) {
    return levels < 1 ? 0.4 : std::clamp(3 / std::floor(levels), 0.25, 0.4);
}

} // namespace

bool Gage::init() {
    if (!Sprite::init())
        return false;
    setContentSize({368, 22});
    listen(this, notif::kPowerChange, [this](EventCustom* event) {
        const std::string digits = valueAt(payloadOf(event), "num").asString();
        startGageAnimation(true, static_cast<std::uint64_t>(NumberUtil::parseLongLong(digits)));
    });
    listen(this, notif::kBramfinChangeDidFinish, [this] {
        isGrowing_ = false;
        startGageAnimation(true, 0);
    });
    listen(this, notif::kBramfinEvolutionStart, [this] { blocked_ = true; });
    makeGage();
    return true;
}

void Gage::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    startGageAnimation(true, 0);
}

void Gage::makeGage() {
    starBatch_ = place(this, SpriteBatchNode::create(kStarFile, 29), {});
    progress_ = placeCentered(this, progressBar("images/home_header_gauge.png", 0));
    refreshValues();
}

void Gage::refreshValues() {
    const B* fish = B::getInstance();
    powerInLevel_ = static_cast<std::int64_t>(fish->getPowerInCurrentLevel());
    levelSpan_ = static_cast<std::int64_t>(fish->getPowerSpanOfCurrentLevel());
    updateProgress();
}

void Gage::updateProgress() {
    // A span of 0 would make the share no number, which the bar cannot show: it stands empty instead.
    const double share =
        levelSpan_.get() == 0 ? 0 : static_cast<double>(powerInLevel_) / static_cast<double>(levelSpan_);
    progress_->setPercentage(B::getInstance()->isLevelMax() ? 100 : static_cast<float>(share * 100));
}

/// While the fish changes its size the gauge waits for the end of that presentation, which starts it again: power
/// applied meanwhile could change the size a second time, unseen.
bool Gage::isStopped() const {
    return blocked_ || isGrowing_ || B::getInstance()->isLevelMax();
}

std::uint64_t Gage::getUnclaimedPower() const {
    const std::uint64_t pending = B::getInstance()->getPowerDiffForGageAnimation();
    return pending - std::min(pending, inFlight_ + stepDiff_);
}

void Gage::startGageAnimation(bool withStars, std::uint64_t diff) {
    if (B::getInstance()->isLevelMax()) {
        progress_->setPercentage(100);
        return;
    }
    const std::uint64_t unclaimed = getUnclaimedPower();
    diff = diff == 0 ? unclaimed : std::min(diff, unclaimed);
    if (diff == 0 || isStopped())
        return;
    if (withStars)
        animateExpStars(diff);
    else
        startProgressAndLabelAnimation(diff);
}

void Gage::animateExpStars(std::uint64_t diff) {
    post(notif::kPowerGageAnimationStart);
    if (levelSpan_.get() == 0)
        levelSpan_ = 1;
    inFlight_ += diff;
    launchStar(0, [this, diff] {
        inFlight_ -= diff;
        startGageAnimation(false, diff);
    });
    for (int i = 1, count = starsFor(diff); i < count; ++i)
        launchStar(i, {});
}

void Gage::launchStar(int index, Callback onArrive) {
    const HomeManager* home = HomeManager::getInstance();
    const Node* fish = home->getBramfinObject();
    // From where the fish is drawn. Its place in the pond, moved by the view's offset and zoom, would leave out where
    // the view stands on the screen: the stars would rise beside the fish, by the footer's height and a narrow
    // window's margin.
    const Vec2 start = fish ? fish->getParent()->convertToWorldSpace(fish->getPosition()) : kScreenCenter;
    const Vec2 target(kScreenCenter.x - 256, getPositionY());
    const float zoom = home->getZoomScale();

    using Out = EaseQuadraticActionOut;
    using In = EaseQuadraticActionIn;
    auto* drop = together(FadeIn::create(0.3f), Out::create(MoveBy::create(0.75f, Vec2(0, -120))),
                          Out::create(ScaleTo::create(0.5f, zoom)), Out::create(RotateBy::create(0.75f, 216)));
    auto* flight = together(In::create(MoveTo::create(0.5f, target)), In::create(ScaleTo::create(0.5f, 0.6f * zoom)));
    auto* enter = call([onArrive = std::move(onArrive)] {
        SoundManager::playEnergySE();
        post(notif::kGageAnimStarEntered);
        callIfSet(onArrive);
    });

    Sprite* star = place(starBatch_, sprite(kStarFile), convertToNodeSpace(start));
    star->setScale(0);
    star->setOpacity(0);
    run(star, delay(0.05f * static_cast<float>(index)), drop, flight, enter, RemoveSelf::create());
}

void Gage::startProgressAndLabelAnimation(std::uint64_t diff) {
    pendingTotal_ += diff;
    // A step that is still filling becomes part of this one.
    if (runningStep_) {
        progress_->stopAction(std::exchange(runningStep_, nullptr).get());
        diff += stepDiff_;
    }
    stepDiff_ = diff;

    const double levels = B::getInstance()->getLevelProgressWith(pendingTotal_);
    const double seconds = stepSeconds(levels);
    runningStep_ = Sequence::create(ProgressFromTo::create(static_cast<float>(seconds), progress_->getPercentage(),
                                                           static_cast<float>(std::min(levels * 100, 100.0))),
                                    call([this, step = stepDiff_] { onProgressFinished(step); }));
    progress_->runAction(runningStep_.get());

    const std::uint64_t upDiff =
        levels >= 1 ? static_cast<std::uint64_t>(levelSpan_.get() - powerInLevel_.get()) : pendingTotal_;
    post(notif::kGageAnimGageProgress, {{"upDiff", std::to_string(upDiff)}, {"duration", seconds}});
}

void Gage::onProgressFinished(std::uint64_t step) {
    post(notif::kPowerGageAnimationFinished);
    isGrowing_ = B::getInstance()->applyPowerToGage(step);
    pendingTotal_ -= std::min(pendingTotal_, step);
    stepDiff_ = 0;
    refreshValues();
    runningStep_ = nullptr;
    const float bar = progress_->getPercentage();
    if (!isGrowing_ && (bar >= 100 || bar == 0))
        startGageAnimation(false, 0);
}

} // namespace bramfin
