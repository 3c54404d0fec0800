/*
 * Tracks which fields are owned, in the order they were gained, and which one is in use. Loading
 * takes both from the save; `addOwned` and `setCurrentField` keep them up to date afterwards.
 */
#include "game/data/pond/FieldManager.h"

#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"

#include <algorithm>

namespace bramfin {

FieldManager* FieldManager::getInstance() {
    static FieldManager* const instance = [] {
        auto* manager = new FieldManager;
        manager->loadData();
        return manager;
    }();
    return instance;
}

void FieldManager::loadData() {
    fields_.load("fields.json");
    // Needs the catalogue loaded on the line before.
    ownedIds_ = fields_.ownedTypeIds();
    gainedSinceLoad_ = false;
    currentFieldId_ = E::getInstance()->getBackgroundId();
}

std::vector<Field*> FieldManager::getOwnedFields() const {
    // With 1 and 3 owned at load and 2 gained later, the ids run 1, 3, 2.
    std::vector<Field*> owned = fields_.ownedInOrder(ownedIds_);
    return gainedSinceLoad_ ? inShopOrder(std::move(owned)) : owned;
}

void FieldManager::addOwned(const Field* field) {
    // A second report of the same field would otherwise list it twice.
    if (!field || std::ranges::find(ownedIds_, field->getTypeId()) != ownedIds_.end())
        return;
    ownedIds_.push_back(field->getTypeId());
    gainedSinceLoad_ = true;
}

bool FieldManager::setCurrentField(int id) {
    // Only a choice that was saved is shown.
    if (!E::getInstance()->setBackgroundId(id))
        return false;
    // Changed after the save succeeds, so a failure keeps the former field.
    currentFieldId_ = id;
    return true;
}

bool FieldManager::clearNewFlags() {
    std::vector<std::string> keys;
    for (const Field* field : getOwnedFields())
        keys.push_back(newflag::kField(field->getTypeId()));
    return NewFlagManager::getInstance()->clearItemFlags(keys);
}

} // namespace bramfin
