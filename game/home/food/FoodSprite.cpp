/*
 * Moves one piece of food through its short life: it spins and sinks on two separate actions,
 * stops both when swiped, and removes itself once eaten. update watches the sinking each frame and
 * lets go of sinkAction_ when the move is over, after which it has nothing left to do.
 */
#include "game/home/food/FoodSprite.h"

#include "engine/renderer/Texture2D.h"
#include "game/base/RandManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Smoke.h"

#include <utility>

namespace bramfin {

using namespace rill;

namespace {

/// A piece stops sinking when it is its own height above this.
constexpr float kLowestY = 450;

} // namespace

bool FoodSprite::init(int foodId) {
    if (!initWithFile(format("images/illust_food_ex_%d.png", foodId)))
        return false;
    foodId_ = foodId;
    RandManager* dice = RandManager::getInstance();
    spinAction_ = runAction(RepeatForever::create(RotateBy::create(1, static_cast<float>(dice->getRandomInt(50, 80)))));
    const auto depth = static_cast<float>(dice->getRandomInt(100, 200));
    // The ease covers most of the depth early in the 20 seconds, so the piece slows down as it
    // sinks.
    sinkAction_ = runAction(EaseExponentialOut::create(MoveBy::create(20, Vec2(0, -depth))));
    scheduleUpdate();
    return true;
}

void FoodSprite::update(float) {
    if (!sinkAction_)
        return;
    if (sinkAction_->isDone()) {
        // A picture 60 high stops once it is below 510, even with depth left to sink.
        sinkAction_ = nullptr;
    } else if (getPositionY() < getContentSize().height + kLowestY) {
        stopAction(sinkAction_);
        sinkAction_ = nullptr;
    }
}

void FoodSprite::puffSmoke() {
    Smoke::playBurst(this);
}

void FoodSprite::showSwipedAnimation() {
    // Emptying sinkAction_ here also ends the checks in update.
    if (sinkAction_)
        stopAction(std::exchange(sinkAction_, nullptr));
    stopAction(spinAction_);
    run(this, ScaleTo::create(0.075f, 1.75f), ScaleTo::create(0.075f, 1));
}

void FoodSprite::showEaten() {
    setTexture(format("images/illust_food_ex_%d_half.png", getFoodId().get()));
    if (Texture2D* bitten = getTexture())
        bitten->setAntiAliasTexParameters();
    run(this, delay(0.35f), RemoveSelf::create());
}

} // namespace bramfin
