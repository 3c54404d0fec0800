#pragma once

#include "engine/math/Vec2.h"
#include "game/data/food/Food.h"
#include "game/data/master/Catalogue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bramfin {

/// The kinds of food, the stock that grows back with time, and eating.
class FoodManager {
public:
    /// How a gain compares with that of the average food.
    enum class PowerClass { Small = 0, Medium = 1, Large = 2 };

    /// In place of a food's id: each piece is picked by pickFoodForPond.
    static constexpr int kAnyFood = -1;

    static FoodManager* getInstance();

    virtual std::vector<Food*> getAllFoods() const { return foods_.all(); }
    /// Those owned when the master files were read, in their order, and then those bought since, as they were bought.
    virtual std::vector<Food*> getOwnedFoods() const;
    virtual std::vector<LevelRow> getPriceRows() const { return tables_.prices; }
    virtual std::vector<LevelRow> getPowerRows() const { return tables_.powers; }
    virtual std::vector<int> getBonusLevels() const { return tables_.bonusLevels; }

    /// Reads the master files, in place of what was read before. Earlier pointers die.
    void loadMasterData();
    /// The same, as after a change of language.
    void reload() { loadMasterData(); }

    std::vector<Food*> getFoodsSortedByShopOrder() const { return inShopOrder(foods_.all()); }
    /// The last food of the type, should the file list one twice; null when there is none.
    Food* findFood(int typeId) const;
    Food* getWeakestOwnedFood() const;

    /// Takes a newly owned food into the owned ones and queues it for the pond.
    void addOwnedFood(const Food* food);

    /// Works out the mean power of a piece of the owned foods again.
    void updateAveragePower() const;

    /// The newest food that has not been in the pond yet, else any owned one; null when none is owned.
    Food* pickFoodForPond();

    PowerClass classifyPower(std::uint64_t power) const;

    /// Eats one piece in one transaction and gives the power gained: 0 at the level cap, for an unknown food and when
    /// the save fails. Soon after the last piece, one more of the weakest food appears.
    std::uint64_t eatFood(int typeId);

    int getMaxFoodNum() const;

    /// Adds a piece for each whole interval since the last growth. Nothing grows during the tutorial.
    void recoverFoodByTime();

    /// Raises the stock, no further than its maximum, and tops the pond up to it. `stampTime` restarts the interval.
    bool increaseFood(int count, bool stampTime, int foodId = kAnyFood);
    bool refillFood() { return increaseFood(getMaxFoodNum(), true); }
    bool stampFoodIncreasedTime();

    /// These may take the stock past its maximum. Each piece is announced: by "NotifIncreaseFood" with its Food, or
    /// by "NotifIncreaseFoodWithPos".
    bool addFoodsToPond(int count, bool addToStock, int foodId = kAnyFood);
    bool addFoodsToPondWithPos(int count, rill::Vec2 position, bool addToStock);

private:
    FoodManager() { loadMasterData(); }
    virtual ~FoodManager() = default;

    bool addPieces(int count, bool addToStock, int foodId, const std::function<void(int typeId)>& announce);
    static bool executeEatTransaction(int typeId, std::uint64_t pendingPower);
    int countPiecesDue() const;
    std::uint64_t getAveragePower() const;
    void addOwnedFood(int typeId);
    void scheduleFirstFood();

    LevelTables tables_;
    Catalogue<Food> foods_;
    std::vector<int> newFoodIds_;
    std::vector<int> boughtSinceLoad_;
    /// The mean power of a piece, and the revision of the save that it was worked out in.
    mutable std::uint64_t averagePower_ = 0;
    mutable unsigned averageRevision_ = 0;
};

} // namespace bramfin
