/*
 * Breaks a UTF-16 text into lines and places its characters in a box, without drawing anything. A
 * layout runs in a fixed order: glyphs are looked up and scaled, characters are placed token by
 * token, the lines are measured, and only then do the alignment offsets follow from those sizes.
 * The pen moves in pixels, with y falling from 0 at the top of the first line, while stored
 * positions are in points. The rectangle and clamp queries add the offsets to those positions, so
 * they answer for the latest layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Utf.h"

#include <algorithm>
#include <utility>

namespace rill {
namespace {

bool breaksWords(char16_t character) {
    return StringUtils::isUnicodeSpace(character) || StringUtils::isCJKUnicode(character);
}

/// Marks that may not begin a line in Chinese and Japanese: they go along with the letter before them.
bool isClosingMark(char16_t character) {
    constexpr std::u16string_view kMarks =
        u"、。，．：；？！）」』】〕〉》］｝・ー…〜々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return kMarks.find(character) != std::u16string_view::npos;
}

// The first character is always taken, so a token is never empty. In "ab cd" the token at 0 ends
// at 2, and the space is a token of its own, ending at 3.
std::size_t endOfWord(std::u16string_view text, std::size_t start) {
    auto end = text.begin() + static_cast<std::ptrdiff_t>(start) + 1;
    if (!breaksWords(text[start]))
        end = std::find_if(end, text.end(), breaksWords);
    end = std::find_if_not(end, text.end(), isClosingMark);
    return static_cast<std::size_t>(end - text.begin());
}

// Here a closing mark can begin a line. The unused text is there to match the function pointer
// that multilineTextWrap takes.
std::size_t endOfCharacter(std::u16string_view, std::size_t start) {
    return start + 1;
}

bool isControl(char16_t character) {
    return character == u'\n' || character == u'\r' || character == u'\b';
}

/// The share of the spare room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // The zero enumerator leaves all spare room after the text, and any other but Center puts it
    // all before: 40 spare points give 0, 20 or 40.
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment{} ? 0.0f : 1.0f;
}

} // namespace

void TextLayout::clear() {
    letters_.clear();
    lines_.clear();
    contentSize_ = {};
    textHeight_ = 0;
}

void TextLayout::layOut(std::u16string_view text, const FontAtlas& atlas, const TextFormat& format, float trialScale) {
    clear();
    if (text.empty())
        return;
    format_ = format;
    format_.lineHeight *= trialScale;
    glyphs_.clear();
    for (const char16_t character : text) {
        FontLetterDefinition glyph;
        // Control characters are not looked up, so they stay placeholders even where the font has
        // glyphs for them. Each still gets an entry, which keeps glyphs_ on the text's indices.
        const bool shown = !isControl(character) && atlas.getLetterDefinitionForChar(character, glyph);
        glyphs_.push_back(shown ? scaleFontLetterDefinition(glyph, trialScale) : FontLetterDefinition());
    }
    // Without a width limit nothing wraps, so the size of the tokens makes no difference.
    if (format_.maxLineWidth > 0 && !format_.lineBreakWithoutSpaces)
        multilineTextWrapByWord(text, atlas.getFont().kerningsOf(text));
    else
        multilineTextWrapByChar(text, atlas.getFont().kerningsOf(text));
    measure();
    computeAlignmentOffset();
}

void TextLayout::multilineTextWrapByWord(std::u16string_view text, std::span<const int> kernings) {
    multilineTextWrap(text, kernings, endOfWord);
}

void TextLayout::multilineTextWrapByChar(std::u16string_view text, std::span<const int> kernings) {
    multilineTextWrap(text, kernings, endOfCharacter);
}

void TextLayout::multilineTextWrap(std::u16string_view text, std::span<const int> kernings,
                                   std::size_t (*endOfToken)(std::u16string_view, std::size_t)) {
    // In pixels, so the spacing is scaled up from points: a line height of 20, a spacing of 2 and
    // a content scale of 2 give 24, or 12 points.
    const float lineStep = format_.lineHeight * format_.letterScale + format_.lineSpacing * format_.contentScale;
    Pen pen;
    const auto endLine = [&] {
        lines_.push_back({pen.right});
        pen = {.y = pen.y - lineStep};
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = endOfToken(text, start);
        if (text[start] == u'\n') {
            endLine();
            recordPlaceholderInfo(start, text[start]);
            ++start;
        } else if (const std::optional<Pen> moved = placeToken(text, start, end, kernings, pen)) {
            pen = *moved;
            start = end;
        } else {
            // The same token is tried again on the new line, where pen.x is 0 and it cannot be
            // refused, so the loop ends.
            endLine();
        }
    }
    // Closes the last line, so "a\n" has two lines, the second of width 0.
    endLine();
}

/// Gives the pen after the token, or nothing where the token belongs on the next line. One that starts a line always
/// stays, however long it is, and spaces may hang past the end.
std::optional<TextLayout::Pen> TextLayout::placeToken(std::u16string_view text, std::size_t start, std::size_t end,
                                                      std::span<const int> kernings, Pen pen) {
    const bool mayWrap = format_.wrap && format_.maxLineWidth > 0 && pen.x > 0;
    const float scale = format_.letterScale;
    for (std::size_t i = start; i < end; ++i) {
        const FontLetterDefinition& glyph = glyphs_[i];
        pen.overstrike |= text[i] == u'\b';
        if (!glyph.validDefinition) {
            recordPlaceholderInfo(i, text[i]);
            continue;
        }
        // Pen and offset are pixels, but the glyph's width is already in points. At a content
        // scale of 2 and a letter scale of 1, pen 30, offset 2 and width 8 give 16 to 24.
        const float letterX = (pen.x + glyph.offsetX * scale) / format_.contentScale;
        const float right = letterX + glyph.width * scale;
        // The caller's pen is unchanged, as this one is a copy, and letters already recorded for
        // the token are overwritten on the next attempt.
        if (mayWrap && right > format_.maxLineWidth && !StringUtils::isUnicodeSpace(text[i]) && !pen.overstrike)
            return std::nullopt;
        recordLetterInfo({letterX, (pen.y - glyph.offsetY * scale) / format_.contentScale}, text[i], i,
                         static_cast<int>(lines_.size()));
        if (std::exchange(pen.overstrike, false))
            continue;
        pen.right = right;
        // Entry i + 1 holds the kerning between this character and the next; the last character
        // has none.
        const int kerning = i + 1 < text.size() ? kernings[i + 1] : 0;
        pen.x += kerning + glyph.xAdvance * scale + format_.additionalKerning;
    }
    return pen;
}

void TextLayout::recordLetterInfo(Vec2 position, char16_t character, std::size_t letterIndex, int lineIndex) {
    if (letterIndex >= letters_.size())
        letters_.resize(letterIndex + 1);
    letters_[letterIndex] = {glyphs_[letterIndex], position, lineIndex, character};
}

void TextLayout::recordPlaceholderInfo(std::size_t letterIndex, char16_t character) {
    if (letterIndex >= letters_.size())
        letters_.resize(letterIndex + 1);
    letters_[letterIndex].character = character;
    letters_[letterIndex].glyph.validDefinition = false;
}

void TextLayout::measure() {
    float longestLine = 0;
    for (const Line& line : lines_)
        longestLine = std::max(longestLine, line.width);
    const auto lineCount = static_cast<float>(lines_.size());
    // Spacing lies only between lines: with the numbers above, two lines take 20 + 2 = 22 points.
    textHeight_ = lineCount * format_.lineHeight * format_.letterScale / format_.contentScale +
                  (lineCount - 1) * format_.lineSpacing;
    const Size box = format_.dimensions;
    contentSize_ = {box.width > 0 ? box.width : longestLine, box.height > 0 ? box.height : textHeight_};

    // Glyphs that reach beyond their lines are given as much room beyond the box.
    float highest = 0;
    // Starting from the text's own extent, the limits can only widen: a text 40 high with a glyph
    // reaching down to -43 gives a clipBottom_ of -3.
    float lowest = -textHeight_;
    for (const Letter& letter : letters_) {
        highest = std::max(highest, letter.position.y);
        lowest = std::min(lowest, letter.position.y - sizeOf(letter).height);
    }
    clipTop_ = contentSize_.height + highest;
    clipBottom_ = textHeight_ + lowest;
}

void TextLayout::computeAlignmentOffset() {
    for (Line& line : lines_)
        line.offsetX = (contentSize_.width - line.width) * leadingShare(format_.hAlignment);
    // A centred text 40 high in a box of 100 starts at 70 and ends at 30. A text too tall gives
    // negative spare room and sticks out.
    letterOffsetY_ = contentSize_.height - (contentSize_.height - textHeight_) * leadingShare(format_.vAlignment);
}

Size TextLayout::sizeOf(const Letter& letter) const {
    return Size(letter.glyph.width, letter.glyph.height) * format_.letterScale;
}

Rect TextLayout::getLetterRect(const Letter& letter) const {
    const Size size = sizeOf(letter);
    return {letter.position + Vec2(lines_[letter.line].offsetX, letterOffsetY_ - size.height), size};
}

Rect TextLayout::getVisibleRect(const Letter& letter) const {
    Rect rect = getLetterRect(letter);
    if (format_.dimensions.height > 0) {
        // Taken before the origin moves, since getMaxY depends on it.
        const float top = std::min(rect.getMaxY(), clipTop_);
        rect.origin.y = std::max(rect.getMinY(), clipBottom_);
        rect.size.height = std::max(top - rect.origin.y, 0.0f);
    }
    return rect;
}

bool TextLayout::canOverflow(const Letter& letter) const {
    // With wrapping on, a line exceeds the box only in cases such as an overlong token or hanging
    // spaces, hence the check of its width.
    return letter.glyph.validDefinition && format_.dimensions.width > 0 &&
           (!format_.wrap || lines_[letter.line].width > contentSize_.width);
}

bool TextLayout::isClamped(const Letter& letter) const {
    const float centre = getLetterRect(letter).center().x;
    return canOverflow(letter) && (centre < 0 || centre > contentSize_.width);
}

bool TextLayout::isHorizontalClamp() const {
    return std::any_of(letters_.begin(), letters_.end(), [this](const Letter& letter) {
        // Leaves out the alignment offset: in a centred line of 120 in a box of 100, a letter
        // centred at 105 is shown at 95, yet the line is still too wide.
        const float centreInLine = letter.position.x + sizeOf(letter).width / 2;
        // A hanging space shows nothing, so it is no reason to shrink; a letter that its line's alignment pushes out
        // to the left is, or the label would be cut there at every size.
        return letter.glyph.width > 0 && canOverflow(letter) &&
               (centreInLine > contentSize_.width || isClamped(letter));
    });
}

bool TextLayout::hasClampedLetterThatFits() const {
    return std::any_of(letters_.begin(), letters_.end(), [this](const Letter& letter) {
        return letter.glyph.width > 0 && letter.glyph.width < contentSize_.width && isClamped(letter);
    });
}

} // namespace rill
