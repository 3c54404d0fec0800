/*
 * Sets the player's gauge beside a photo button that posts a screenshot with the stored text.
 */
#include "game/ui/gauges/CommonStatusHeader.h"

#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {

bool CommonStatusHeader::init() {
    if (!Layer::init())
        return false;
    shareText_ = ShareTextManager::getInstance()->getScreenshotText();
    place(this, PlayerGageBase::createHeaderGage(), {248, 1072});
    auto* photo = MenuItemFile::create("images/common_header_btn_photo.png", [this] {
        // The text is read at the press, so words set after init are the ones posted.
        SNSManager::getInstance()->postScreenShot(shareText_, "screen_shot");
    });
    place(this, repeatable(photo), {434, 1066})->setSoundEnabled(false);
    return true;
}

} // namespace bramfin
