#pragma once

#include "engine/core/RefPtr.h"
#include "engine/text/FontFreeType.h"
#include "engine/webview/GlyphBitmap.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace rill::web {

/// The system fonts that best meet a CSS family list and style. Each character comes from the first that has it.
class Typeface {
public:
    /// `weight` is that of CSS: 400 is normal and 700 bold.
    Typeface(std::string_view families, int weight, bool italic);
    ~Typeface();

    /// In ems, so that a page's layout is the same at any scale.
    float getAdvance(char32_t character);
    float getAscent();
    float getLineHeight();

    /// `size` is in pixels.
    const GlyphBitmap& getGlyph(char32_t character, int size);

private:
    struct Candidates;

    FontFreeType* fontFor(char32_t character, int size);
    static GlyphBitmap glyphOf(FontFreeType& font, char32_t character);

    std::unique_ptr<Candidates> candidates_;
    /// By file, place in the file and size.
    std::map<std::tuple<std::string, int, int>, RefPtr<FontFreeType>> fonts_;
    std::map<std::pair<char32_t, int>, GlyphBitmap> glyphs_;
    std::map<char32_t, float> advances_;
};

} // namespace rill::web
