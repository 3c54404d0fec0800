/*
 * Lays out short strings in a font of fixed square glyphs, so that the expected widths, places and
 * rectangles are plain sums. The helper makes a new font and atlas for each call, sets the line
 * height and returns the finished layout by value. The tests then read its lines and letters,
 * which are indexed like the characters of the text.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

/// Every glyph is a square of 10 that advances by 10.
class SquareFont : public Font {
public:
    FontAtlas* createFontAtlas() override {
        auto* atlas = new FontAtlas(*this);
        // The question mark is not in this list, which makes it the character the font lacks in
        // the tests below.
        for (const char16_t character : std::u16string_view(u"abAV魚。「」"))
            atlas->addLetterDefinition(character, {.width = 10, .height = 10, .validDefinition = true, .xAdvance = 10});
        atlas->addLetterDefinition(u' ', {.validDefinition = true, .xAdvance = 10});
        return atlas;
    }
    int* getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const override {
        return kerningArray(text, letterCount,
                            [](char16_t first, char16_t second) { return first == u'A' && second == u'V' ? -2 : 0; });
    }
};

TextLayout layOut(std::u16string_view text, TextFormat format) {
    format.lineHeight = 10;
    TextLayout layout;
    layout.layOut(text, *RefPtr<FontAtlas>::adopt(makeRef<SquareFont>()->createFontAtlas()), format);
    return layout;
}

// A word wider than the limit stays whole, and the space at a break counts in neither line. The
// stop "。" may not begin a line: "魚魚魚。" takes its third fish down for 20 and 20, while "ab。" runs
// on to 30. The pair AV gives 10 - 2 + 5 + 10 = 23.
TEST(TextLayout, BreaksLines) {
    const struct {
        std::u16string_view text;
        TextFormat format;
        std::vector<float> widths;
    } cases[] = {
        {u"aa bb", {.maxLineWidth = 40}, {20, 20}},
        {u"aa bb", {.maxLineWidth = 50}, {50}},
        {u"aa bb", {.maxLineWidth = 40, .wrap = false}, {50}},
        {u"aa bb", {.maxLineWidth = 40, .lineBreakWithoutSpaces = true}, {40, 10}},
        {u"aaaaa b", {.maxLineWidth = 30}, {50, 10}},
        {u"魚魚魚魚", {.maxLineWidth = 30}, {30, 10}},
        {u"魚魚魚。", {.maxLineWidth = 30}, {20, 20}},
        {u"魚魚「魚」", {.maxLineWidth = 40}, {30, 20}},
        {u"ab。b", {.maxLineWidth = 20}, {30, 10}},
        {u"a\n\r\nb", {}, {10, 0, 10}},
        {u"a?b", {}, {20}},
        {u"a\bab", {}, {20}},
        {u"AV", {.additionalKerning = 5}, {23}},
        {u"ab", {.letterScale = 2}, {40}},
        {u"", {}, {}},
    };
    for (const auto& [text, format, expected] : cases) {
        const TextLayout layout = layOut(text, format);
        std::vector<float> widths;
        for (const TextLayout::Line& line : layout.getLines())
            widths.push_back(line.width);
        EXPECT_EQ(widths, expected) << testing::PrintToString(std::u16string(text));
    }
}

// Every character keeps a record: a shown one with its line and place, the others (control characters, one that the
// font lacks) as a placeholder. A word that does not fit starts the next line; a letter after a backspace prints over
// the one before it.
TEST(TextLayout, RecordsEveryCharacterInItsPlace) {
    const std::u16string_view text = u"ab a\n?\bab";
    const TextLayout layout = layOut(text, {.maxLineWidth = 30});
    ASSERT_EQ(layout.getLetters().size(), text.size());
    const struct {
        bool shown;
        int line;
        float x;
    } expected[] = {{true, 0, 0},  {true, 0, 10}, {true, 0, 20}, {true, 1, 0}, {false, 0, 0},
                    {false, 0, 0}, {false, 0, 0}, {true, 2, 0},  {true, 2, 0}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const TextLayout::Letter& letter = layout.getLetters()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(letter.character, text[i]);
        EXPECT_EQ(letter.glyph.validDefinition, expected[i].shown);
        if (expected[i].shown) {
            EXPECT_EQ(std::pair(letter.line, letter.position.x), std::pair(expected[i].line, expected[i].x));
        }
    }
}

// Two lines of 10 with 4 between them are 24 high, so the lower one stands at 100 - 24 = 76, at 76
// / 2 = 38 or at 0. The "b" is placed by its own width: (100 - 10) / 2 = 45.
TEST(TextLayout, AlignsEachLineInTheBox) {
    using H = TextHAlignment;
    using V = TextVAlignment;
    for (const auto& [h, v, corner] : {std::tuple(H::Left, V::Top, Vec2(0, 76)),
                                       {H::Center, V::Center, Vec2(45, 38)},
                                       {H::Right, V::Bottom, Vec2(90, 0)}}) {
        const TextLayout layout =
            layOut(u"aaa\nb", {.dimensions = {100, 100}, .hAlignment = h, .vAlignment = v, .lineSpacing = 4});
        EXPECT_EQ(layout.getLetterRect(layout.getLetters().back()).origin, corner);
    }
}

// Measured up from the foot of the box, the lines span 4 to 14, -6 to 4 and -16 to -6, which
// leaves heights of 10, 4 and 0. Across, the second "a" ends at 20, inside 22, and the third at
// 30.
TEST(TextLayout, CutsLettersAtTheBox) {
    const TextLayout layout = layOut(u"aaa\nb\nb", {.dimensions = {22, 14}});
    const std::span letters = layout.getLetters();
    EXPECT_EQ(layout.getVisibleRect(letters[4]), Rect(0, 0, 10, 4));
    EXPECT_EQ(layout.getVisibleRect(letters[6]).size.height, 0);
    EXPECT_FALSE(layout.isClamped(letters[1]));
    EXPECT_TRUE(layout.isClamped(letters[2]));
    EXPECT_TRUE(layout.isVerticalClamp() && layout.isHorizontalClamp());
}

} // namespace
} // namespace rill
