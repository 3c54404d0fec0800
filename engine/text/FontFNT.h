#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/Font.h"

#include <string>

namespace rill {

/// A bitmap font: a page of ready-drawn glyphs and a ".fnt" file that describes it.
class FontFNT final : public Font {
public:
    /// `imageOffset` is where the page begins within its image, in pixels. Null where either file is unreadable.
    static FontFNT* create(const std::string& path, Vec2 imageOffset = {}) { return make<FontFNT>(path, imageOffset); }

    /// Forgets the descriptors read so far.
    static void purgeCachedData();

    ~FontFNT() override;
    bool init(const std::string& path, Vec2 imageOffset);

    FontAtlas* createFontAtlas() override;
    int* getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const override;
    int getHorizontalKerningForChars(char16_t first, char16_t second) const;

    /// The size at which the glyphs were drawn, in pixels.
    int getOriginalFontSize() const;

private:
    RefPtr<BMFontConfiguration> configuration_;
    /// In points.
    Vec2 imageOffset_;
    float fontSize_ = 0;
};

} // namespace rill
