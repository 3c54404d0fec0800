#pragma once

#include <string>

namespace rill {

/// The characters that a TrueType atlas renders up front. Any other is rendered when a text first needs it.
enum class GlyphCollection { DYNAMIC, ASCII_PRINTABLE, ASCII_AND_LATIN1, CUSTOM };

/// A TrueType font and the style in which a label shows it. Sizes are in points.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    /// A copy, which cannot outlive the characters that it was made from.
    std::string customGlyphs;
    /// Has no effect together with an outline.
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    bool italics = false;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    bool usesDistanceField() const { return distanceFieldEnabled && outlineSize <= 0; }
};

} // namespace rill
