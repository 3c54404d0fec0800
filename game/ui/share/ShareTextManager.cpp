/*
 * Joins the sentence found under a key, with the current fish's name filled in, to the hashtag and
 * the share address, with a space between each.
 */
#include "game/ui/share/ShareTextManager.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/services/web/WebAddress.h"

namespace bramfin {

ShareTextManager* ShareTextManager::getInstance() {
    static ShareTextManager* const instance = new ShareTextManager;
    return instance;
}

std::string ShareTextManager::build(std::string_view key) {
    return format("%s %s %s", replaceTollopNameTag(text(key), B::getInstance()->getName()), text("sns_text_hashtag"),
                  WebAddress::getShareUrl());
}

} // namespace bramfin
