#pragma once

#include "game/services/sound/SoundManager.h"
#include "game/services/web/BannerManager.h"
#include "game/ui/controls/TouchableSprite.h"
#include "game/ui/popups/ErrorPopups.h"

namespace bramfin {

/// The news at the foot of the start screen. A tap opens its link in the browser.
class BannerSprite : public TouchableSprite {
public:
    /// Null without a texture.
    static BannerSprite* create(rill::Texture2D* texture) { return rill::make<BannerSprite>(texture); }
    using TouchableSprite::init;
    bool init(rill::Texture2D* texture) { return texture && initWithTexture(texture); }

    void onTouchEnded(rill::Touch* touch, rill::Event* event) override {
        if (isPressed()) {
            SoundManager::playSelectSE();
            const std::string& link = BannerManager::getInstance()->getLinkUrl();
            if (!BannerManager::openUrl(link))
                BrowserUtils::showCannotOpen(link);
        }
        TouchableSprite::onTouchEnded(touch, event);
    }
};

} // namespace bramfin
