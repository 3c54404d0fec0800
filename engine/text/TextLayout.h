#pragma once

#include "engine/math/Rect.h"
#include "engine/platform/FontDefinition.h"
#include "engine/text/FontAtlas.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rill {

/// How a text is broken into lines and placed. Lengths are in points unless they say otherwise.
struct TextFormat {
    /// The box to align in; a side of 0 takes the size of the text.
    Size dimensions;
    /// Where lines wrap; 0 for nowhere.
    float maxLineWidth = 0;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    /// In the font's pixels.
    float lineHeight = 0;
    float lineSpacing = 0;
    /// Pixels added to every advance.
    float additionalKerning = 0;
    bool wrap = true;
    /// Wraps between any two characters instead of between words.
    bool lineBreakWithoutSpaces = false;
    /// The size at which a bitmap font is shown, over the size at which it was drawn.
    float letterScale = 1;
    /// Pixels per point.
    float contentScale = 1;
};

/// The place of every letter of a text. It knows nothing of drawing, and keeps its storage from one text to the next.
class TextLayout {
public:
    /// One UTF-16 unit of the text.
    struct Letter {
        /// Not valid for a control character, or for one that the font lacks.
        FontLetterDefinition glyph;
        /// The glyph's top left corner, from the start of its line and the top of the first.
        Vec2 position;
        int line = 0;
        char16_t character = 0;
    };

    struct Line {
        float width = 0;
        float offsetX = 0;
    };

    /// Lays out a text whose glyphs the atlas has prepared. A `trialScale` measures it as if the font were that many
    /// times its size, without rendering such a font.
    void layOut(std::u16string_view text, const FontAtlas& atlas, const TextFormat& format, float trialScale = 1);
    void clear();

    std::span<const Letter> getLetters() const { return letters_; }
    std::span<const Line> getLines() const { return lines_; }
    Size getContentSize() const { return contentSize_; }
    /// The height of all lines together.
    float getTextHeight() const { return textHeight_; }
    /// How far above the bottom of the box the first line begins.
    float getTextTop() const { return letterOffsetY_; }

    /// Where a letter lies in the box, whose origin is its bottom left corner.
    Rect getLetterRect(const Letter& letter) const;
    /// The same, less what sticks out above or below a box of fixed height. Empty where nothing is left.
    Rect getVisibleRect(const Letter& letter) const;
    /// Whether the letter's centre lies beside a box of fixed width.
    bool isClamped(const Letter& letter) const;

    /// Whether the text is too tall, or too wide, for the box.
    bool isVerticalClamp() const { return contentSize_.height < textHeight_; }
    bool isHorizontalClamp() const;
    /// Whether a letter beside a box of fixed width would fit into it at this size, which is what starts a shrink.
    /// Letters wider than the box are dropped instead.
    bool hasClampedLetterThatFits() const;

private:
    /// Where the next letter goes; `x` and `y` are in pixels.
    struct Pen {
        float x = 0;
        float y = 0;
        /// The right edge of the last glyph.
        float right = 0;
        /// After a backspace, the next letter leaves the pen where it is.
        bool overstrike = false;
    };

    /// Breaks lines between words, where a word ends before a space, a line feed or a CJK character, each of which is
    /// a word of its own; or between any two characters.
    void multilineTextWrapByWord(std::u16string_view text, std::span<const int> kernings);
    void multilineTextWrapByChar(std::u16string_view text, std::span<const int> kernings);
    /// `endOfToken` gives the end of the token that begins at an index.
    void multilineTextWrap(std::u16string_view text, std::span<const int> kernings,
                           std::size_t (*endOfToken)(std::u16string_view, std::size_t));
    /// The records grow to the index as needed.
    void recordLetterInfo(Vec2 position, char16_t character, std::size_t letterIndex, int lineIndex);
    /// A character that shows nothing: a control character, or one that the font lacks.
    void recordPlaceholderInfo(std::size_t letterIndex, char16_t character);
    std::optional<Pen> placeToken(std::u16string_view text, std::size_t start, std::size_t end,
                                  std::span<const int> kernings, Pen pen);
    void measure();
    void computeAlignmentOffset();
    Size sizeOf(const Letter& letter) const;
    bool canOverflow(const Letter& letter) const;

    TextFormat format_;
    /// The glyph of each character of the text, invalid for one that shows nothing.
    std::vector<FontLetterDefinition> glyphs_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Size contentSize_;
    float textHeight_ = 0;
    float letterOffsetY_ = 0;
    float clipTop_ = 0;
    float clipBottom_ = 0;
};

} // namespace rill
