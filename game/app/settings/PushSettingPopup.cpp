#include "game/app/settings/PushSettingPopup.h"

#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/services/LocalNotificationManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/SettingToggleButton.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {
namespace {

/// Says whether the save now holds that state, which is then the one to show.
bool switchReminders(bool on) {
    // Off is always taken: the desktop keeps a reminder's timer even while it has no way to show the reminder.
    if (on && !LocalNotificationManager::isAllowedByOS()) {
        AlertView::create()->show(
            text("common_error_title", "エラー"),
            text("push_how_to_enable_desc", "OSの「設定」からこのアプリのプッシュ通知を許可してください"));
        return false;
    }
    // After a refusal the OS is asked again, and the switch is stored as well: otherwise it would show a state that
    // the save does not hold, and the next opening would show the other one.
    if (SystemData().getPushPermissionStatus() == SystemData::kPushRefused)
        LocalNotificationManager::registerSettings();
    LocalNotificationManager::setPushEnabled(on);
    return LocalNotificationManager::isPushEnabled() == on;
}

} // namespace

bool PushSettingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string title = text("system_settings_notification_push", "PUSH通知");
    Node* window = addWindow({572, 420});
    place(window, bodyLabel(title, 32), {286, 382});
    // From its left end, so that a longer translation grows into the window rather than out of it: Spanish
    // "Recordatorios" is 216 wide, and centred at 70 would begin 38 outside the window.
    place(window, bodyLabel(title, 30), {70, 246}, anchor::kLeft);
    switch_ = place(window, SettingToggleButton::create(switchReminders), {443, 247});
    switch_->setOn(LocalNotificationManager::isPushEnabled());
    place(window, sprite("images/home_menu_setting_popup_underline.png"), {286, 193});
    auto* ok = MenuItemFile::createScale9(skin::kLargeButton, kLargeButtonSize, [this] { close(); });
    place(ok, LabelUtil::addOutlineBehind(outlinedLabel(text("common_ok", "OK"), 32, palette::kGreenOutline)),
          {248, 49});
    place(window, ok, {286, 88});
    return true;
}

} // namespace bramfin
