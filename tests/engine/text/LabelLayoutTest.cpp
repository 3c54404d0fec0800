#include "engine/core/Utf.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

/// A label whose layout can be read.
class LaidOut : public Label {
public:
    using Label::batchNodes_;
    using Label::isHorizontalClamp;
    using Label::isVerticalClamp;
    using Label::lettersInfo_;
    using Label::linesWidth_;
    using Label::maxLineWidth_;
};

/// What the cases below change of a label.
struct Format {
    Size dimensions;
    float maxLineWidth = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    float lineSpacing = 0;
    float additionalKerning = 0;
    bool wrap = true;
    bool lineBreakWithoutSpaces = false;
    /// The size of the font over the one at which it was drawn.
    float scale = 1;
    Label::Overflow overflow = Label::Overflow::None;
};

class LabelLayoutTest : public test::EngineTest {
protected:
    LabelLayoutTest() {
        // Every glyph is a square of 10 that advances by 10; a space advances as far and shows nothing.
        writeImage("fonts/square.png", 64, 64, Color4B::WHITE);
        std::string font = "info face=\"Square\" size=10\ncommon lineHeight=10\npage id=0 file=\"square.png\"\n";
        for (const char16_t character : std::u16string_view(u"abAV魚。「」"))
            font += "char id=" + std::to_string(character) + " x=0 y=0 width=10 height=10 xadvance=10\n";
        font += "char id=32 width=0 height=0 xadvance=10\nkerning first=65 second=86 amount=-2\n";
        resources().writeResource("fonts/square.fnt", font);
    }

    LaidOut* layOut(std::u16string_view text, const Format& format) {
        auto* label = make<LaidOut>();
        label->setBMFontFilePath("fonts/square.fnt", {}, 10 * format.scale);
        label->setOverflow(format.overflow);
        label->setDimensions(format.dimensions.width, format.dimensions.height);
        if (format.maxLineWidth > 0)
            label->maxLineWidth_ = format.maxLineWidth;
        label->setAlignment(format.hAlignment, format.vAlignment);
        label->setLineSpacing(format.lineSpacing);
        label->setAdditionalKerning(format.additionalKerning);
        label->enableWrap(format.wrap);
        label->setLineBreakWithoutSpace(format.lineBreakWithoutSpaces);
        std::string utf8;
        StringUtils::UTF16ToUTF8(text, utf8);
        label->setString(utf8);
        label->updateContent();
        return label;
    }
};

TEST_F(LabelLayoutTest, BreaksLines) {
    const struct {
        std::u16string_view text;
        Format format;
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
        {u"ab", {.scale = 2}, {40}},
        {u"a b", {.maxLineWidth = 10}, {10, 10}},
    };
    for (const auto& [text, format, expected] : cases) {
        LaidOut* label = layOut(text, format);
        EXPECT_EQ(label->linesWidth_, expected) << testing::PrintToString(std::u16string(text));
        EXPECT_EQ(label->getStringNumLines(), std::ssize(expected));
    }
    EXPECT_EQ(layOut(u"", {})->getContentSize(), Size::ZERO);
    // Emptied, a label has no lines and no letters left of its text before.
    LaidOut* emptied = layOut(u"a\nb", {});
    ASSERT_TRUE(emptied->getLetter(0));
    emptied->setString("");
    EXPECT_EQ(emptied->getStringNumLines(), 0);
    EXPECT_FALSE(emptied->getLetter(0));
    EXPECT_EQ(emptied->getContentSize(), Size::ZERO);
}

