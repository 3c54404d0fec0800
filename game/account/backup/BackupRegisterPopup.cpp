/*
 * Takes a player from typing a backup ID to a first backup. The ID is checked for its form,
 * confirmed in a second popup, registered with the server and saved together with the key that
 * comes back. Only when that save succeeds does the finish popup open, and after it the backup
 * popup replaces this one. A failure at any step shows an error and leaves this popup open, with
 * the text still in its field.
 */
#include "game/account/backup/BackupRegisterPopup.h"

#include "engine/widgets/EditBox.h"
#include "game/account/AccountLayout.h"
#include "game/account/backup/BackupPopup.h"
#include "game/data/database/Transaction.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/BackupManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/SupportIdGate.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

Label* caution(std::string_view words, float size = 20) {
    return bodyLabel(words, size, account::kCautionColor);
}

// Together, as an ID without its key could never be uploaded to.
bool keepBackupId(const std::string& id, const std::string& key) {
    // Both values are written inside one transaction, and its result is handed back so that the
    // caller can report a failed save.
    Transaction transaction;
    SystemData system;
    system.setBackupId(id);
    system.setBackupKey(key);
    return transaction.commit();
}

void complain(std::string_view message) {
    AlertView::create()->show(text("common_error_title", "エラー"), message);
}

} // namespace

bool BackupRegisterPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow(account::kTallWindowSize, skin::kPopup, account::kTallWindowPosition);
    place(window, account::backupTitle(), {302, 771});
    place(window, account::backupDescription(), {301, 639});
    place(window, account::cautionButton(), {301, 520});

    place(window, account::headline(text("backup_popup_id_headline", "データバックアップの設定")), {301, 414});
    place(window, bodyLabel(text("backup_popup_id", "バックアップID"), 24), {75, 347}, anchor::kLeft);
    editBox_ = account::addCodeField(window, "images/home_menu_setting_backup_input.png", {450, 78}, {301, 283});
    editBox_->setInputFlag(rill::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    // The delegate is a private base, so this conversion works only within the class itself.
    editBox_->setDelegate(this);
    place(window, caution(text("backup_popup_id_caution", "※4〜16文字の半角英数字で入力してください")), {302, 205});
    place(window, caution(text("backup_popup_id_caution_2", "個人情報の入力はおやめください")), {302, 180});

    auto* button = account::wideButton(text("bakcup_popup_id_register", "設定する"), [this] { showConfirmPopup(); });
    place(window, repeatable(button), {301, 88});
    place(window, closeButton(), account::kCloseButtonPosition);
    return true;
}

void BackupRegisterPopup::didShownAlert() {
    requireSupportId(this, {}, [this] { close(); });
}

// Reads the field at the moment of the tap. An ID of the wrong form, such as one of three
// characters, is turned down here and never reaches the question or the server.
void BackupRegisterPopup::showConfirmPopup() {
    const std::string id = editBox_->getText();
    if (!protocol::isValidBackupId(id))
        return showValidationError();
    // The callback holds a reference, so this popup outlives the question. A cancel does nothing
    // here, and the player can go on editing.
    BackupIdConfirmPopup::create(id)->show([self = RefPtr(this)](int result) {
        if (result == 1)
            self->registerBackupId();
    });
}

void BackupRegisterPopup::showValidationError() {
    complain(text("backup_id_validation_error_desc", "ID は 4〜16文字の\n半角英数字で入力してください"));
}

void BackupRegisterPopup::registerBackupId() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError();
    const std::string id = editBox_->getText();
    HudLayer::show();
    // The ID is copied into the callback so that the one saved is the one sent, whatever the field
    // holds by then. The callback's string has two meanings: the new key on success, an error code
    // on failure.
    BackupManager::getInstance()->registerUserId(id, [self = RefPtr(this), id](bool ok, const std::string& keyOrCode) {
        HudLayer::hide();
        if (ok)
            return keepBackupId(id, keyOrCode) ? self->showFinishPopup() : APIUtils::showError(error::kCannotSave);
        const std::string& errorCode = keyOrCode;
        // A taken ID has its own message because the player can put it right by choosing another.
        if (errorCode == error::kBackupIdTaken)
            complain(text("backup_id_register_error_desc",
                          "この ID はすでに使われています。\nほかの ID を入力してください。"));
        else
            APIUtils::showError(errorCode);
    });
}

void BackupRegisterPopup::showFinishPopup() {
    BackupRegisterFinishPopup::create()->open([self = RefPtr(this)] {
        // The reference in the callback keeps this object valid while it closes itself and opens
        // its successor.
        self->close();
        auto* backup = BackupPopup::create();
        // Has to come before the popup opens, as the flag is read once it has been shown.
        backup->setAutoStart(true);
        backup->open();
    });
}

// Shows the ID exactly as it will be sent, above the question, with cancel on the left and OK on
// the right.
bool BackupIdConfirmPopup::init(const std::string& id) {
    if (!PopupBaseLayer::init())
        return false;
    const std::string question =
        text("backup_id_register_confirm_body", "ID は変更することができません\nこの ID でよろしいですか？");
    Node* window = addWindow({572, 484}, skin::kAlert, getVisibleArea().visibleCenter);
    place(window, bodyLabel(text("backup_id_register_confirm_title", "確認"), 32), {286, 446});
    place(window, bodyLabel(id, 32), {286, 336});
    place(window, bodyLabel(question, 28), {287, 242});
    place(window, account::answerButton(text("backup_id_register_confirm_cancel", "キャンセル"), [this] { answer(0); }),
          {158, 88});
    place(window, account::answerButton(text("backup_id_register_confirm_ok", "OK"), [this] { answer(1); }), {414, 88});
    return true;
}

void BackupIdConfirmPopup::show(std::function<void(int)> callback) {
    // Stored before opening, so that no answer can come while there is nobody to hear it.
    callback_ = std::move(callback);
    open();
}

void BackupIdConfirmPopup::onBackKey() {
    // The back key counts as a cancel, so the caller gets an answer this way too.
    answer(0);
}

void BackupIdConfirmPopup::answer(int result) {
    // The callback is taken out of the member before it is called, so a second answer finds
    // nothing and the caller hears only one. The local copy also keeps it alive during the call.
    // If none was set, the popup just closes.
    if (auto callback = std::exchange(callback_, nullptr))
        callback(result);
    close();
}

bool BackupRegisterFinishPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 684}, skin::kPopup);
    place(window, bodyLabel(text("backup_id_register_popup_title", "設定完了"), 32), {285, 646});
    place(window, bodyLabel(text("backup_id_register_popup_desc"), 26), {285, 467});
    place(window, caution(text("backup_id_register_popup_backupkey_caution"), 22), {285, 256});
    // The button does no more than close; what comes next is up to the callback given to open.
    place(window, account::wideButton(text("common_ok", "OK"), [this] { close(); }), {301, 88});
    return true;
}

} // namespace bramfin
