#include "engine/text/FontAtlasCache.h"

#include "engine/core/StringUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontCharMap.h"
#include "engine/text/FontFNT.h"
#include "engine/text/FontFreeType.h"

#include <unordered_map>

namespace rill {

namespace FontAtlasCache {
namespace {

using StringUtils::format;

std::unordered_map<std::string, FontAtlas*>& atlasMap() {
    // Freed with the program; the atlases are their holders'.
    static auto* map = [] {
        auto* made = new std::unordered_map<std::string, FontAtlas*>();
        made->max_load_factor(1.0f);
        return made;
    }();
    return *map;
}

// Paths are kept whole in the keys: cut short, two long paths that differ only at the end would share an atlas.
FontAtlas* findOrMake(const std::string& key, const auto& makeFont) {
    auto& atlases = atlasMap();
    if (const auto found = atlases.find(key); found != atlases.end()) {
        found->second->retain();
        return found->second;
    }
    // A TrueType font hands its creation reference to its atlas; the other fonts are autoreleased.
    Font* font = makeFont();
    FontAtlas* atlas = font ? font->createFontAtlas() : nullptr;
    if (atlas)
        atlases.emplace(key, atlas);
    return atlas;
}

} // namespace

FontAtlas* getFontAtlasTTF(const TTFConfig* config) {
    // With an outline there is no distance field.
    const bool useDistanceField = config->distanceFieldEnabled && config->outlineSize <= 0;
    const std::string style =
        format("%s%.2f %d ", useDistanceField ? "df " : "", config->fontSize, config->outlineSize);
    return findOrMake(style + config->fontFilePath, [&] {
        return FontFreeType::create(config->fontFilePath, config->fontSize, config->glyphs, config->customGlyphs,
                                    useDistanceField, config->outlineSize);
    });
}

FontAtlas* getFontAtlasFNT(const std::string& fontFileName, const Vec2& imageOffset) {
    return findOrMake(format("%.2f %.2f ", imageOffset.x, imageOffset.y) + fontFileName,
                      [&] { return FontFNT::create(fontFileName, imageOffset); });
}

FontAtlas* getFontAtlasCharMap(const std::string& plistFile) {
    return findOrMake(plistFile, [&] { return FontCharMap::create(plistFile); });
}

FontAtlas* getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
    // Without a texture there is nothing to cut the characters from.
    if (!texture)
        return nullptr;
    return findOrMake(format("name:%u_%d_%d_%d", texture->getName(), itemWidth, itemHeight, startCharMap),
                      [&] { return FontCharMap::create(texture, itemWidth, itemHeight, startCharMap); });
}

FontAtlas* getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    return findOrMake(format("%d %d %d ", itemWidth, itemHeight, startCharMap) + charMapFile,
                      [&] { return FontCharMap::create(charMapFile, itemWidth, itemHeight, startCharMap); });
}

bool releaseFontAtlas(FontAtlas* atlas) {
    if (!atlas)
        return false;
    auto& atlases = atlasMap();
    for (auto entry = atlases.begin(); entry != atlases.end(); ++entry) {
        if (entry->second != atlas)
            continue;
        if (atlas->getReferenceCount() == 1)
            atlases.erase(entry);
        atlas->release();
        return true;
    }
    return false;
}

} // namespace FontAtlasCache

HeldFontAtlas::HeldFontAtlas(const HeldFontAtlas& other) : atlas_(other.atlas_) {
    if (atlas_)
        atlas_->retain();
}

void HeldFontAtlas::reset() {
    if (FontAtlas* atlas = std::exchange(atlas_, nullptr); atlas && !FontAtlasCache::releaseFontAtlas(atlas))
        atlas->release();
}

} // namespace rill
