#pragma once

#include "engine/math/Vec2.h"
#include "engine/text/Font.h"

#include <string>

namespace rill {

struct BMFontConfiguration;

/// A bitmap font: a page of ready-drawn glyphs and a ".fnt" file that describes it.
class FontFNT final : public Font {
public:
    /// `imageOffset` is where the page begins within its image, in pixels. Null where either file is unreadable.
    static FontFNT* create(const std::string& path, Vec2 imageOffset = {}) { return make<FontFNT>(path, imageOffset); }

    /// Forgets the descriptors read so far.
    static void purgeCachedData();

    bool init(const std::string& path, Vec2 imageOffset);

    std::shared_ptr<FontAtlas> createFontAtlas() override;
    int getHorizontalKerningForChars(char16_t first, char16_t second) const override;

    /// The size at which the glyphs were drawn, in pixels.
    int getOriginalFontSize() const;

private:
    std::shared_ptr<const BMFontConfiguration> configuration_;
    Vec2 imageOffset_;
};

} // namespace rill
