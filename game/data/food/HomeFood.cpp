/*
 * Takes pieces off the pond's table without letting a count pass below 0, and reads the counts
 * back.
 */
#include "game/data/food/HomeFood.h"

namespace bramfin {

bool HomeFood::removeFood(int typeId) {
    clearIntCache(makeIdKey("num", typeId));
    return execute("UPDATE home_foods SET num = num - 1 WHERE type_id = ? AND num > 0", {typeId});
}

std::map<int, int> HomeFood::getNums() const {
    std::map<int, int> pieces;
    query("SELECT type_id, num FROM home_foods", {},
          [&](const SQLiteStatement& row) { pieces[row.columnInt(0)] = row.columnInt(1); });
    return pieces;
}

int HomeFood::getTotalNum() const {
    // Over an empty table SQL's sum is null, not 0.
    return queryInt("SELECT sum(num) FROM home_foods").value_or(0);
}

} // namespace bramfin
