/*
 * Announces a gain with an icon, a message and an OK button that come in one after another. `init`
 * builds all three and puts them out of sight, and `didShownAlert` plays their entrances once the
 * window has opened.
 */
#include "game/ui/popups/VPGetPopup.h"

#include "game/base/NumberUtil.h"
#include "game/ui/effects/Entrances.h"

namespace bramfin {
namespace {

constexpr int kWindowTag = 1234;

} // namespace

bool VPGetPopup::initWithValues(std::uint64_t power) {
    // Only the texts are made here; the window is built by the `init` that takes a title and a
    // message.
    return init(text("competition_result_popup_title", "結果"),
                format(text("training_scene_result_vp", "VPが%sあがった！"), NumberUtil::formatWithUnit(power)));
}

bool VPGetPopup::init(std::string_view title, std::string_view message) {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 584});
    window->setTag(kWindowTag);
    place(window, bodyLabel(title, 32), {286, 545});
    place(window, sprite("images/common_alert_reward_base.png"), {286, 327});
    icon_ = place(window, sprite("images/common_icon_l_cp.png"), {286, 367});
    message_ = place(window, boxed(bodyLabel(message, 30), {378, 90}), {286, 254});
    // Every language's OK fits at its own size.
    okButton_ = place(window,
                      greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("common_bonus_popup_ok", "OK"),
                                           32, {248, 49}, [this] { close(); }),
                      {286, 88});
    okButton_->setDisabledImage(panel(skin::kLargeButton, kLargeButtonSize));
    okButton_->getDisabledImage()->setLocalZOrder(-1); // Behind the caption.
    // Put away now, or both would be seen during the opening, before their entrances.
    shrinkAway(icon_);
    shrinkAway(message_);
    cascadeOpacity(okButton_);
    okButton_->setOpacity(0);
    okButton_->setVisible(false);
    return true;
}

void VPGetPopup::didShownAlert() {
    icon_->runAction(jumpIn(10));
    // The icon starts at once, the message half a second later and the button after one second, so
    // OK comes last.
    run(message_, delay(0.5f), popIn(0.5f));
    after(okButton_, 1, [this] {
        okButton_->setEnabled(true);
        fadeButtonIn(okButton_);
    });
}

} // namespace bramfin
