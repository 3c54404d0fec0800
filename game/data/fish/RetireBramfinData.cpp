#include "game/data/fish/RetireBramfinData.h"

#include "game/base/Text.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"

namespace bramfin {
namespace {

constexpr const char* kRandomRow = "SELECT name,generation,gender,pattern_id,power FROM %s ORDER BY RANDOM() LIMIT 1";

/// The first row that the statement gives; the empty record without one, or when the statement fails.
RetireBramfinRecord loadFirst(const std::string& sql, SqlValues values = {}) {
    RetireBramfinRecord record;
    SQLiteBase::queryFirstRow(sql, values, [&](const SQLiteStatement& row) {
        record = {row.columnText(0), row.columnInt(1), row.columnInt(2), row.columnInt(3), row.columnText(4)};
    });
    return record;
}

} // namespace

bool RetireBramfinData::hasRecord() const {
    bool found = false;
    queryFirstRow(format(kRandomRow, getTableName()), {}, [&](const SQLiteStatement&) { found = true; });
    return found;
}

RetireBramfinRecord RetireBramfinData::loadRandom() const {
    return loadFirst(format(kRandomRow, getTableName()));
}

RetireBramfinRecord RetireBramfinData::loadByGeneration(int generation) const {
    return loadFirst(
        format("SELECT name,generation,gender,pattern_id,power FROM %s WHERE generation=?", getTableName()),
        {generation});
}

bool RetireBramfinData::insert(const std::string& name, int generation, int gender, int patternId,
                               std::uint64_t power) {
    return execute(format("INSERT INTO %s (name,generation,gender,pattern_id,power) values(?,?,?,?,?)", getTableName()),
                   {name, generation, gender, patternId, format("%llu", power)});
}

bool RetireBramfinData::insertCurrentBramfin() {
    // The row and the pond's pointer to it are kept together or not at all, so that no generation is shown first
    // whose row was never stored.
    Transaction transaction;
    B* fish = B::getInstance();
    insert(fish->getName(), fish->getGeneration(), fish->getGender(), fish->getPatternId(), fish->getPower());
    fish->setBgBramfinGeneration(fish->getGeneration());
    return transaction.commit();
}

} // namespace bramfin
