#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rill {

class FontAtlas;

/// A source of glyphs. Labels never use a font by itself, only the atlas that it makes.
class Font : public Ref {
public:
    /// Makes an atlas, which keeps this font alive. Null where the font has nothing to show.
    virtual std::shared_ptr<FontAtlas> createFontAtlas() = 0;

    /// Pixels to add between two neighbouring characters.
    virtual int getHorizontalKerningForChars(char16_t /*first*/, char16_t /*second*/) const { return 0; }

    /// The line height in pixels of a font that renders its own glyphs; 0 for the others.
    virtual int getFontMaxHeight() const { return 0; }

    /// For each character, its kerning against the one before it.
    std::vector<int> getHorizontalKerningForTextUTF16(std::u16string_view text) const {
        std::vector<int> kernings(text.size());
        for (std::size_t i = 1; i < text.size(); ++i)
            kernings[i] = getHorizontalKerningForChars(text[i - 1], text[i]);
        return kernings;
    }
};

} // namespace rill
