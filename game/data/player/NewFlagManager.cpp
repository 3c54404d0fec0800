/*
 * Creates the one manager of the NEW marks and clears batches of them in a single transaction.
 */
#include "game/data/player/NewFlagManager.h"

#include "game/data/database/Transaction.h"

namespace bramfin {

NewFlagManager* NewFlagManager::getInstance() {
    static NewFlagManager* instance = new NewFlagManager;
    return instance;
}

bool NewFlagManager::clearItemFlags(const std::vector<std::string>& keys) {
    Transaction transaction;
    for (const std::string& key : keys) {
        execute(format("UPDATE %s SET value_int = 0 WHERE key = ?", getTableName()), {key});
        // The statement above writes the table directly, so the remembered value has to follow.
        setIntCacheOnly(key, 0);
    }
    return transaction.commit();
}

} // namespace bramfin
