/*
 * Checks that a character absent from the chosen font is drawn from the fallback font once that
 * file is there, with the requested outline around it.
 */
#include "engine/io/WholeFile.h"
#include "engine/text/FontFreeType.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using FontFallbackTest = test::EngineTest;

/// The width of a character's picture; 0 for none.
int widthOf(FontFreeType& font, char16_t character) {
    int width = 0, height = 0, xAdvance = 0;
    Rect box;
    unsigned char* bitmap = font.getGlyphBitmap(character, width, height, box, xAdvance);
    font.discardGlyphBitmap(bitmap);
    return bitmap ? width : 0;
}

TEST_F(FontFallbackTest, SuppliesWhatAFontLacksWithTheSameOutline) {
    TTFConfig config;
    config.fontFilePath = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
    config.fontSize = 30;
    config.outlineSize = 3;
    // Has to run before the fallback is written, to show that the font itself lacks the character.
    EXPECT_EQ(widthOf(*RefPtr<FontFreeType>::adopt(FontFreeType::create(config)), u'♂'), 0);

    resources().writeResource(FontFreeType::kFallbackPath,
                              asText(readWholeFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")));
    TTFConfig plainConfig = config;
    plainConfig.outlineSize = 0;
    const int plain = widthOf(*RefPtr<FontFreeType>::adopt(FontFreeType::create(plainConfig)), u'♂');
    EXPECT_GT(plain, 0);
    const auto font = RefPtr<FontFreeType>::adopt(FontFreeType::create(config));
    // An outline of 3 on both sides adds 6 pixels; one is allowed for rounding. The private-use
    // character below is in neither font, so its width stays 0.
    EXPECT_GE(widthOf(*font, u'♂'), plain + 2 * 3 - 1) << "the outline reaches beyond the glyph on both sides";
    EXPECT_EQ(widthOf(*font, u'\uE123'), 0);
}

} // namespace
} // namespace rill
