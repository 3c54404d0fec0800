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
    ~Font() override = default;

    /// Makes an atlas, which keeps this font alive, and hands the caller its creation reference. Null where the font
    /// has nothing to show.
    virtual FontAtlas* createFontAtlas() = 0;

    /// For each character, its kerning against the one before it, in an array from `new[]` that the caller deletes;
    /// `letterCount` becomes the number of entries. Null for a font without kerning.
    virtual int* getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const {
        letterCount = static_cast<int>(text.size());
        return nullptr;
    }

    /// The line height in pixels of a font that renders its own glyphs; 0 for the others.
    virtual int getFontMaxHeight() const { return 0; }

    /// The kernings of a text as a vector, zeros where the font has none.
    std::vector<int> kerningsOf(std::u16string_view text) const {
        int count = 0;
        const std::unique_ptr<int[]> kernings(getHorizontalKerningForTextUTF16(text, count));
        return kernings ? std::vector<int>(kernings.get(), kernings.get() + count) : std::vector<int>(text.size());
    }

protected:
    /// The array of a font that kerns each pair of characters by `kerning`; none for an empty text.
    template <class Kerning>
    static int* kerningArray(std::u16string_view text, int& letterCount, const Kerning& kerning) {
        letterCount = static_cast<int>(text.size());
        if (text.empty())
            return nullptr;
        int* kernings = new (std::nothrow) int[text.size()]{};
        for (std::size_t i = 1; kernings && i < text.size(); ++i)
            kernings[i] = kerning(text[i - 1], text[i]);
        return kernings;
    }
};

} // namespace rill
