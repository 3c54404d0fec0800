#include "game/ui/share/ShareTextManager.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/services/web/WebAddress.h"

namespace bramfin::ShareTextManager {

// The link is the front page, which the services serve; they have no short share address to stand in for it.
std::string getText(std::string_view key) {
    return format("%s %s %s", replaceTollopNameTag(text(key), B::getInstance()->getName()), text("sns_text_hashtag"),
                  WebAddress::getProductPageUrl());
}

} // namespace bramfin::ShareTextManager
