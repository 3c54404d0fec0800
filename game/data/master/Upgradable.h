#pragma once

#include "game/data/database/Buyable.h"
#include "game/data/database/Masked.h"

#include <map>
#include <string>
#include <vector>

namespace bramfin {

class MasterRecord;

/// One level of a table that has a column for each food, or for each training, named like "training_3".
struct LevelRow {
    int level = 0;
    std::map<std::string, MaskedInt64> valuesByColumn;
};

/// What each level of a family of goods costs and gives. All lists ascend by level.
struct LevelTables {
    std::vector<LevelRow> prices;
    std::vector<LevelRow> powers;
    /// The levels that are a bigger step than the others.
    std::vector<int> bonusLevels;
    /// "food" or "training": the columns are this, "_" and the type id.
    std::string family;

    static std::string columnName(const std::string& family, int typeId) {
        return family + "_" + std::to_string(typeId);
    }

    /// Reads "FAMILY_price.json", "FAMILY_bonus.json" and the power file, for the type ids 1 to `typeCount`.
    static LevelTables load(const std::string& family, const std::string& powerFile, int typeCount);
};

/// What foods and trainings share: they come on sale in order, with the breeder's rank, and each level bought with
/// coins gives more power. A level that the tables lack costs and gives 0.
class Upgradable : public Buyable {
public:
    struct LevelParams {
        std::int64_t price = 0;
        std::uint64_t power = 0;
    };

    /// The tables must outlive the record.
    Upgradable(std::string tableName, Kind kind, const MasterRecord& record, const LevelTables& tables);

    LevelParams getLevelParams(int level) const;
    int getBasePrice() const { return basePrice_; }

    int getUnlockBreederRank() const override { return unlockBreederRank_; }
    int getPrice() const override;
    bool isShownInShop() const override;
    bool isUnlockedByPrevious() const override { return getTypeId() == 1 || isPreviousTypeOwned(); }
    bool isMaxLevel() const override;

    /// The way from the last bonus level to the next, or to the top level when none is left.
    float getLevelProgress() const override;

    std::uint64_t getCurrentValue() const override { return getLevelParams(getLevel()).power; }
    std::uint64_t getNextValue() const override { return getLevelParams(getLevel() + 1).power; }
    std::uint64_t getNextValueGain() const override { return isMaxLevel() ? 0 : getNextValue() - getCurrentValue(); }

private:
    const LevelTables& tables_;
    MaskedInt basePrice_;
    MaskedInt unlockBreederRank_;
};

} // namespace bramfin
