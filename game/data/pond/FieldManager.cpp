#include "game/data/pond/FieldManager.h"

#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"

#include <algorithm>

namespace bramfin {

FieldManager* FieldManager::getInstance() {
    static FieldManager instance;
    return &instance;
}

void FieldManager::reloadData() {
    fields_.load("fields.json");
    ownedIds_.clear();
    for (const Field* field : fields_.owned())
        ownedIds_.push_back(field->getTypeId());
    gainedSinceLoad_ = false;
}

std::vector<Field*> FieldManager::getOwnedFields() const {
    // A gain that was undone leaves its id here but no level in the save, so the save has the last word; one owned
    // without passing addOwned still counts, after the others.
    std::vector<Field*> owned;
    for (const int id : ownedIds_) {
        Field* field = getField(id);
        if (field && field->isOwned() && std::ranges::find(owned, field) == owned.end())
            owned.push_back(field);
    }
    for (Field* field : fields_.owned()) {
        if (std::ranges::find(owned, field) == owned.end())
            owned.push_back(field);
    }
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
