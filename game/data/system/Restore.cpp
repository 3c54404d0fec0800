#include "game/data/system/Restore.h"

#include "game/data/database/Transaction.h"
#include "game/data/items/TicketExchangeUtils.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/system/SystemData.h"

namespace bramfin {

void applyCrossPlatformRestore() {
    SystemData system;
    if (system.getOsType() != SystemData::kOsAndroid)
        return void(system.saveOsType());
    E* player = E::getInstance();
    player->clearDia();
    player->clearTicket();
    player->setCurrentTicketItem(1);
    std::vector<std::string> offers;
    for (const TicketExchangeItem& offer : TicketExchangeUtils::loadExchangeList())
        offers.push_back(newflag::kTicketItem(offer.id));
    NewFlagManager::getInstance()->clearItemFlags(offers);

    system.setBoughtDiaNum(0);
    if (player->hasDiaMachine())
        system.setIsRestoredAnotherOsOwnDiaMachine(1);
    // The purchase manager sits above the save's layer, so the other store's rows of its log are disabled here, in
    // the restore's own transaction.
    SQLiteBase::execute("UPDATE iap_log SET is_disabled = 1 WHERE os_type = 'android'");
    system.saveOsType();
}

// All at once, with the end of the restore: one cut short here is taken up again at the next launch rather than left
// half done.
bool completeRestore() {
    Transaction transaction;
    SystemData system;
    system.setPushPermissionStatus(SystemData::kPushAskAgain);
    applyCrossPlatformRestore();
    system.setRestoreStatus(SystemData::kRestoreDone);
    return transaction.commit();
}

} // namespace bramfin
