#include "game/data/pond/FieldManager.h"

#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"

#include <algorithm>

namespace bramfin {

FieldManager* FieldManager::getInstance() {
    static FieldManager* const instance = new FieldManager;
    return instance;
}

void FieldManager::reloadData() {
    fields_.load("fields.json");
    ownedIds_ = fields_.ownedTypeIds();
    gainedSinceLoad_ = false;
}

std::vector<Field*> FieldManager::getOwnedFields() const {
    std::vector<Field*> owned = fields_.ownedInOrder(ownedIds_);
    return gainedSinceLoad_ ? inShopOrder(std::move(owned)) : owned;
}

void FieldManager::addOwned(int id) {
    if (std::ranges::find(ownedIds_, id) != ownedIds_.end())
        return;
    ownedIds_.push_back(id);
    gainedSinceLoad_ = true;
}

int FieldManager::getCurrentFieldId() const {
    return E::getInstance()->getBackgroundId();
}

bool FieldManager::setCurrentField(int id) {
    return E::getInstance()->setBackgroundId(id);
}

bool FieldManager::clearNewFlags() {
    std::vector<std::string> keys;
    for (const Field* field : getOwnedFields())
        keys.push_back(newflag::kField(field->getTypeId()));
    return NewFlagManager::getInstance()->clearItemFlags(keys);
}

} // namespace bramfin
