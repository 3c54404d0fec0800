/*
 * Keeps the player's stock of food and the pieces lying in the pond in step, as eating lowers them
 * and time raises them. The stock is a number held by E, the pieces are counts in HomeFood, and
 * eating and growth write both within one transaction, with the notices held back until it
 * commits. Growth runs from countPiecesDue through increaseFood and addFoodsToPond to addPieces,
 * which finds a food for each piece. The owned foods also give the mean power that classifyPower
 * measures against, worked out again once the save's revision has moved.
 */
#include "game/data/food/FoodManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/food/HomeFood.h"
#include "game/data/master/Draws.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

#include <algorithm>

namespace bramfin {

FoodManager* FoodManager::getInstance() {
    static FoodManager* const instance = new FoodManager;
    return instance;
}

// The foods come first, as their number sizes the level tables. Clearing the bought ids lets those
// foods fall back into file order, while newFoodIds_ is kept, so a food still waiting for its turn
// in the pond survives a reload.
void FoodManager::loadMasterData() {
    foods_.load("food_base_data.json", tables_);
    tables_ = LevelTables::load("food", "food_power.json", static_cast<int>(foods_.all().size()));
    boughtSinceLoad_.clear();
    updateAveragePower();
}

std::vector<Food*> FoodManager::getOwnedFoods() const {
    const auto boughtSinceLoad = [this](int typeId) {
        return std::ranges::find(boughtSinceLoad_, typeId) != boughtSinceLoad_.end();
    };
    // Foods bought since the load are left out here and appended below, so that none is listed
    // twice.
    std::vector<Food*> owned =
        foods_.select([&](const Food& food) { return food.isOwned() && !boughtSinceLoad(food.getTypeId()); });
    for (const int typeId : boughtSinceLoad_) {
        // Ownership is asked again, since the list of ids outlives a purchase that a replaced save
        // no longer holds.
        if (Food* food = findFood(typeId); food && food->isOwned())
            owned.push_back(food);
    }
    return owned;
}

Food* FoodManager::findFood(int typeId) const {
    Food* found = nullptr;
    for (Food* food : foods_.all()) {
        if (food->getTypeId() == typeId)
            found = food;
    }
    return found;
}

void FoodManager::addOwnedFood(const Food* food) {
    if (food)
        addOwnedFood(food->getTypeId());
}

void FoodManager::addOwnedFood(int typeId) {
    newFoodIds_.push_back(typeId);
    // Listed once even if announced twice, or getOwnedFoods would return the food twice and skew
    // the mean.
    if (std::ranges::find(boughtSinceLoad_, typeId) == boughtSinceLoad_.end())
        boughtSinceLoad_.push_back(typeId);
    updateAveragePower();
}

Food* FoodManager::getWeakestOwnedFood() const {
    const std::vector<Food*> owned = getOwnedFoods();
    // Among equally weak foods the first in the owned order wins.
    return owned.empty() ? nullptr : *std::ranges::min_element(owned, {}, &Food::getCurrentValue);
}

Food* FoodManager::pickFoodForPond() {
    Food* newFood = foods_.popOwned(newFoodIds_);
    return newFood ? newFood : drawAny(getOwnedFoods());
}

void FoodManager::updateAveragePower() const {
    const std::vector<Food*> owned = getOwnedFoods();
    std::uint64_t sum = 0;
    // Whole-number division below rounds down: powers 10, 15 and 16 give a mean of 13.
    for (const Food* food : owned)
        sum += food->getCurrentValue();
    // With no food owned there is nothing to divide by, and every piece counts as large.
    averagePower_ = owned.empty() ? 0 : sum / owned.size();
    averageRevision_ = SQLiteBase::getCacheRevision();
}

// A save that was replaced, or a level that was undone, leaves the mean of other foods behind it.
std::uint64_t FoodManager::getAveragePower() const {
    if (averageRevision_ != SQLiteBase::getCacheRevision())
        updateAveragePower();
    return averagePower_;
}

// With a mean of 10, a power of 4 is small, 5 to 15 is medium and 16 is large. Halves round down,
// so a mean of 5 puts the bounds at 2 and 7.
FoodManager::PowerClass FoodManager::classifyPower(std::uint64_t power) const {
    const std::uint64_t average = getAveragePower();
    if (power < average / 2)
        return PowerClass::Small;
    return power > average + average / 2 ? PowerClass::Large : PowerClass::Medium;
}

std::uint64_t FoodManager::eatFood(int typeId) {
    const Food* food = findFood(typeId);
    if (!food)
        return 0;

    // The outer transaction joins the fish's gain to the loss of the piece. The piece is used up
    // even when the gain is 0.
    Transaction transaction;
    B* fish = B::getInstance();
    const std::uint64_t gain = fish->addPower(food->getCurrentValue(), PowerSource::Food, false);
    // Power that the gauge has yet to show is added to, not replaced: 30 waiting and a gain of 20
    // store 50.
    executeEatTransaction(typeId, fish->fetchPowerDiffForGageAnimation() + gain);

    // Read after the piece was taken off, so 0 means that this was the last one.
    const int stock = E::getInstance()->getFoodNum();
    if (stock == 0 && TutorialStatus::isFinished())
        Transaction::afterCommit([this] { scheduleFirstFood(); });
    postAfterCommit(notif::kPowerChange, {{"num", std::to_string(gain)}});
    postAfterCommit(notif::kUseFood, {{"food_num", stock}});
    return transaction.commit() ? gain : 0;
}

bool FoodManager::executeEatTransaction(int typeId, std::uint64_t pendingPower) {
    Transaction transaction;
    E* player = E::getInstance();
    B::getInstance()->setPowerDiffForGageAnimation(pendingPower);
    B::getInstance()->incrementEatCount();
    // The stock stops at 0, lest a piece left in the pond when the stock was emptied some other way owe one.
    player->setFoodNum(std::max(player->getFoodNum() - 1, 0));
    HomeFood().removeFood(typeId);
    countAchievement(achievement::kFoodEaten);
    return transaction.commit();
}

void FoodManager::scheduleFirstFood() {
    // The weakest food is looked up when the delay ends, not when it starts, as foods may be
    // bought or reloaded meanwhile. The growth stamp is left alone, so this extra piece does not
    // put off the next timed one.
    const auto addWeakest = [this](float) {
        if (const Food* weakest = getWeakestOwnedFood())
            increaseFood(1, false, weakest->getTypeId());
    };
    const auto delay = static_cast<float>(OtherParameter::getInstance()->getHomeFoodFirstSec().get());
    rill::Director::getInstance()->getScheduler()->schedule(addWeakest, this, 0, 0, delay, false, "add_first_food");
}

int FoodManager::getMaxFoodNum() const {
    return OtherParameter::getInstance()->getHomeFoodMaxNum().get() +
           BonusManager::getInstance()->getBonusNum(BonusType::FoodCapacity);
}

int FoodManager::countPiecesDue() const {
    const int room = getMaxFoodNum() - E::getInstance()->getFoodNum();
    if (TutorialStatus::isInTutorial() || room <= 0)
        return 0;

    // An interval counts only once it has been passed, not when it is reached.
    const UnixTime elapsed = WallClock::now() - TimeData().getFoodIncreasedTime();
    // With an interval of 300 seconds, 300 elapsed give 299 / 300 = 0 pieces, 301 give 1 and 601
    // give 2. The floor of 1 guards against dividing by zero.
    const UnixTime intervals = (elapsed - 1) / std::max(OtherParameter::getInstance()->getHomeFoodSec().get(), 1);
    return static_cast<int>(std::clamp<UnixTime>(intervals, 0, room));
}

void FoodManager::recoverFoodByTime() {
    if (countPiecesDue() == 0)
        return;
    // Asking again inside the transaction keeps a failed read from passing for a long wait.
    Transaction transaction;
    // The stamp is set to the present, so a part interval is not carried over: 500 seconds at 300
    // each give one piece, and the count starts again from 0.
    increaseFood(countPiecesDue(), true);
    transaction.commit();
}

bool FoodManager::increaseFood(int count, bool stampTime, int foodId) {
    Transaction transaction;
    E* player = E::getInstance();
    const int stock = std::min(player->getFoodNum() + count, getMaxFoodNum());
    // A stock already at or past the maximum is left as it is, never cut down, and neither the
    // pond nor the stamp is touched.
    if (stock > player->getFoodNum()) {
        player->setFoodNum(stock);
        // The pond gets what it lacks, not `count`: with a stock of 3, a count of 5 and a maximum
        // of 6, a pond holding 2 receives 4. The stock is already written, hence false, or the
        // pieces would be counted twice.
        addFoodsToPond(stock - HomeFood().getTotalNum(), false, foodId);
        if (stampTime)
            stampFoodIncreasedTime();
        postAfterCommit(notif::kFoodNumIncrease);
    }
    return transaction.commit();
}

bool FoodManager::stampFoodIncreasedTime() {
    return TimeData().setFoodIncreasedTime(WallClock::now());
}

bool FoodManager::addFoodsToPond(int count, bool addToStock, int foodId) {
    return addPieces(count, addToStock, foodId, [this](int typeId) {
        // Looked up only now, as the records may have been reloaded before the commit.
        Transaction::afterCommit([this, typeId] { post(notif::kIncreaseFood, findFood(typeId)); });
    });
}

bool FoodManager::addFoodsToPondWithPos(int count, rill::Vec2 position, bool addToStock) {
    return addPieces(count, addToStock, kAnyFood, [position](int typeId) {
        postAfterCommit(notif::kIncreaseFoodWithPos, {{"food_id", typeId}, {"x", position.x}, {"y", position.y}});
    });
}

bool FoodManager::addPieces(int count, bool addToStock, int foodId, const std::function<void(int)>& announce) {
    Transaction transaction;
    int added = 0;
    // A count of 0 or less adds nothing, as when the pond already holds more than the stock. The
    // loop also ends early when no food is found, which leaves `added` at the pieces really
    // placed.
    for (; added < count; ++added) {
        const Food* food = foodId == kAnyFood ? pickFoodForPond() : findFood(foodId);
        if (!food)
            break;
        HomeFood().addFood(food->getTypeId());
        announce(food->getTypeId());
    }
    // Only the pieces placed go into the stock, not the number asked for.
    if (addToStock)
        E::getInstance()->addInt(E::kFoodNum.name, added);
    return transaction.commit();
}

} // namespace bramfin
