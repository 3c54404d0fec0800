#include "game/data/pond/DecoManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/player/NewFlagManager.h"

namespace bramfin {

DecoManager* DecoManager::getInstance() {
    static DecoManager* const instance = new DecoManager;
    return instance;
}

Deco* DecoManager::getDecoAtPlace(int spot) const {
    return decos_.findIf([spot](const Deco& deco) { return deco.isPlaced() && deco.getPlace() == spot; });
}

bool DecoManager::placeDeco(int typeId, int spot) {
    Deco* deco = getDeco(typeId);
    if (!deco)
        return false;

    Transaction transaction;
    if (Deco* holder = getDecoAtPlace(spot))
        holder->removeFromPlace();
    deco->setPlace(spot);
    return transaction.commit();
}

bool DecoManager::clearNewFlags() {
    std::vector<std::string> keys;
    for (const Deco* deco : decos_.owned())
        keys.push_back(newflag::kDeco(deco->getTypeId()));
    return NewFlagManager::getInstance()->clearItemFlags(keys);
}

} // namespace bramfin
