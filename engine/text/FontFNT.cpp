/*
 * Makes a font out of a ".fnt" descriptor and the one image that the descriptor names.
 * Initialization fetches both and keeps the descriptor; the atlas is later filled from it, one
 * letter definition for each usable character, and gets the image as its texture. Descriptors are
 * shared by path through a cache for the whole process, while kerning is read straight from the
 * font's own descriptor. Initialization must have succeeded before the atlas or kerning is asked
 * for, since both use the descriptor unchecked.
 */
#include "engine/text/FontFNT.h"

#include "engine/director/Director.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontAtlas.h"

#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>

namespace rill {
namespace {

// Made at the first load. Each entry holds a reference, so a descriptor stays alive between fonts
// until the purge.
std::unique_ptr<std::unordered_map<std::string, RefPtr<BMFontConfiguration>>> configurations;

BMFontConfiguration* loadFntConfiguration(const std::string& path) {
    if (!configurations)
        configurations = std::make_unique<std::unordered_map<std::string, RefPtr<BMFontConfiguration>>>();
    if (const auto cached = configurations->find(path); cached != configurations->end())
        return cached->second;
    BMFontConfiguration* configuration = BMFontConfiguration::create(path);
    // A failed read is not stored, so the next request for the same path tries again.
    if (configuration)
        (*configurations)[path] = configuration;
    return configuration;
}

Texture2D* loadPage(const BMFontConfiguration& configuration) {
    return Director::getInstance()->getTextureCache()->addImage(configuration.atlasName);
}

} // namespace

// Fonts already initialized hold their own reference and keep working; the next font of the same
// path reads the file anew.
void FontFNT::purgeCachedData() {
    configurations.reset();
}

FontFNT::~FontFNT() = default;

bool FontFNT::init(const std::string& path, Vec2 imageOffset) {
    BMFontConfiguration* configuration = loadFntConfiguration(path);
    if (!configuration || !loadPage(*configuration))
        return false;
    // Nothing is stored until both descriptor and image have loaded, so a failure leaves the
    // members as they were.
    configuration_ = configuration;
    imageOffset_ = imageOffset / Director::getInstance()->getContentScaleFactor();
    fontSize_ = static_cast<float>(configuration->fontSize);
    return true;
}

FontAtlas* FontFNT::createFontAtlas() {
    const BMFontConfiguration& configuration = *configuration_;
    if (!configuration.fontDefDictionary || !configuration.characterSet || configuration.characterSet->empty() ||
        configuration.commonHeight == 0)
        return nullptr;

    auto* atlas = new (std::nothrow) FontAtlas(*this);
    if (!atlas)
        return nullptr;
    const auto drawnAt = static_cast<float>(configuration.fontSize);
    // Equal sizes, as `init` leaves them, give exactly 1, which also keeps a descriptor size of 0
    // from ending in 0 / 0.
    const float factor =
        std::abs(fontSize_ - drawnAt) < std::numeric_limits<float>::epsilon() ? 1 : fontSize_ / drawnAt;
    atlas->setLineHeight(static_cast<float>(configuration.commonHeight) * factor);
    const float scale = Director::getInstance()->getContentScaleFactor();
    for (const BMFontDefHashElement* element = configuration.fontDefDictionary; element;
         element = static_cast<const BMFontDefHashElement*>(element->hh.next)) {
        const BMFontDef& character = element->fontDef;
        // Cut to 16 bits, a character beyond them would take the place of another one, 0x10041 that of "A".
        if (character.charID > std::numeric_limits<char16_t>::max())
            continue;
        // From pixels to points: at a content scale of 2, a glyph 64 pixels into the page lies at
        // 32. `imageOffset_` is already in points, so it is added after the division.
        const Rect rect(character.rect.origin / scale, character.rect.size / scale);
        atlas->addLetterDefinition(static_cast<char16_t>(character.charID),
                                   {.U = rect.origin.x + imageOffset_.x,
                                    .V = rect.origin.y + imageOffset_.y,
                                    .width = rect.size.width,
                                    .height = rect.size.height,
                                    .offsetX = static_cast<float>(character.xOffset),
                                    .offsetY = static_cast<float>(character.yOffset),
                                    .validDefinition = true,
                                    .xAdvance = character.xAdvance});
    }
    Texture2D* page = loadPage(configuration);
    if (!page) {
        // Nobody else holds the new atlas yet, so its creation reference is dropped here.
        atlas->release();
        return nullptr;
    }
    atlas->addTexture(page, 0);
    return atlas;
}

int* FontFNT::getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const {
    return kerningArray(text, letterCount, [this](char16_t first, char16_t second) {
        return getHorizontalKerningForChars(first, second);
    });
}

int FontFNT::getHorizontalKerningForChars(char16_t first, char16_t second) const {
    return configuration_->kerningFor(first, second);
}

int FontFNT::getOriginalFontSize() const {
    return configuration_->fontSize;
}

} // namespace rill
