/*
 * Shows the backup's ID, key and last date in a scrolling page, and uploads a new backup on a tap
 * or by itself after opening. Both ways lead through start, which blocks the screen and sends the
 * request, and end in showResult, which unblocks it and reports the outcome. The flags for a
 * pending automatic start and a running backup keep the back key from closing the popup in the
 * meantime.
 */
#include "game/account/backup/BackupPopup.h"

#include "game/account/AccountLayout.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/BackupManager.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"

namespace bramfin {
namespace {

void addIdAndKey(Node* page) {
    const SystemData system;
    place(page, account::headline(text("backup_popup_infomation_headline", "バックアップ情報")), {296, 454});
    Node* box = place(page, panel(skin::kItemBox, {500, 236}), {296, 298});
    place(box, bodyLabel(text("backup_id_name", "バックアップID"), 22), {32, 196}, anchor::kLeft);
    place(box, bodyLabel(system.getBackupId(), 28), {250, 149});
    place(box, bodyLabel(text("backup_key_name", "バックアップキー"), 22), {32, 94}, anchor::kLeft);
    // The blanks between the groups are for reading only; the stored key is left as it is.
    place(box, bodyLabel(account::inGroupsOfFour(system.getBackupKey()), 28), {250, 49});
    constexpr Color3B kKeyCautionColor{235, 114, 62};
    place(page, bodyLabel(text("backup_popup_caution_desc"), 20, kKeyCautionColor), {298, 111});
}

} // namespace

bool BackupPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow(account::kTallWindowSize, skin::kPopup, account::kTallWindowPosition);
    place(window, account::backupTitle(), {302, 771});
    addDetails(window);

    // A tap is ignored while the automatic start is still to come, as it would otherwise lead to
    // two backups.
    const auto onTap = [this] {
        if (!isAutoStart())
            start();
    };
    place(window, repeatable(account::wideButton(text("backup_popup_start", "データをバックアップする"), onTap)),
          {301, 88});
    place(window, closeButton(), account::kCloseButtonPosition);
    return true;
}

void BackupPopup::addDetails(Node* window) {
    constexpr Size kViewSize{592, 560};
    constexpr Size kPageSize{592, 964};
    auto* view = place(window, ScrollViewEx::create(kViewSize), {5, 156});
    view->setDirection(ScrollViewEx::Direction::VERTICAL);
    view->setContentSize(kPageSize);
    // 560 - 964 = -404 brings the top of the page into view first.
    view->setContentOffset({0, kViewSize.height - kPageSize.height});

    Node* page = view->getContainer();
    auto* menu = place(page, MenuEx::create(), {});
    menu->touchAreaNode = view;
    view->setMenu(menu);
    place(page, account::backupDescription(), {296, 887});
    place(menu, account::cautionButton(), {296, 768});
    addLastBackup(page);
    addIdAndKey(page);
}

void BackupPopup::addLastBackup(Node* page) {
    Node* bar =
        place(page, account::headline(text("backup_popup_date_headline", "前回のバックアップ日時")), {296, 670});
    place(bar, bodyLabel(BackupManager::getTimeZoneText(), 20), {484, 19}, anchor::kRight);
    Node* box = place(page, panel(skin::kItemBox, {500, 128}), {296, 568});
    // Both labels are created empty and filled by updateDateLabels, which needs them to exist and
    // is used again after each successful backup.
    dateLabel_ = place(box, bodyLabel("", 34), {251, 82});
    timeLabel_ = place(box, bodyLabel("", 30), {251, 37});
    updateDateLabels();
}

void BackupPopup::updateDateLabels() {
    dateLabel_->setString(BackupManager::getLastBackupDateText());
    timeLabel_->setString(BackupManager::getLastBackupTimeText());
}

void BackupPopup::didShownAlert() {
    if (!autoStart_)
        return;
    // The flag is cleared even if start gave up for want of a connection, so from then on the
    // button and the back key work as usual.
    start();
    autoStart_ = false;
}

void BackupPopup::onBackKey() {
    // A refused press has to rearm the key, or later presses might go unheard.
    if (isAutoStart() || busy_)
        rearmBackKey();
    else
        close();
}

// Without a connection it returns before anything is blocked or counted, so there is nothing to
// undo and the next wait does not grow. Otherwise the waits are 0, 1, 2 seconds and so on, counted
// anew for each popup.
void BackupPopup::start() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError();
    // Set before the wait and not when the request goes out, so that the back key is held during
    // the delay too.
    busy_ = true;
    HudLayer::show();
    // Each backup waits a second longer than the last, which spares the server an impatient finger.
    scheduleOnce(
        [this](float) {
            // The reference held by the callback keeps this popup alive until the answer arrives,
            // even if it has been closed by then.
            BackupManager::getInstance()->saveBackupData(
                [self = RefPtr(this)](bool ok, bool isUpdate, const auto& code) {
                    self->showResult(ok, isUpdate, code);
                });
        },
        static_cast<float>(requestCount_++), "request");
}

void BackupPopup::showResult(bool ok, bool isUpdate, const std::string& errorCode) {
    // The screen is released before the outcome is looked at, so a failed backup leaves the popup
    // ready for another try.
    HudLayer::hide();
    busy_ = false;
    if (!ok)
        return APIUtils::showError(errorCode);
    const std::string message = isUpdate
                                    ? text("backup_update_finish_popup_body", "バックアップデータを\n更新しました。")
                                    : text("backup_creation_finish_popup_body", "バックアップデータを\n作成しました。");
    AlertView::create()->showWithCallback(text("backup_finish_popup_title", "完了"), message,
                                          [self = RefPtr(this)] { self->updateDateLabels(); });
}

} // namespace bramfin
