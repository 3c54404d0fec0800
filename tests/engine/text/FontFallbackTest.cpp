#include "engine/io/WholeFile.h"
#include "engine/text/FontFreeType.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using FontFallbackTest = test::EngineTest;

TEST_F(FontFallbackTest, SuppliesWhatAFontLacksWithTheSameOutline) {
    TTFConfig config;
    config.fontFilePath = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
    config.fontSize = 30;
    config.outlineSize = 3;
    EXPECT_TRUE(FontFreeType::create(config)->getGlyphBitmap(u'♂').empty());

    resources().writeResource(FontFreeType::kFallbackPath,
                              asText(readWholeFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")));
    const auto font = FontFreeType::create(config);
    const auto mark = font->getGlyphBitmap(u'♂');
    EXPECT_FALSE(mark.empty());
    EXPECT_EQ(mark.channels, 2);
    EXPECT_TRUE(font->getGlyphBitmap(u'\uE123').empty());
}

} // namespace
} // namespace rill
