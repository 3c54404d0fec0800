/*
 * Loads the level tables of a family of goods and answers from them what a level costs and gives.
 * Each record holds a reference to the shared tables and finds its own column by family and type
 * id. Price, power and progress are worked out from the current level at each call, so nothing has
 * to be refreshed after a purchase.
 */
#include "game/data/master/Upgradable.h"

#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"

#include <algorithm>

namespace bramfin {
namespace {

std::vector<LevelRow> loadRows(const std::string& file, const std::string& family, int typeCount) {
    std::vector<LevelRow> rows;
    for (const MasterRecord& record : MasterRecord::load(file)) {
        LevelRow& row = rows.emplace_back();
        row.level = record.getInt("level");
        for (int typeId = 1; typeId <= typeCount; ++typeId) {
            const std::string column = LevelTables::columnName(family, typeId);
            // A column that the file lacks is stored as 0, so the good costs or gives 0 at that
            // level.
            row.valuesByColumn[column] = record.getInt64(column);
        }
    }
    // Rows of equal level keep their file order, and lookUp takes the first of them.
    std::ranges::stable_sort(rows, {}, &LevelRow::level);
    return rows;
}

std::int64_t lookUp(const std::vector<LevelRow>& rows, int level, const std::string& column) {
    const auto row = std::ranges::find(rows, level, &LevelRow::level);
    if (row == rows.end())
        return 0;
    const auto value = row->valuesByColumn.find(column);
    return value == row->valuesByColumn.end() ? 0 : value->second.get();
}

} // namespace

LevelTables LevelTables::load(const std::string& family, const std::string& powerFile, int typeCount) {
    LevelTables tables;
    tables.family = family;
    tables.prices = loadRows(family + "_price.json", family, typeCount);
    tables.powers = loadRows(powerFile, family, typeCount);
    for (const MasterRecord& record : MasterRecord::load(family + "_bonus.json"))
        tables.bonusLevels.push_back(record.getInt("level"));
    // getLevelProgress searches this list by halves, which needs it ascending.
    std::ranges::sort(tables.bonusLevels);
    return tables;
}

Upgradable::Upgradable(std::string tableName, Kind kind, const MasterRecord& record, const LevelTables& tables)
    : Buyable(std::move(tableName), kind, record.getInt("id"), record.getText("name"), record.getText("desc"),
              record.getInt("shop_order_id")),
      tables_(tables),
      basePrice_(record.getInt("base_price")),
      unlockBreederRank_(record.getInt("unlock_breeder_rank")) {}

Upgradable::LevelParams Upgradable::getLevelParams(int level) const {
    const std::string column = LevelTables::columnName(tables_.family, getTypeId());
    return {lookUp(tables_.prices, level, column), static_cast<std::uint64_t>(lookUp(tables_.powers, level, column))};
}

int Upgradable::getPrice() const {
    // The price is that of the level about to be bought: at level 4 it is read from row 5.
    return static_cast<int>(getLevelParams(getLevel() + 1).price);
}

bool Upgradable::isShownInShop() const {
    return E::getInstance()->getBreederRank() >= unlockBreederRank_;
}

bool Upgradable::isMaxLevel() const {
    // At or past the top, so a level above the tables cannot go on being bought for nothing.
    return getLevel() >= std::ssize(tables_.prices);
}

float Upgradable::getLevelProgress() const {
    if (isMaxLevel())
        return 1;
    const int level = getLevel();
    const std::vector<int>& steps = tables_.bonusLevels;
    // Finds the first step strictly above the level, so standing on a step starts the next stretch
    // at 0. With steps 5 and 10, level 7 gives (7 - 5) / (10 - 5) = 0.4. With 20 price rows, level
    // 12 gives (12 - 10) / (20 - 10) = 0.2.
    const auto above = std::ranges::upper_bound(steps, level);
    const int previous = above == steps.begin() ? 0 : *std::prev(above);
    // Past the last step the way runs to the last level, so that the share stays between 0 and 1.
    const int next = above == steps.end() ? static_cast<int>(tables_.prices.size()) : *above;
    // The divisor is above 0: next is greater than the level, as the top was ruled out at the
    // start, and previous is at most the level.
    return static_cast<float>(level - previous) / static_cast<float>(next - previous);
}

} // namespace bramfin
