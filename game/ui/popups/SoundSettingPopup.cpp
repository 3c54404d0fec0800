/*
 * Shows one switch for music and one for effects, set from the saved settings. A flip goes to
 * `switchMusic` or `switchEffects`, which saves the setting and returns whether the save worked.
 */
#include "game/ui/popups/SoundSettingPopup.h"

#include "game/data/system/SystemData.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/SettingToggleButton.h"

namespace bramfin {

namespace {

// Lays out one row around the height `y`: at 370 the switch stands at 371 and the underline at
// 317.
void addRow(Node* window, float y, std::string_view name, bool on, SettingToggleButton::OnSwitch onSwitch) {
    place(window, bodyLabel(name, 32), {85, y}, anchor::kLeft);
    // A switch whose picture cannot be read is left out, and its setting stays as it is.
    if (auto* toggle = SettingToggleButton::create(std::move(onSwitch)))
        place(window, toggle, {438, y + 1})->setOn(on);
    place(window, sprite("images/home_menu_setting_popup_underline.png"), {286, y - 53});
}

/// A switch that could not be saved stays as it was.
bool switchMusic(bool on) {
    // The save comes before the sound manager is told, so a failed save does not leave the music
    // at odds with the stored setting.
    if (!SystemData().setBgmEnable(on))
        return false;
    SoundManager::getInstance()->onBGMSettingChanged(on);
    return true;
}

bool switchEffects(bool on) {
    return SystemData().setSeEnable(on);
}

} // namespace

bool SoundSettingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const SystemData saved;
    Node* window = addWindow({572, 534}, skin::kAlert, getVisibleArea().visibleCenter);
    place(window, bodyLabel(text("system_settings_sound_title", "サウンド"), 32), {286, 496});
    // Only a stored 1 counts as on; with any other value the switch starts as off.
    addRow(window, 370, text("system_settings_sound_bgm", "BGM設定"), saved.getBgmEnable() == 1, switchMusic);
    addRow(window, 246, text("system_settings_sound_se", "SE設定"), saved.getSeEnable() == 1, switchEffects);
    place(window,
          greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("common_ok", "OK"), 32, {248, 49},
                               [this] { close(); }),
          {286, 88});
    return true;
}

} // namespace bramfin
