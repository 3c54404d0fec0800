#include "game/home/shore/HomeTipsObject.h"

#include "game/base/Text.h"
#include "game/data/pond/TipsManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/popups/CommonImagePopup.h"

namespace bramfin {

namespace {

constexpr std::string_view kIcon = "icon";

} // namespace

bool HomeTipsObject::init() {
    if (!initWithFile("images/illust_home_upper_item_messageboard.png"))
        return false;
    refreshIcon();
    return true;
}

void HomeTipsObject::refreshIcon() {
    if (TipsManager::hasNewTip())
        place(this, sprite("images/home_item_notification.png"), {119, 128})->setName(kIcon);
}

void HomeTipsObject::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    if (isPressed() && HomeObject::isTouchEnabled()) {
        SoundManager::playSelectSE();
        touched();
    }
    TouchableSprite::onTouchEnded(touch, event);
}

void HomeTipsObject::touched() {
    TipsManager::showTips([this] {
        if (Node* icon = getChildByName(kIcon))
            icon->removeFromParent();
        refreshIcon();
    });
}

// The tips' popup is built here, with the other screens, rather than beside their data.
void TipsManager::showTips(std::function<void()> onClose) {
    const std::string title = text("tip_popup_title", "いけすの立て札");
    const std::string message = chooseTip();
    // Posted to the popup layer, then opened there with the completion.
    if (CommonImagePopup* popup = CommonImagePopup::create(title, message, "images/common_alert_icon_hint.png"))
        popup->open(std::move(onClose));
}

} // namespace bramfin
