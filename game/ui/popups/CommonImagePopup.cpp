/*
 * Builds a picture popup with either one OK button or two answers. Both initialisers have
 * `makeView` create the window and `menu_`, then place their buttons in that menu. With two
 * buttons, taps and the back key meet in `closeWith`, which answers and then closes.
 */
#include "game/ui/popups/CommonImagePopup.h"

namespace bramfin {
namespace {

constexpr int kWindowTag = 1234;

} // namespace

bool CommonImagePopup::initSingleButton(std::string_view title, std::string_view message, std::string_view image) {
    if (!PopupBaseLayer::init())
        return false;
    makeView(title, message, image);
    // Every language's captions fit their buttons at their own sizes.
    MenuItemFile* ok = greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("common_bonus_popup_ok", "OK"),
                                            32, {248, 49}, [this] { close(); });
    ok->setRepeatable(true); // A tap while the popup closes reaches it again, and closing twice does nothing.
    place(menu_, ok, {286, 88});
    return true;
}

bool CommonImagePopup::initTwoButton(std::string_view title, std::string_view message, std::string_view image,
                                     std::string_view first, std::string_view second, Answer answer) {
    if (!PopupBaseLayer::init())
        return false;
    answer_ = std::move(answer);
    const auto button = [this](std::string_view caption, float fontSize, bool isSecond) {
        return greenButtonAtOwnSize(skin::kSquareButton, {238, 98}, caption, fontSize, {120, 52},
                                    [this, isSecond] { closeWith(isSecond); });
    };
    // Must come before the buttons are placed, since it creates `menu_`.
    makeView(title, message, image);
    place(menu_, button(first, 28, false), {156, 88});
    place(menu_, button(second, 32, true), {414, 88});
    return true;
}

Node* CommonImagePopup::makeView(std::string_view title, std::string_view message, std::string_view image) {
    constexpr float kRoomForMessage = 128;
    // French needs it: 'Le niveau maximum est maintenant 120 !' is 572 wide at 28.
    Label* body = fit(bodyLabel(message, 28), 524);
    // A message 160 high gives an excess of 32: the window becomes 602 high and the message's
    // centre 270. Its bottom edge stays at 190, above the buttons, and the title and picture move
    // up with the top.
    const float excess = std::max(0.0f, body->getContentSize().height - kRoomForMessage);
    const float height = 570 + excess;

    Node* window = addWindow({572, height});
    window->setTag(kWindowTag);
    place(window, body, {286, 254 + excess / 2});
    place(window, bodyLabel(title, 32), {286, height - 36});
    place(window, sprite(image), {286, height - 162});
    // At the window's origin, so that button positions are window coordinates.
    menu_ = place(window, rill::Menu::create(), Vec2::ZERO);
    return window;
}

void CommonImagePopup::closeWith(bool second) {
    // Taken out before it is called, so a second tap or back key finds it empty and cannot answer
    // again. With the single OK button it is empty from the start, and the back key just closes.
    if (const Answer answer = std::exchange(answer_, {}))
        answer(second);
    close();
}

} // namespace bramfin
