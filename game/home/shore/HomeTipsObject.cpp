#include "game/home/shore/HomeTipsObject.h"

#include "game/base/Text.h"
#include "game/data/pond/TipsManager.h"
#include "game/home/menu/Fittings.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/CommonImagePopup.h"

namespace bramfin {

bool HomeTipsObject::init() {
    if (!initWithFile("images/illust_home_upper_item_messageboard.png"))
        return false;
    refreshIcon();
    return true;
}

void HomeTipsObject::refreshIcon() {
    showNewsMark(this, {119, 128}, TipsManager::hasNewTip());
}

void HomeTipsObject::onTapped() {
    if (!isTouchEnabled())
        return;
    SoundManager::playSelectSE();
    showTips();
}

// The tips' rule is the data's; the popup that shows one is the board's own.
void HomeTipsObject::showTips() {
    CommonImagePopup::create(text("tip_popup_title", "いけすの立て札"), TipsManager::chooseTip(),
                             "images/common_alert_icon_hint.png")
        ->open([this] { refreshIcon(); });
}

} // namespace bramfin
