/*
 * Opens the backup, restore and support features for callers that know only the router, which
 * keeps the headers of these popups out of the calling code.
 */
#include "game/account/backup/BackupPopup.h"
#include "game/account/backup/BackupRegisterPopup.h"
#include "game/account/backup/BackupRestoreManager.h"
#include "game/account/backup/BackupRestorePopup.h"
#include "game/account/support/SupportGifts.h"
#include "game/account/support/SupportIdPopup.h"
#include "game/data/system/SystemData.h"
#include "game/ui/Router.h"

namespace bramfin::router {

void openBackup() {
    // An empty id means that no backup is registered yet, so the player is sent to register before
    // seeing the backup popup.
    if (SystemData().getBackupId().empty())
        BackupRegisterPopup::create()->open();
    else
        BackupPopup::create()->open();
}

void openRestore(std::function<void()> onClosed) {
    BackupRestorePopup::create()->open(std::move(onClosed));
}

void resumeRestore() {
    BackupRestoreManager::getInstance()->resumeRestore();
}

void openSupport() {
    SupportIdPopup::create()->open();
}

void checkSupportGifts() {
    SupportGifts::startCheck();
}

} // namespace bramfin::router
