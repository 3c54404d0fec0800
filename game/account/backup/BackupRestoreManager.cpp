#include "game/account/backup/BackupRestoreManager.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/account/backup/BackupRestorePopup.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/system/Restore.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/BackupManager.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin::BackupRestoreManager {
namespace {

void announceError() {
    post(notif::kRestoreDataError);
}

std::string failureTitle() {
    return text("backup_restore_failed_popup_title", "引き継ぎ失敗");
}

void showOverlay() {
    HudOverlay::show(text("backup_restore_loading", "データを復元中…"));
}

void resumeAnalytics() {
    const SystemData system;
    if (system.isCoppaModeOn())
        return;
    const bool wantsPush = system.getPushEnable() == 1;
    FirebaseBridge::enableAnalytics();
    FirebaseBridge::setPushNotificationStatus(wantsPush);
    if (wantsPush)
        FirebaseBridge::sendAppLanguage();
}

void finishRestore() {
    HudOverlay::hide();
    resumeAnalytics();
    if (!completeRestore())
        return APIUtils::showErrorMessage(failureTitle(), error::kCannotSave, announceError);
    BackupRestoreFinishPopup::create()->open();
    post(notif::kRestoreDataFinished);
}

void generatePattern() {
    constexpr int kSlots = 3;
    Node* work = place(rill::Director::getInstance()->getRunningScene(), Node::create(), {});
    after(work, 0.1f, [] { PatternManager::getInstance()->createAllTextures(); });
    listen(work, notif::kPatternCreateFinish, [work, finished = 0]() mutable {
        if (++finished == kSlots)
            run(work, delay(0.5f), call(finishRestore), rill::RemoveSelf::create());
    });
}

void migrateServerStatus() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(announceError);
    showOverlay();
    BackupManager::getInstance()->migrateServerData([](bool ok, const std::string&) {
        if (ok)
            return generatePattern();
        HudOverlay::hide();
        AlertView::create()->showWithCallback(
            failureTitle(),
            text("backup_restore_failed_popup_body_connection_error",
                 "通信エラーです。\n通信状況を確認して、\n再度お試しお試しください。"),
            announceError);
    });
}

} // namespace

bool needsMigration() {
    return SystemData().getRestoreStatus() != SystemData::kRestoreDone;
}

void resumeRestore() {
    if (SystemData().getRestoreStatus() == SystemData::kRestoreMigrationPending) {
        migrateServerStatus();
    } else if (SystemData().getRestoreStatus() == SystemData::kRestoreTexturesPending) {
        showOverlay();
        generatePattern();
    }
}

} // namespace bramfin::BackupRestoreManager
