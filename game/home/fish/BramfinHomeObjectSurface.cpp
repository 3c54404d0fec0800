/*
 * Handles the fish at the surface: how the water shows it, how it rises and dives, and how it
 * hops. Each frame updateWaterSurface picks the look from the fish's height, and between the two
 * zone heights it also sends the fish on through. The view's notifications lead to the same
 * moveToWaterTop and diveToWater. Those two set isAtSurface_ when they are done, and it decides
 * whether a tap means a hop. A hop takes over the position until it has settled, and for that time
 * the clamp and the zone leave the fish alone.
 */
#include "engine/io/FileUtils.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/DrawNode.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/system/GameStateManager.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

using namespace rill;

namespace {

/// A fish does not linger between these heights: it goes on up, or on down.
constexpr float kZoneBottom = 800;
constexpr float kZoneTop = 960;
// Below kZoneBottom, so that a fish which has dived is out of the zone and is not sent on again.
constexpr float kDiveY = 780;
// A hop goes 180 above the resting height of 1036 and then dips 150 below it.
constexpr float kHopTop = 1216;
constexpr float kHopBottom = 886;

/// The hops at which the heron shows itself, ducks away, and strikes.
constexpr int kSkeelAppears = 20;
constexpr int kSkeelHides = 27;
constexpr int kSkeelStrikes = 30;

} // namespace

// How the water shows the fish

void BramfinHomeObject::clampToSurfaceTick() {
    // A hop must be let through, since its top is far above the resting height.
    if (!isHopping_ && clampToSurface_ && getPositionY() > kRestingY)
        setPositionY(kRestingY);
}

void BramfinHomeObject::updateWaterSurface() {
    if (!surfaceCutEnabled_)
        return;
    if (getPositionY() < kZoneBottom) {
        setOverlay(1, 0, 0);
        showWhole();
    } else if (getPositionY() >= kZoneTop || isHopping_) {
        // The dip of a hop reaches 886, inside the zone. Without the test for isHopping_ the fish
        // would be taken for one on its way down and start a dive.
        setOverlay(1, 0, 0);
        showAboveSurface();
    } else if (!HomeManager::getInstance()->isUpperPondLocked()) {
        crossSurfaceZone();
    }
}

float BramfinHomeObject::ownHeightOf(float pondY) const {
    // Going through world space takes in the fish's position and scale, so the result is a height
    // on its own canvas. Only y matters, hence the 0 for x.
    return convertToNodeSpace(getParent()->convertToWorldSpace({0, pondY})).y;
}

void BramfinHomeObject::showWhole() {
    setCanvasRect({{}, getContentSize()});
    if (surfaceLine_)
        surfaceLine_->clear();
}

void BramfinHomeObject::showAboveSurface() {
    const Size size = getContentSize();
    const float waterline = ownHeightOf(kSurfaceY);
    // Only what is above the water stays: with a canvas 390 high and the waterline at 150, a part
    // 240 high.
    setCanvasRect({0, 0, size.width, size.height - waterline});
    if (!surfaceLine_) {
        surfaceLine_ = DrawNode::create();
        surfaceLine_->setLineWidth(2);
        addChild(surfaceLine_);
    }
    // Drawn anew each frame, because the waterline moves across the canvas as the fish bobs.
    surfaceLine_->clear();
    if (showSurfaceLine_) {
        // Smaller fish fill less of the shared canvas, so their line is shortened by 50 at either
        // end.
        const float inset = getGrowthType() == GrowthType::Normal ? 0 : 50;
        surfaceLine_->drawSegment({inset, waterline}, {size.width - inset, waterline}, 5, Color4F::WHITE);
    }
}

void BramfinHomeObject::crossSurfaceZone() {
    const float height = getBoundingBox().size.height;
    // With a height of 300 and the zone's bottom at 60 on the canvas, the share is 240 / 300 =
    // 0.8, which gives the overlay an alpha of 0.4 and a start at 0.8.
    const float shareAbove = (height - ownHeightOf(kZoneBottom)) / height;
    setOverlay(shareAbove / 2, shareAbove, 0);
    showWhole();
    if (isHeld_)
        return;
    // This runs each frame, so isRising_ and isDiving_ keep a move under way from being started
    // over.
    if (!isAtSurface_ && !isRising_)
        moveToWaterTop();
    else if (isAtSurface_ && !isDiving_)
        diveToWater();
}

void BramfinHomeObject::setOverlay(float alpha, float opacityStartY, float opacityEndY) {
    if (isHeld_)
        return;
    // The source, and a program once built, are kept; after that a call only sets the uniforms,
    // which matters as it comes nearly every frame.
    if (overlayShaderSource_.empty())
        overlayShaderSource_ = FileUtils::getInstance()->getStringFromFile("shaders/overlay-color-2.fsh");
    if (!overlayProgram_) {
        overlayProgram_ = makeFishProgram(overlayShaderSource_);
        // A state of the fish's own rather than the program's shared one, which the engine would keep for as long as
        // it runs: every fish builds a program of its own.
        if (overlayProgram_)
            overlayState_ = make<GLProgramState>(overlayProgram_.get());
    }
    if (!overlayState_) // A shader that does not compile leaves the fish as it is drawn.
        return;
    const Color4F tint(tint_);
    overlayState_->setUniformVec4("u_overlayColor", {tint.r, tint.g, tint.b, alpha});
    overlayState_->setUniformFloat("u_opacityStartY", opacityStartY);
    overlayState_->setUniformFloat("u_opacityEndY", opacityEndY);
    overlayState_->applyUniforms();
    setGLProgramState(overlayState_);
}

// Rising and diving

