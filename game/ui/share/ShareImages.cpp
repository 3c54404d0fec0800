/*
 * Composes the pictures that are made for sharing, by placing a logo, a rights notice and other
 * sprites at fixed points over a background. In the retirement picture, what is meant for sharing
 * alone hangs from one layer, shareOnly_, so forPopupMode can hide it in a single step. That layer
 * exists only once initWithFile has succeeded, so forPopupMode must come after it.
 */
#include "game/ui/share/ShareImages.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/Layer.h"
#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/base/TextTags.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {

// Walks the node and all its descendants, hidden ones too. The setting belongs to the texture, not
// the sprite, so it also affects other sprites that draw from the same texture.
void smoothTextures(Node* node) {
    if (const auto* picture = dynamic_cast<Sprite*>(node); picture && picture->getTexture())
        picture->getTexture()->setAntiAliasTexParameters();
    for (Node* child : node->getChildren())
        smoothTextures(child);
}

} // namespace

Sprite* shareLogo() {
    return sprite(DataUtil::getLocalizedImagePath("images/illust_logo_share"));
}

Sprite* shareRightsNotice() {
    return sprite(LanguageUtils::getLanguageType() == Language::French ? "images/share_bramfin_copyright_fr.png"
                                                                       : "images/share_bramfin_copyright.png");
}

bool BramfinShareImage::init() {
    if (!initWithFile("images/share_bramfin_bg.png"))
        return false;
    place(this, shareLogo(), {770, 433});
    place(this, sprite("images/share_bramfin_outline.png"), {482, 247});
    BramfinBase* fish = BramfinBase::createCurrent();
    if (!fish) // Without its fish the picture is not worth sharing.
        return false;
    place(this, fish, {482, 247});
    // Held on its frame rather than paused: a pause would end as soon as the picture entered a scene.
    fish->pauseSection();
    fish->setFlipX(true);
    fish->removeShadow();
    place(this, shareRightsNotice(), {615, 16});
    return true;
}

bool RandomEventRetireShareImageBase::initWithFile(std::string_view file) {
    if (!Sprite::initWithFile(file))
        return false;
    const std::string cry =
        replaceTollopNameTag(text("sudden_death_name", "[[tollop_name]]ーーーーー！！"), B::getInstance()->getName());
    constexpr int kOnTop = 100;
    // The high order keeps this layer above whatever a subclass later adds to the picture at a
    // lower one.
    shareOnly_ = place(this, rill::Layer::create(), {}, kOnTop);
    place(shareOnly_, shareLogo(), {779, 439}, kOnTop);
    place(shareOnly_, shareRightsNotice(), {614, 16}, kOnTop);
    place(shareOnly_, sprite("images/illust_event_failure_cutin.png"), {95, 105}, kOnTop);
    Label* caption = place(shareOnly_, bodyLabel(cry, 15, palette::kWhite), {115, 188}, kOnTop);
    caption->setTextColor(rill::Color4B(palette::kBrown));
    caption->setRotation(25);
    // Small text drawn at a slant is smoothed, letter by letter.
    for (int index = 0; index < caption->getStringLength(); ++index) {
        // An index may have no letter sprite, so each is tested before its texture is touched.
        if (Sprite* letter = caption->getLetter(index); letter && letter->getTexture())
            letter->getTexture()->setAntiAliasTexParameters();
    }
    return true;
}

// Call it after a subclass has added its own sprites: those added later are not reached by the
// smoothing.
void RandomEventRetireShareImageBase::forPopupMode() {
    shareOnly_->setVisible(false);
    smoothTextures(this);
}

} // namespace bramfin
