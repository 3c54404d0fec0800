#pragma once

#include "engine/math/Vec2.h"

#include <string>
#include <utility>

namespace rill {

class FontAtlas;
class Texture2D;
struct TTFConfig;

/// Gives everyone who asks for the same font the same atlas, or null where the font cannot be made. The cache holds
/// no reference of its own: each getter hands the caller one, which goes back through `releaseFontAtlas`, and the
/// entry goes with the last. Main thread only.
namespace FontAtlasCache {

/// Sizes count as the same where they agree to two decimals.
FontAtlas* getFontAtlasTTF(const TTFConfig* config);
FontAtlas* getFontAtlasFNT(const std::string& fontFileName, const Vec2& imageOffset = Vec2::ZERO);
FontAtlas* getFontAtlasCharMap(const std::string& plistFile);
FontAtlas* getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
FontAtlas* getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);

/// Gives back one reference; false, and nothing released, for null or an atlas that is not in the cache.
bool releaseFontAtlas(FontAtlas* atlas);

} // namespace FontAtlasCache

/// Holds one reference to an atlas and gives it back through the cache, or for an atlas that the cache does not know,
/// by releasing it.
class HeldFontAtlas {
public:
    HeldFontAtlas() = default;
    /// Takes over a reference that the caller holds, such as the one a getter of the cache hands out.
    static HeldFontAtlas adopt(FontAtlas* atlas) {
        HeldFontAtlas held;
        held.atlas_ = atlas;
        return held;
    }
    HeldFontAtlas(const HeldFontAtlas& other);
    HeldFontAtlas(HeldFontAtlas&& other) noexcept : atlas_(std::exchange(other.atlas_, nullptr)) {}
    HeldFontAtlas& operator=(HeldFontAtlas other) noexcept {
        std::swap(atlas_, other.atlas_);
        return *this;
    }
    ~HeldFontAtlas() { reset(); }

    void reset();
    FontAtlas* get() const { return atlas_; }
    FontAtlas* operator->() const { return atlas_; }
    FontAtlas& operator*() const { return *atlas_; }
    explicit operator bool() const { return atlas_ != nullptr; }
    bool operator==(const HeldFontAtlas& other) const { return atlas_ == other.atlas_; }

private:
    FontAtlas* atlas_ = nullptr;
};

} // namespace rill