void BramfinHomeObject::viewHasMoveToUpper() {
    // Both waiting tries are dropped, so only the view's latest move counts.
    unschedule("tryMoveToBottom");
    unschedule("tryMoveToUpper");
    // A meal is not broken off: the fish tries again each second until it has finished.
    if (isEating_)
        scheduleOnce([this](float) { viewHasMoveToUpper(); }, 1, "tryMoveToUpper");
    else
        moveToWaterTop();
}

void BramfinHomeObject::viewHasMoveToBottom() {
    unschedule("tryMoveToUpper");
    unschedule("tryMoveToBottom");
    // Here it is a hop that has to end first, since it holds the position.
    if (isHopping_)
        scheduleOnce([this](float) { viewHasMoveToBottom(); }, 1, "tryMoveToBottom");
    else
        diveToWater();
}

void BramfinHomeObject::moveToWaterTop() {
    if (HomeManager::getInstance()->isUpperPondLocked() || isAtSurface_ || isEating_)
        return;
    stopSwimming();
    isRising_ = true;
    // The rise may slant to the right: a fish at x 250 comes up at 400.
    const Vec2 target(std::max(getPositionX(), kSurfaceMinX), kRestingY);
    run(this, EaseSineInOut::create(MoveTo::create(0.5f, target)), call([this] {
            isRising_ = false;
            // Set only on arrival, so a tap during the rise still bounces the fish rather than
            // making it hop.
            isAtSurface_ = showSurfaceLine_ = true;
        }));
}

void BramfinHomeObject::diveToWater() {
    if (!isAtSurface_) {
        // With no surface to leave, the fish just begins a new round.
        startAutoMoveAction();
        return;
    }
    stopActionByTag(Moving);
    isDiving_ = true;
    showSurfaceLine_ = false;
    // isAtSurface_ stays true on the way down; it is isDiving_ that stops the zone from starting a
    // second dive.
    run(this, EaseSineInOut::create(MoveTo::create(0.5f, Vec2(getPositionX(), kDiveY))), call([this] {
            isDiving_ = isAtSurface_ = false;
            startAutoMoveAction();
        }));
}

// Hopping

void BramfinHomeObject::hop() {
    if (!canHop_ || isEating_ || isHeld_)
        return;
    ++hopCount_;
    isHopping_ = true;
    // The fish can hop again before isHopping_ ends: leap gives canHop_ back ahead of the final
    // rise.
    canHop_ = showSurfaceLine_ = false;
    // A hop begun during that rise cuts off the earlier one, whose settle step then never clears
    // isHopping_ in the midst of the new leap.
    stopActionByTag(Hopping);
    stopAutoMoveAction();
    stopBobbing();
    showWhole();
    SoundManager::playSplashSE();

    // Returning here leaves isHopping_ true and canHop_ false, so no further hop starts and the
    // clamp does not pull the fish down as it is lifted.
    if (birdEventEnabled_ && hopCount_ >= kSkeelStrikes) {
        getCaught();
        return;
    }
    if (birdEventEnabled_ && hopCount_ == kSkeelAppears)
        post(notif::kHomeBramfinHopAndSkeelAppear);
    if (birdEventEnabled_ && hopCount_ == kSkeelHides)
        post(notif::kHomeBramfinHopAndSkeelHide);
    leap();
}

void BramfinHomeObject::stretchForHop() {
    // It works on the current scale and would shrink the fish further if repeated. The recover
    // step of leap restores baseScale_ in the same call that allows the next hop.
    setScale(getScaleX() * 348 / 350, getScaleY() * 338 / 390);
}

void BramfinHomeObject::leap() {
    const auto moveTo = [x = getPositionX()](float seconds, float y) { return MoveTo::create(seconds, Vec2(x, y)); };
    // Counted from the start of the fall, so the line returns about half a second into the hop,
    // shortly before the lowest point.
    auto* hitWater = Sequence::create(delay(0.3379f), call([this] { showSurfaceLine_ = true; }));
    auto* recover = call([this] {
        canHop_ = true;
        playAnimation("wait", true);
        // The scale that it rests at rather than the one it leapt with, which a level-up's bounce may have held.
        setScale(baseScale_);
    });
    auto* settle = call([this] {
        isHopping_ = false;
        startBobbing();
    });

    playAnimation("hop-water-plain", false);
    stretchForHop();
    // Up in 0.17 seconds, down in 0.47 and a pause of 0.2: after about 0.83 seconds recover allows
    // the next hop. The rise to the resting height takes 0.7 more, and then settle ends the hop.
    start(Hopping, Sequence::create(EaseExponentialOut::create(moveTo(1 / 6.0f, kHopTop)),
                                    together(EaseCubicActionIn::create(moveTo(7 / 15.0f, kHopBottom)), hitWater),
                                    delay(0.2f), recover, EaseBackOut::create(moveTo(0.7f, kRestingY)), settle));
}

void BramfinHomeObject::getCaught() {
    post(notif::kHomeDisableTap);
    // The retirement's type and the game's state are committed together and before the animation,
    // so the outcome stands even if the game is closed while it plays.
    Transaction transaction;
    B::getInstance()->setRetirementType(RetirementType::RandomEvent);
    GameStateManager::saveState(GameStateManager::State::STATE_RETIREMENT);
    transaction.commit();
    post(notif::kHomeBramfinHopAndCaught, {{"x", getPositionX()}, {"y", getPositionY()}});

    playAnimation("stop", false);
    stretchForHop();
    const auto pull = [](float seconds, Vec2 offset) { return EaseSineOut::create(MoveBy::create(seconds, offset)); };
    // The last pull ends at x -400 wherever the fish was caught: from 700 the offset is -1100. The
    // first two go straight up, so the x read here still holds.
    run(this, pull(0.3f, {0, 200}), pull(1.4f, {0, 40}), pull(0.1f, {-400 - getPositionX(), 0}));
}

} // namespace bramfin
