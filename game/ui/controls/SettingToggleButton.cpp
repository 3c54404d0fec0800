/*
 * Draws a two-state switch as one picture with a caption, and asks its callback before a tap
 * changes the state. `setOn` does the showing, both at the start and after a tap.
 */
#include "game/ui/controls/SettingToggleButton.h"

#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {

const char* pictureFor(bool on) {
    return on ? "images/home_menu_setting_popup_btn_on.png" : "images/home_menu_setting_popup_btn_off.png";
}

} // namespace

bool SettingToggleButton::init(OnSwitch onSwitch) {
    if (!initWithFile(pictureFor(true)))
        return false;
    onSwitch_ = std::move(onSwitch);
    setOn(true);
    return true;
}

void SettingToggleButton::setOn(bool on) {
    on_ = on;
    setTexture(pictureFor(on));
    // Without this the old caption would stay under the new one. It drops any other child of the
    // switch too.
    removeAllChildren();
    Label* state = on ? outlinedLabel(text("system_settings_on", "ON"), 26, {20, 110, 144}, 4)
                      : outlinedLabel(text("system_settings_off", "OFF"), 26, {91, 91, 91}, 4);
    stateLabel_ = place(this, LabelUtil::addOutlineBehind(state), {67, 32});
}

void SettingToggleButton::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // Must come before the base's handler, which clears the pressed state. The callback is called
    // unchecked, so it must not be empty.
    if (isPressed() && onSwitch_(!on_))
        setOn(!on_);
    TouchableSprite::onTouchEnded(touch, event);
}

} // namespace bramfin
