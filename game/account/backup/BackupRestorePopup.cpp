/*
 * Asks for the ID and key of a backup made on another device and downloads it. The fields' text is
 * copied into members as editing ends, and OK then leads through a warning, a check for empty
 * input and the delayed request. After a download BackupRestoreManager takes over the remaining
 * steps. The OK button stays spent after a tap, so the paths that return to this form have to
 * rearm it, including the manager's failures, which arrive as a notification.
 */
#include "game/account/backup/BackupRestorePopup.h"

#include "game/account/AccountLayout.h"
#include "game/account/backup/BackupRestoreManager.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/BackupManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

/// Each try waits this much longer than the last.
constexpr float kSecondsPerTry = 0.8f;

/// The other device shows the key in four groups, and the player may well copy the blanks, which are dropped.
constexpr int kKeyLengthAsShown = 19;

// Both fields share one delegate, which tells them apart by these tags.
constexpr int kIdTag = 100;
constexpr int kKeyTag = 101;

std::string wrongIdText() {
    return text("backup_restore_failed_popup_body_id_error",
                "入力したIDが間違っています。\n他の端末で発行した ID を\n再度ご確認ください。");
}

MenuItemFile* squareButton(Label* caption, Vec2 captionPosition, const OnTap& onTap) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, onTap);
    place(button, LabelUtil::addOutlineBehind(caption), captionPosition);
    return button;
}

Label* buttonCaption(std::string_view words) {
    return outlinedLabel(words, 28, palette::kGreenOutline);
}

// Places a caption with its field below it. The tag matters as much as the delegate, since text
// from a field without the ID's tag is taken for the key.
rill::ui::EditBox* addEntry(Node* window, std::string_view caption, float captionY, float fieldY,
                            rill::ui::EditBoxDelegate* delegate, int tag) {
    place(window, bodyLabel(caption, 28), {62, captionY}, anchor::kLeft);
    auto* field = account::addCodeField(window, "images/signup_takeover_input.png", {450, 88}, {287, fieldY});
    field->setTag(tag);
    field->setDelegate(delegate);
    return field;
}

} // namespace

bool BackupRestorePopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string request = text("backup_restore_id_popup_desc", "他の端末で発行した ID を\n入力してください。");
    Node* window = addWindow({574, 868}, skin::kAlert, {426, 572});
    place(window, bodyLabel(text("backup_restore_id_popup_title", "データの引き継ぎ"), 32), {290, 830});
    place(window, bodyLabel(request, 26), {286, 719});
    idEditBox_ = addEntry(window, text("backup_restore_id_popup_user_id", "バックアップID"), 635, 565, this, kIdTag);
    idEditBox_->setInputFlag(rill::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    keyEditBox_ =
        addEntry(window, text("backup_restore_id_popup_backup_key", "バックアップキー"), 479, 407, this, kKeyTag);
    // Has to follow addEntry, which leaves the limit at 16. Sixteen characters and three blanks
    // make 19; with the lower limit, a key entered as shown would lose its last three characters.
    keyEditBox_->setMaxLength(kKeyLengthAsShown);
    Label* caution = bodyLabel(text("backup_restore_id_popup_caution",
                                    "※データの引き継ぎが終わると、\n旧端末で続きから遊ぶことはできなくなり、\n"
                                    "他の端末へデータの引き継ぎをすることも\n3日間はできなくなります。"),
                               22);
    caution->setAdditionalKerning(-1.1f);
    place(window, caution, {286, 259});

    Label* cancel = buttonCaption(text("common_no", "キャンセル"));
    place(window, squareButton(cancel, {120, 52}, [this] { close(); }), {159, 91});

    // A caption of two lines sits a little higher, with its lines closer.
    Label* caption = buttonCaption(text("backup_restore_id_popup_ok", "データを\n引き継ぐ"));
    caption->setDimensions(206, 86);
    caption->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    // The count depends on the language and on the width set above, so it can only be asked for
    // after the text has been given its dimensions.
    const bool hasTwoLines = caption->getStringNumLines() >= 2;
    if (hasTwoLines)
        caption->setLineHeight(34);
    okButton_ =
        place(window, squareButton(caption, {120, hasTwoLines ? 58.0f : 53.0f}, [this] { showConfirm(); }), {415, 91});
    // The manager knows nothing of this popup, so its errors come this way and make the button
    // usable again.
    listen(this, notif::kRestoreDataError, [this] { rearmOk(); });
    return true;
}

