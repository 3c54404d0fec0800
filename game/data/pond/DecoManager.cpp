/*
 * Holds the catalogue of decorations and finds the one at a spot by asking the database rather
 * than a list in memory. Changing a spot's holder runs two `Deco` writes inside one transaction.
 */
#include "game/data/pond/DecoManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/player/NewFlagManager.h"

#include <optional>

namespace bramfin {

DecoManager* DecoManager::getInstance() {
    static DecoManager* const instance = [] {
        auto* manager = new DecoManager;
        manager->loadData();
        return manager;
    }();
    return instance;
}

void DecoManager::loadData() {
    decos_.load("decoration.json");
    ownedInShopOrder_ = false;
}

// The pointer is only tested for null; the list itself is derived from the save.
void DecoManager::addOwned(const Deco* deco) {
    if (deco)
        ownedInShopOrder_ = true;
}

Deco* DecoManager::getDecoAtPlace(int spot) const {
    std::optional<int> typeId;
    // Should several rows share the spot, the first one read wins.
    query(format("SELECT type_id FROM %s WHERE place_id=?", getTableName()), {spot},
          [&typeId](const SQLiteStatement& row) { typeId = typeId.value_or(row.columnInt(0)); });
    return typeId ? getDeco(*typeId) : nullptr;
}

bool DecoManager::placeDeco(int typeId, int spot) {
    Deco* deco = getDeco(typeId);
    if (!deco)
        return false;

    Transaction transaction;
    // The holder goes first: once the new row is written, this search could find the newcomer
    // instead.
    if (Deco* holder = getDecoAtPlace(spot))
        holder->removeFromPlace();
    deco->setPlace(spot);
    return transaction.commit();
}

bool DecoManager::clearNewFlags() {
    std::vector<std::string> keys;
    for (const Deco* deco : getOwnedDecos())
        keys.push_back(newflag::kDeco(deco->getTypeId()));
    return NewFlagManager::getInstance()->clearItemFlags(keys);
}

} // namespace bramfin
