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

std::unordered_map<std::string, std::weak_ptr<FontAtlas>> atlases;

std::shared_ptr<FontAtlas> findOrMake(const std::string& key, const auto& makeFont) {
    if (std::shared_ptr<FontAtlas> atlas = atlases[key].lock())
        return atlas;
    std::erase_if(atlases, [](const auto& entry) { return entry.second.expired(); });
    const RefPtr<Font> font = makeFont();
    std::shared_ptr<FontAtlas> atlas = font ? font->createFontAtlas() : nullptr;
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
    if (!texture)
        return nullptr;
    return findOrMake(format("name:%u_%d_%d_%d", texture->getName(), itemWidth, itemHeight, firstChar),
                      [&] { return FontCharMap::create(texture, itemWidth, itemHeight, firstChar); });
}

} // namespace rill::FontAtlasCache