// Warns the player before anything is sent. The second button is OK and goes on to the check; a
// different answer only rearms the button. The callback's reference keeps this popup alive until
// then.
void BackupRestorePopup::showConfirm() {
    const auto onAnswer = [self = RefPtr(this)](AlertView::Button pressed) {
        if (pressed == AlertView::Button::Second)
            self->validate();
        else
            self->rearmOk();
    };
    AlertView::create()->showWithButtons(text("backup_restore_caution_popup_title", "引き継ぎの注意"),
                                         text("backup_restore_caution_popup_body",
                                              "異なるOSへ引き継ぎする場合、\n所持している全てのダイヤ、\n"
                                              "引換券は引き継ぐことができません。\n引き継ぎを行う前に\n"
                                              "アイテムなどへの交換を推奨します。\n※同じOSの場合はダイヤ、\n"
                                              "引換券を引き継ぐことが出来ます。"),
                                         text("common_cancel", "キャンセル"), text("common_ok", "OK"), onAnswer);
}

// The only place where the two members are filled, so the request uses the text as it stood when
// editing last ended. The ID is kept as typed.
void BackupRestorePopup::editBoxEditingDidEnd(rill::ui::EditBox* editBox) {
    if (editBox->getTag() == kIdTag) {
        backupId_ = editBox->getText();
    } else {
        backupKey_ = editBox->getText();
        // "ABCD EFGH JKLM NPQR" becomes "ABCDEFGHJKLMNPQR", so a key works with or without its
        // blanks.
        std::erase(backupKey_, ' ');
    }
}

// Only empty input is caught here, and a key made up of blanks counts as empty. Whether the pair
// is right shows in the answer to the download.
void BackupRestorePopup::validate() {
    if (backupId_.empty() || backupKey_.empty())
        return AlertView::create()->showWithCallback(text("common_error_title", "エラー"), wrongIdText(),
                                                     [self = RefPtr(this)] { self->rearmOk(); });
    requestRestore();
}

void BackupRestorePopup::requestRestore() {
    // Unlike the other errors, a missing connection closes the popup once it is acknowledged, so
    // there is no button to rearm.
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError([self = RefPtr(this)] { self->close(); });

    // The count before the increase sets the delay: the first try goes out after 0 seconds, the
    // second after 0.8 and the third after 1.6. Tries without a connection are not counted.
    const int earlierTries = requestCount_++;
    HudLayer::show();
    scheduleOnce(
        [this](float) {
            // The request may outlast the popup's time on screen, so the callback holds a
            // reference to it.
            BackupManager::getInstance()->loadBackupData(
                backupId_, backupKey_,
                [self = RefPtr(this)](bool ok, const std::string& errorCode) { self->onDownloaded(ok, errorCode); });
        },
        kSecondsPerTry * static_cast<float>(earlierTries), "request");
}

void BackupRestorePopup::onDownloaded(bool ok, const std::string& errorCode) {
    // Comes first, as both outcomes put something else on the screen: the manager's overlay or an
    // alert.
    HudLayer::hide();
    if (ok)
        return BackupRestoreManager::getInstance()->resumeRestore();
    rearmOk();
    const std::string title = text("backup_restore_failed_popup_title", "引き継ぎ失敗");
    const auto rearm = [self = RefPtr(this)] { self->rearmOk(); };
    // A wrong key and an unknown ID get the same text as an empty field.
    if (errorCode == error::kWrongBackupKey || errorCode == error::kUnknownBackupId)
        AlertView::create()->showWithCallback(title, wrongIdText(), rearm);
    else if (errorCode == error::kRestoreTooSoon)
        AlertView::create()->showWithCallback(
            title,
            text("backup_limitation_error",
                 "バックアップデータの\n復元を行うには\n前回の復元から\n3日以上経過する必要があります"),
            rearm);
    else
        APIUtils::showErrorMessage(title, errorCode, rearm);
}

void BackupRestorePopup::rearmOk() {
    okButton_->resetActivated();
}

// Closes the restore by asking the player to restart the app. It adds no button of its own, unlike
// the other popups here.
bool BackupRestoreFinishPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string message = text("backup_restore_finish_popup_body",
                                     "ゲームデータの引き継ぎが\n完了しました。\nアプリを再起動してください。");
    Node* window = addWindow({574, 424}, skin::kAlert, getVisibleArea().visibleCenter);
    place(window, bodyLabel(text("backup_restore_finish_popup_title", "引き継ぎ完了"), 32), {286, 386});
    place(window, bodyLabel(message, 28), {286, 197});
    return true;
}

} // namespace bramfin
