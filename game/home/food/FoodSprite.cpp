#include "game/home/food/FoodSprite.h"

#include "engine/renderer/Texture2D.h"
#include "game/base/RandManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Smoke.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr int kSinking = 1;
/// A piece stops sinking when it is its own height above this.
constexpr float kLowestY = 450;

} // namespace

bool FoodSprite::init(int foodId) {
    if (!initWithFile(format("images/illust_food_ex_%d.png", foodId)))
        return false;
    foodId_ = foodId;
    RandManager* dice = RandManager::getInstance();
    runForever(this, RotateBy::create(1, static_cast<float>(dice->getRandomInt(50, 80))));
    const auto depth = static_cast<float>(dice->getRandomInt(100, 200));
    runAction(EaseExponentialOut::create(MoveBy::create(20, Vec2(0, -depth))))->setTag(kSinking);
    scheduleUpdate();
    return true;
}

void FoodSprite::update(float) {
    if (getPositionY() >= getContentSize().height + kLowestY)
        return;
    stopActionByTag(kSinking);
    unscheduleUpdate();
}

void FoodSprite::puffSmoke() {
    Smoke::playBurst(this);
}

void FoodSprite::showSwipedAnimation() {
    stopAllActions();
    run(this, ScaleTo::create(0.075f, 1.75f), ScaleTo::create(0.075f, 1));
}

void FoodSprite::showEaten() {
    setTexture(format("images/illust_food_ex_%d_half.png", getFoodId()));
    if (Texture2D* bitten = getTexture())
        bitten->setAntiAliasTexParameters();
    run(this, delay(0.35f), RemoveSelf::create());
}

} // namespace bramfin
