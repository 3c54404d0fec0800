/*
 * Carries a downloaded restore through its last steps: the server's migration, the textures, then
 * the tidying of the save. resumeRestore picks the step from the status in the save, and each step
 * starts the next once it has succeeded. An overlay covers the screen from the first step until
 * the textures are done. The end is announced by a notification, one for success and another for
 * failure, which is posted after the player has seen the error.
 */
#include "game/account/backup/BackupRestoreManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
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

namespace bramfin {
namespace {

// How many finish events have to arrive before the textures count as complete.
constexpr int kPatternSlots = 3;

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
    // In this mode nothing is switched on, neither analytics nor push messages.
    if (system.isCoppaModeOn())
        return;
    // Only a stored 1 counts as consent; any other value turns push messages off.
    const bool wantsPush = system.getPushEnable() == 1;
    FirebaseBridge::enableAnalytics();
    FirebaseBridge::setPushNotificationStatus(wantsPush ? 1 : 0);
    if (wantsPush)
        FirebaseBridge::sendAppLanguage();
}

} // namespace

BackupRestoreManager* BackupRestoreManager::getInstance() {
    // Never deleted, so the callbacks below can hold a bare pointer to it.
    static auto* const instance = new BackupRestoreManager;
    return instance;
}

BackupRestoreManager::~BackupRestoreManager() {
    for (rill::EventListener* listener : listeners_)
        rill::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

bool BackupRestoreManager::needsMigration() const {
    return SystemData().getRestoreStatus() != SystemData::kRestoreDone;
}

// With textures pending, the server has already been dealt with and its step is skipped. In any
// other state than these two it does nothing.
void BackupRestoreManager::resumeRestore() {
    if (SystemData().getRestoreStatus() == SystemData::kRestoreTexturesPending) {
        // Needed here because generatePattern expects the overlay to be up already;
        // migrateServerStatus shows it by itself.
        showOverlay();
        generatePattern();
    } else if (SystemData().getRestoreStatus() == SystemData::kRestoreMigrationPending) {
        migrateServerStatus();
    }
}

// On success the overlay stays up for the textures. On failure it is taken down before the alert
// appears.
void BackupRestoreManager::migrateServerStatus() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(announceError);
    showOverlay();
    BackupManager::getInstance()->migrateServerData([this](bool ok, const std::string&) {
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

void BackupRestoreManager::generatePattern() {
    patternFinishCount_ = 0;
    rill::Scheduler* scheduler = rill::Director::getInstance()->getScheduler();
    // The listener is in place before the textures are scheduled, so that no finish event is
    // missed.
    listeners_.push_back(rill::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        notif::kPatternCreateFinish, [this, scheduler](rill::EventCustom*) {
            // The first and second events only count. The third schedules the end, and a further
            // one would not schedule it again.
            if (++patternFinishCount_ != kPatternSlots)
                return;
            // Runs once, half a second later. This also lets the event's dispatch finish before
            // finishRestore removes the very listener that led here.
            scheduler->schedule(
                [this](float) {
                    HudOverlay::hide();
                    finishRestore();
                },
                this, 0.5f, 0, 0, false, "finish");
        }));
    scheduler->schedule([](float) { PatternManager::getInstance()->createAllTextures(); }, this, 0.1f, 0, 0, false,
                        "create_pattern");
}

void BackupRestoreManager::finishRestore() {
    resumeAnalytics();
    // The rest of the save's tidying and the end of the restore are written together, the cross-platform part among
    // them, so that a restore cut short here is taken up again at the next launch rather than left half done.
    const bool saved = completeRestore();
    // Removed whether or not the save succeeded, as a listener left over would count the events of
    // the next attempt as well. The exchange leaves the list empty for it.
    for (rill::EventListener* listener : std::exchange(listeners_, {}))
        rill::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    // A failed save ends in the error notification, without the finish popup.
    if (!saved)
        return APIUtils::showErrorMessage(failureTitle(), error::kCannotSave, announceError);
    BackupRestoreFinishPopup::create()->open();
    post(notif::kRestoreDataFinished);
}

void BackupRestoreManager::applyCrossPlatformRestore() {
    // The namespace is needed: without it the method would call itself without end.
    bramfin::applyCrossPlatformRestore();
}

} // namespace bramfin