// A bitmap font is shown at the size given, at its own for a size of 0, and a negative size changes nothing.
TEST_F(LabelLayoutTest, ShowsABitmapFontAtTheSizeGiven) {
    LaidOut* label = layOut(u"ab", {.scale = 2});
    ASSERT_EQ(label->getRenderingFontSize(), 20);
    for (const auto& [size, shown, width] :
         {std::tuple(25.0f, 25.0f, 50.0f), {-5.0f, 25.0f, 50.0f}, {0.0f, 10.0f, 20.0f}, {-5.0f, 10.0f, 20.0f}}) {
        label->setBMFontFilePath("fonts/square.fnt", {}, size);
        EXPECT_EQ(label->getRenderingFontSize(), shown) << size;
        EXPECT_EQ(label->getContentSize().width, width) << size;
    }
}

// Every character keeps a record: a shown one with its line and place, the others (control characters, one that the
// font lacks) as a placeholder. A word that does not fit starts the next line; a letter after a backspace prints over
// the one before it.
TEST_F(LabelLayoutTest, RecordsEveryCharacterInItsPlace) {
    const std::u16string_view text = u"ab a\n?\bab";
    LaidOut* label = layOut(text, {.maxLineWidth = 30});
    ASSERT_EQ(label->getStringLength(), std::ssize(text));
    const struct {
        bool shown;
        int line;
        float x;
    } expected[] = {{true, 0, 0},  {true, 0, 10}, {true, 0, 20}, {true, 1, 0}, {false, 0, 0},
                    {false, 0, 0}, {false, 0, 0}, {true, 2, 0},  {true, 2, 0}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& letter = label->lettersInfo_[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(letter.utf16Char, text[i]);
        EXPECT_EQ(letter.valid, expected[i].shown);
        EXPECT_EQ(label->getLetter(static_cast<int>(i)) != nullptr, expected[i].shown);
        if (expected[i].shown) {
            EXPECT_EQ(std::pair(letter.lineIndex, letter.positionX), std::pair(expected[i].line, expected[i].x));
        }
    }
}

TEST_F(LabelLayoutTest, AlignsEachLineInTheBox) {
    using H = TextHAlignment;
    using V = TextVAlignment;
    for (const auto& [h, v, corner] : {std::tuple(H::LEFT, V::TOP, Vec2(0, 76)),
                                       {H::CENTER, V::CENTER, Vec2(45, 38)},
                                       {H::RIGHT, V::BOTTOM, Vec2(90, 0)}}) {
        LaidOut* label =
            layOut(u"aaa\nb", {.dimensions = {100, 100}, .hAlignment = h, .vAlignment = v, .lineSpacing = 4});
        EXPECT_EQ(label->getLetter(4)->getPosition(), corner + Vec2(5, 5));
    }
}

// Each shown letter has a quad in the atlas of its page, cut where it leaves a box of fixed height, and dropped where
// its centre lies beside the box.
TEST_F(LabelLayoutTest, CutsLettersAtTheBox) {
    LaidOut* label = layOut(u"aaa\nb\nb", {.dimensions = {22, 14}, .overflow = Label::Overflow::Clamp});
    ASSERT_EQ(label->batchNodes_.size(), 1u);
    const TextureAtlas& atlas = *label->batchNodes_[0]->getTextureAtlas();
    const auto rectOf = [&](int index) {
        const int slot = label->lettersInfo_[static_cast<std::size_t>(index)].atlasIndex;
        if (slot < 0)
            return Rect::ZERO;
        const V3F_C4B_T2F_Quad& quad = atlas.getQuads()[slot];
        return Rect(quad.bl.vertices.x, quad.bl.vertices.y, quad.tr.vertices.x - quad.bl.vertices.x,
                    quad.tr.vertices.y - quad.bl.vertices.y);
    };
    EXPECT_EQ(atlas.getTotalQuads(), 3);
    EXPECT_EQ(rectOf(1), Rect(10, 4, 10, 10));
    EXPECT_EQ(rectOf(2), Rect::ZERO);
    EXPECT_EQ(rectOf(4), Rect(0, 0, 10, 4));
    EXPECT_EQ(rectOf(6), Rect::ZERO);
    EXPECT_TRUE(label->isVerticalClamp() && label->isHorizontalClamp());
}

} // namespace
} // namespace rill
