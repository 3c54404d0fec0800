#pragma once

#include "engine/math/Vec2.h"

#include <memory>
#include <string>

namespace rill {

class FontAtlas;
class Texture2D;
struct TTFConfig;

/// Gives everyone who asks for the same font the same atlas, or null where the font cannot be made. The cache owns
/// nothing: an atlas goes with its last holder. Main thread only.
namespace FontAtlasCache {

/// Sizes count as the same where they agree to two decimals.
std::shared_ptr<FontAtlas> getFontAtlasTTF(const TTFConfig& config);
std::shared_ptr<FontAtlas> getFontAtlasFNT(const std::string& path, Vec2 imageOffset = {});
std::shared_ptr<FontAtlas> getFontAtlasCharMap(const std::string& plistFile);
std::shared_ptr<FontAtlas> getFontAtlasCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                               int firstChar);
std::shared_ptr<FontAtlas> getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar);

} // namespace FontAtlasCache
} // namespace rill
