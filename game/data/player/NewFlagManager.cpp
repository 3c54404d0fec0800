#include "game/data/player/NewFlagManager.h"

#include "game/data/database/Transaction.h"

namespace bramfin {

NewFlagManager* NewFlagManager::getInstance() {
    static NewFlagManager instance;
    return &instance;
}

bool NewFlagManager::clearItemFlags(const std::vector<std::string>& keys) {
    Transaction transaction;
    for (const std::string& key : keys) {
        if (getFlag(key) != 0)
            clearFlag(key);
    }
    return transaction.commit();
}

} // namespace bramfin
