#pragma once

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "game/characters/BramfinBase.h"
#include "game/home/food/FoodSprite.h"
#include "game/ui/Behaviour.h"

#include <vector>

namespace rill {
class DrawNode;
}

namespace bramfin {

/// The player's fish in its pond. It wanders, eats the food that is touched in the order of the touches, follows the
/// view up to the surface and down again, and answers taps. Positions are the pond's.
class BramfinHomeObject : public BramfinBase {
public:
    /// The pieces stay on the pond until they are eaten, so they are not held.
    using EatList = std::vector<FoodSprite*>;

    /// Where the water cuts the fish, and the height at which it rests there.
    static constexpr float kSurfaceY = 1011;
    static constexpr float kRestingY = 1036;

    static BramfinHomeObject* create() { return rill::make<BramfinHomeObject>(); }
    using BramfinBase::init;
    bool init() override;

    /// Whether the fish has broken its Stillrock and is old enough to turn into something else.
    static bool isEvolving();

    // Swimming.

    void startAutoMoveAction();
    void stopAutoMoveAction();
    /// Without `onArrive`, the fish wanders on from there.
    void move(rill::Vec2 target, float duration, Callback onArrive = {});
    bool isAtSurface() const { return isAtSurface_; }
    /// The two are switched off while the fish falls in from above: the surface neither cuts it nor holds it down.
    void setSurfaceCutEnabled(bool enabled) { surfaceCutEnabled_ = enabled; }
    void setClampToSurface(bool clamp) { clampToSurface_ = clamp; }

    // Eating.

    void startCheckingEatList();
    void stopCheckingEatList();
    virtual bool isEating() const { return isEating_; }
    virtual void setEating(bool eating) { isEating_ = eating; }

    // Presentations. A fish that is held neither hops, rises, dives nor follows taps, and leaves its shader alone.

    virtual bool isHeld() const { return isHeld_; }
    virtual void setHeld(bool held) { isHeld_ = held; }
    virtual EatList getEatList() const { return eatList_; }
    virtual void setEatList(EatList list) { eatList_ = std::move(list); }
    void holdForPresentation();
    /// 1 after a level-up, 0 for the last level.
    void playLevelupEffect(int variant);
    void puffSmoke();

    /// The shadow on the pond's floor is the fish's sibling, so the fish must have a parent. It is drawn first at
    /// `alpha`, and then each frame as dark as the fish's height makes it.
    void putShadow(float alpha);
    void removePondShadow();

    /// The two hidden tricks, which the game leaves switched off: the heron that takes a fish which hops too often,
    /// and the Stillrock that breaks under too many taps.
    void setBirdEventEnabled(bool enabled) { birdEventEnabled_ = enabled; }
    void setStillrockEventEnabled(bool enabled) { stillrockEventEnabled_ = enabled; }

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    /// The fish surfaces no further to the left than this.
    static constexpr float kSurfaceMinX = 400;

    /// The tags of the actions that others interrupt. A tag, not a pointer, finds such an action: one that has ended
    /// is freed, and its pointer would lead nowhere.
    enum Motion { Wandering = 1001, Moving, Hopping };

    void listenForEvents();
    void start(Motion motion, rill::Action* action);
    void stopSwimming();
    void moveToDoubleTap(rill::Vec2 point);

    void checkEatList();
    void eat(FoodSprite* piece);
    void chew(FoodSprite* piece);
    void showPowerGain(std::uint64_t gain);
    void onLevelUp();

    void touchBounce();
    void bounce(float swellSeconds, float settleSeconds);
    void countTouch();
    void updateShadowPosition();
    float shadowRadius() const;

    // At the surface, in BramfinHomeObjectSurface.cpp.
    void clampToSurfaceTick();
    void updateWaterSurface();
    void showWhole();
    void showAboveSurface();
    void crossSurfaceZone();
    float ownHeightOf(float pondY) const;
    void setOverlay(float alpha, float opacityStartY, float opacityEndY);
    void viewHasMoveToUpper();
    void viewHasMoveToBottom();
    void moveToWaterTop();
    void diveToWater();
    void hop();
    void leap();
    void getCaught();
    void stretchForHop();

    EatList eatList_;
    float baseScale_ = 1;
    /// The pond's colour for the fish, as it was when the fish came in.
    rill::Color3B tint_;
    std::string overlayShaderSource_;
    rill::RefPtr<rill::GLProgram> overlayProgram_;
    rill::RefPtr<rill::GLProgramState> overlayState_;
    rill::DrawNode* pondShadow_ = nullptr;
    rill::DrawNode* surfaceLine_ = nullptr;
    int touchCount_ = 0;
    int hopCount_ = 0;

    bool birdEventEnabled_ = false;
    bool stillrockEventEnabled_ = false;
    bool feverMode_ = false;
    bool surfaceCutEnabled_ = true;
    bool clampToSurface_ = true;
    bool isHeld_ = false;
    bool isEating_ = false;
    bool isGrowthPending_ = false;
    bool isRising_ = false;
    bool isAtSurface_ = false;
    bool isDiving_ = false;
    bool isHopping_ = false;
    bool canHop_ = true;
    bool showSurfaceLine_ = false;
};

} // namespace bramfin
