/*
 * Sets short texts with the SystemText rasterizer and checks the bitmaps by size, pixels and the
 * box around their ink. Expected values come from other bitmaps made in the same run, not from
 * fixed glyph sizes, so they hold for whatever font is substituted for the fixture's missing one.
 * Tests change the shared definition between calls to set().
 */
#include "engine/platform/desktop/SystemText.h"

#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rill {
namespace {

class SystemTextTest : public ::testing::Test {
protected:
    TextBitmap set(std::string_view text) { return rasterizer.rasterize(text, font); }

    /// The box around the pixels that have some of a channel, from the top left.
    static Rect inkOf(const TextBitmap& bitmap, int channel = 3) {
        // The box starts inside out, so the first inked pixel sets all four sides; right and
        // bottom lie one past the ink.
        int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.pixels[4 * (y * bitmap.width + x) + channel] > 0) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
        return {Vec2(left, top), Size(right - left, bottom - top)};
    }

    SystemText rasterizer;
    FontDefinition font{.fontName = "fonts/no such font.ttf", .fontSize = 20, .alignment = TextHAlignment::LEFT};
};

TEST_F(SystemTextTest, AlignsWithinTheDimensions) {
    const TextBitmap bare = set("HH");
    const Vec2 slack(200 - bare.width, 100 - bare.height);
    // A fraction of a pixel is cut off: 200.9 gives a bitmap 200 wide.
    font.dimensions = {200.9f, 100};
    const struct {
        TextHAlignment horizontal;
        TextVAlignment vertical;
        Vec2 offset;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, 0}},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, {std::floor(slack.x / 2), std::floor(slack.y / 2)}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, slack},
    };
    for (const auto& [horizontal, vertical, offset] : cases) {
        font.alignment = horizontal;
        font.vertAlignment = vertical;
        const TextBitmap boxed = set("HH");
        EXPECT_EQ(Size(boxed.width, boxed.height), Size(200, 100));
        EXPECT_EQ(inkOf(boxed).origin, inkOf(bare).origin + offset);
    }
}

TEST_F(SystemTextTest, WrapsAtWordsThenAtCharactersAndStopsAtTheBoxHeight) {
    const TextBitmap word = set("HHH");
    // Three letters fit into 1.3 times their width and a fourth, at about 1.33, does not.
    font.dimensions.width = static_cast<float>(word.width) * 1.3f;
    EXPECT_EQ(set("H HHH H").pixels, set("H\nHHH\nH").pixels);
    EXPECT_EQ(set("HHHHHHH").pixels, set("HHH\nHHH\nH").pixels);
    EXPECT_EQ(set("H\nH\nH").height, 3 * word.height);
    // Only two whole lines fit into 2.5, so the third is dropped.
    font.dimensions.height = static_cast<float>(word.height) * 2.5f;
    EXPECT_EQ(set("H\nH\nH").pixels, set("H\nH").pixels);
}

TEST_F(SystemTextTest, TheStrokeLiesUnderAPremultipliedFill) {
    font.fontFillColor = {0, 255, 0};
    font.fontAlpha = 128;
    const TextBitmap plain = set("H");
    // Premultiplied by an alpha of 128, no channel can exceed it.
    EXPECT_LE(*std::max_element(plain.pixels.begin(), plain.pixels.end()), 128);

    font.stroke = {.enabled = true, .color = {255, 0, 0}, .size = 2.2f};
    const TextBitmap stroked = set("H");
    // A stroke of 2.2 takes 3 whole pixels on each side, which adds 6 and moves the fill by 3.
    EXPECT_EQ(Size(stroked.width, stroked.height), Size(plain.width + 6, plain.height + 6));
    EXPECT_EQ(inkOf(stroked, 1).origin, inkOf(plain, 1).origin + Vec2(3, 3));
    EXPECT_GT(inkOf(stroked, 0).size.height, inkOf(stroked, 1).size.height);
}

TEST_F(SystemTextTest, BorrowsMissingCharactersAndRefusesWhatCannotBeSet) {
    // Two characters the font lacks must differ, which they would not if both became the same
    // placeholder box.
    EXPECT_NE(set("魚").pixels, set("水").pixels);
    EXPECT_TRUE(set("").pixels.empty());
    // A lone 0xff byte is not valid UTF-8.
    EXPECT_TRUE(set("\xff").pixels.empty());
    font.fontSize = 0;
    EXPECT_TRUE(set("H").pixels.empty());
}

} // namespace
} // namespace rill
