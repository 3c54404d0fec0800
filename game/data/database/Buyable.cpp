/*
 * Reads and raises a record's level in the save, and compares its price with the player's coins.
 */
#include "game/data/database/Buyable.h"

#include "game/data/player/E.h"

#include <utility>

namespace bramfin {

Buyable::Buyable(std::string tableName, Kind kind, int typeId, std::string name, std::string description,
                 int shopOrderId)
    : SQLiteBase(std::move(tableName)),
      typeId_(typeId),
      name_(std::move(name)),
      description_(std::move(description)),
      shopOrderId_(shopOrderId),
      kind_(kind) {}

int Buyable::getLevelOf(int typeId) const {
    return getColumn("level", typeId);
}

bool Buyable::levelUp() {
    // A type with no row gets one with level 1, which is kBaseLevel and so counts as owned.
    return addToColumn("level", typeId_, 1);
}

bool Buyable::canAfford() const {
    return E::getInstance()->getCoin() >= getPrice();
}

} // namespace bramfin
