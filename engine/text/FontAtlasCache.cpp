#include "engine/text/FontAtlasCache.h"

#include "engine/core/StringUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/FontCharMap.h"
#include "engine/text/FontFNT.h"
#include "engine/text/FontFreeType.h"

#include <unordered_map>

namespace rill::FontAtlasCache {
namespace {

using StringUtils::format;

// Each holder shares in its atlas, so an entry can never outlive the atlas however the holder lets go of it.
std::unordered_map<std::string, std::weak_ptr<FontAtlas>> atlases;

// Paths are kept whole in the keys: cut short, two long paths that differ only at the end would share an atlas.
std::shared_ptr<FontAtlas> findOrMake(const std::string& key, const auto& makeFont) {
    if (const auto found = atlases.find(key); found != atlases.end()) {
        if (std::shared_ptr<FontAtlas> atlas = found->second.lock())
            return atlas;
    }
    std::erase_if(atlases, [](const auto& entry) { return entry.second.expired(); });
    const RefPtr<Font> font = makeFont();
    std::shared_ptr<FontAtlas> atlas = font ? font->createFontAtlas() : nullptr;
    if (atlas)
        atlases[key] = atlas;
    return atlas;
}

} // namespace

std::shared_ptr<FontAtlas> getFontAtlasTTF(const TTFConfig& config) {
    const std::string style =
        format("%s%.2f %d ", config.usesDistanceField() ? "df " : "", config.fontSize, config.outlineSize);
    return findOrMake(style + config.fontFilePath, [&] { return FontFreeType::create(config); });
}

std::shared_ptr<FontAtlas> getFontAtlasFNT(const std::string& path, Vec2 imageOffset) {
    return findOrMake(format("%.2f %.2f ", imageOffset.x, imageOffset.y) + path,
                      [&] { return FontFNT::create(path, imageOffset); });
}

std::shared_ptr<FontAtlas> getFontAtlasCharMap(const std::string& plistFile) {
    return findOrMake(plistFile, [&] { return FontCharMap::create(plistFile); });
}

std::shared_ptr<FontAtlas> getFontAtlasCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                               int firstChar) {
    return findOrMake(format("%d %d %d ", itemWidth, itemHeight, firstChar) + imageFile,
                      [&] { return FontCharMap::create(imageFile, itemWidth, itemHeight, firstChar); });
}

std::shared_ptr<FontAtlas> getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar) {
    // Without a texture there is nothing to cut the characters from.
    if (!texture)
        return nullptr;
    return findOrMake(format("name:%u_%d_%d_%d", texture->getName(), itemWidth, itemHeight, firstChar),
                      [&] { return FontCharMap::create(texture, itemWidth, itemHeight, firstChar); });
}

} // namespace rill::FontAtlasCache
