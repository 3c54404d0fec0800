/*
 * Keeps the food on show in line with what HomeManager says is still to be shown, and turns
 * fingers into notices about it. An event adds one piece with smoke, while placeMissingFood adds
 * the rest without it when the screen has been entered or the game returns to the foreground. Both
 * ways end in addFood, which reports the piece to HomeManager and lists it in foods_ until it is
 * touched.
 */
#include "game/home/food/HomeFoodLayer.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/RandManager.h"
#include "game/data/food/Food.h"
#include "game/home/food/FoodSprite.h"
#include "game/home/pond/HomeManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

using namespace rill;

HomeFoodLayer::~HomeFoodLayer() {
    if (touchListener_)
        eventDispatcher_->removeEventListener(touchListener_);
}

bool HomeFoodLayer::init() {
    if (!Layer::init())
        return false;
    listeners_.emplace_back(notif::kIncreaseFood, [this](EventCustom* event) {
        if (const auto* food = static_cast<const Food*>(event->getUserData()))
            addFoodAtRandom(food->getTypeId(), true);
    });
    listeners_.emplace_back(notif::kIncreaseFoodWithPos, [this](EventCustom* event) {
        addFood(valueAt(payloadOf(event), "food_id").asInt(), pointOf(event), true);
    });
    listeners_.emplace_back(notif::kApplicationWillEnterForeground, [this](EventCustom*) { placeMissingFood(); });
    touchListener_ = createOneByOneListener(false);
    eventDispatcher_->addEventListenerForNode(touchListener_, this);
    return true;
}

void HomeFoodLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    placeMissingFood();
}

void HomeFoodLayer::placeMissingFood() {
    for (const auto& [foodId, count] : HomeManager::getInstance()->getFoodToShow()) {
        for (int i = 0; i < count; ++i)
            addFoodAtRandom(foodId, false);
    }
}

void HomeFoodLayer::addFoodAtRandom(int foodId, bool withSmoke) {
    // The margin comes off both ends. With an origin of 0, a pond 1000 wide and a window 1136
    // high, x lies between 50 and 950 before offsetX_ is added, and y between 300 and 836.
    constexpr Vec2 kMargin{50, 300};
    const Vec2 low = visible_.visibleOrigin + kMargin;
    const Vec2 high = Vec2(HomeManager::getInstance()->getPondSize().width, visible_.visibleSize.height) - kMargin;
    RandManager* dice = RandManager::getInstance();
    addFood(foodId, {dice->getRandomFloat(low.x, high.x) + offsetX_, dice->getRandomFloat(low.y, high.y)}, withSmoke);
}

void HomeFoodLayer::addFood(int foodId, Vec2 position, bool withSmoke) {
    // A food with no picture is left out, and not counted as shown.
    FoodSprite* piece = FoodSprite::create(foodId);
    if (!piece)
        return;
    HomeManager::getInstance()->addShownFood(foodId);
    place(this, piece, position);
    if (withSmoke)
        piece->puffSmoke();
    foods_.push_back(piece);
}

bool HomeFoodLayer::onTouchBegan(Touch* touch, Event*) {
    touchFoodAt(touch);
    return true;
}

void HomeFoodLayer::onTouchMoved(Touch* touch, Event*) {
    touchFoodAt(touch);
}

void HomeFoodLayer::onTouchEnded(Touch*, Event*) {
    // Posted for a lifted finger even if it met no food.
    if (HomeSubLayer::isTouchEnabled())
        post(notif::kHomeTouchFoodEnd);
}

void HomeFoodLayer::touchFoodAt(const Touch* touch) {
    if (!HomeSubLayer::isTouchEnabled())
        return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The loop walks a copy, because foods_ loses elements inside it. It does not stop at the
    // first hit, so one touch picks up every piece that overlaps at that point.
    for (FoodSprite* piece : std::vector(foods_)) {
        if (!piece->getBoundingBox().containsPoint(point))
            continue;
        piece->showSwipedAnimation();
        post(notif::kHomeTouchFood, piece);
        // Once off the list, the piece is not announced again by the next move of the same finger.
        std::erase(foods_, piece);
    }
}

} // namespace bramfin
