#include "game/data/fish/RetireBramfinData.h"

#include "game/base/RandManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"

namespace bramfin {
namespace {

RetireBramfinRecord loadOne(const std::string& clauses, int parameter) {
    RetireBramfinRecord record;
    SQLiteBase::query(
        "SELECT name, generation, gender, pattern_id, power FROM retire_bramfin_data " + clauses, {parameter},
        [&](const SQLiteStatement& row) {
            record = {row.columnText(0), row.columnInt(1), row.columnInt(2), row.columnInt(3), row.columnText(4)};
        });
    return record;
}

} // namespace

int RetireBramfinData::countRecords() const {
    return queryInt("SELECT count(*) FROM retire_bramfin_data").value_or(0);
}

RetireBramfinRecord RetireBramfinData::loadRandom() const {
    // Drawn here and not by the database, so that a seed repeats it.
    return loadOne("ORDER BY rowid LIMIT 1 OFFSET ?", RandManager::getInstance()->getRandomInt(0, countRecords() - 1));
}

RetireBramfinRecord RetireBramfinData::loadByGeneration(int generation) const {
    return loadOne("WHERE generation = ? LIMIT 1", generation);
}

bool RetireBramfinData::insert(const std::string& name, int generation, int gender, int patternId,
                               std::uint64_t power) {
    return execute("INSERT INTO retire_bramfin_data (name, generation, gender, pattern_id, power) VALUES (?,?,?,?,?)",
                   {name, generation, gender, patternId, std::to_string(power)});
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
