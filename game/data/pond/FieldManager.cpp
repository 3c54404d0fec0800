#include "game/data/pond/FieldManager.h"

#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"

namespace bramfin {

FieldManager* FieldManager::getInstance() {
    static FieldManager instance;
    return &instance;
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
