/*
 * Checks the way from font files to letters on atlas pages: sharing through the atlas cache, glyph
 * rendering, the placing of cells, bitmap font descriptors, character maps and distance maps. Most
 * tests take an atlas from the cache into a holder that gives its reference back, prepare the
 * characters they need, and compare the letter definitions with positions worked out by hand. A
 * dynamic font's letters must be prepared before they are looked up. The descriptor parser and the
 * distance functions are tested on plain data, without the engine fixture.
 */
#include "bench/AllocationCounter.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/FontFreeType.h"
#include "engine/text/TTFConfig.h"
#include "tests/support/EngineFonts.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using namespace std::literals;
using FontTest = test::EngineTest;

// The holder adopts the reference that the cache hands out, without adding one. The configuration
// is gone on return, so the cache must not keep its address.
HeldFontAtlas trueType(float size, int outline = 0, bool distanceField = false) {
    const TTFConfig config{.fontFilePath = std::string(test::kFontFile),
                           .fontSize = size,
                           .distanceFieldEnabled = distanceField,
                           .outlineSize = outline};
    return HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasTTF(&config));
}

/// The definition of a character that can be shown.
std::optional<FontLetterDefinition> letterOf(const FontAtlas& atlas, char16_t character) {
    // Empty both for a character that was never prepared and for one that the font is known to
    // lack. Callers that dereference the result directly must have prepared a character the font
    // has.
    FontLetterDefinition letter;
    return atlas.getLetterDefinitionForChar(character, letter) ? std::optional(letter) : std::nullopt;
}

TEST_F(FontTest, AnAtlasIsSharedForAsLongAsItIsHeld) {
    auto atlas = trueType(24);
    EXPECT_EQ(trueType(24.004f), atlas);
    EXPECT_NE(trueType(24.01f), atlas);
    EXPECT_EQ(trueType(24, 2)->getLineHeight(), atlas->getLineHeight() + 4);
    // With an outline there is no distance field: the same atlas as without one.
    EXPECT_EQ(trueType(24, 2, true), trueType(24, 2));
    EXPECT_NE(trueType(24, 0, true), atlas);

    // Each holder gives its reference back through the cache; the entry goes with the last.
    const TTFConfig config{.fontFilePath = std::string(test::kFontFile), .fontSize = 30};
    // Raw pointers are used here so that each request and each release shows in the count: two
    // requests, one atlas, count 2.
    FontAtlas* const shared = FontAtlasCache::getFontAtlasTTF(&config);
    ASSERT_EQ(FontAtlasCache::getFontAtlasTTF(&config), shared);
    EXPECT_EQ(shared->getReferenceCount(), 2U);
    EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(shared));
    EXPECT_EQ(shared->getReferenceCount(), 1U);
    EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(shared));
    // The old atlas is gone by now and a new one may get the same address, so the count of 1 is
    // checked instead of comparing pointers.
    FontAtlas* const fresh = FontAtlasCache::getFontAtlasTTF(&config);
    EXPECT_EQ(fresh->getReferenceCount(), 1U) << "the next request builds the atlas afresh";
    EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(fresh));
    EXPECT_FALSE(FontAtlasCache::releaseFontAtlas(nullptr));
    // An atlas that the cache did not hand out is not the cache's to release.
    FontFreeType* const font = FontFreeType::create(config);
    // The atlas takes over the reference from the font's creation. The test must therefore release
    // the atlas and not the font as well.
    FontAtlas* const loose = font->createFontAtlas();
    EXPECT_EQ(font->createFontAtlas(), loose) << "asked again, the font gives the atlas it made";
    EXPECT_EQ(font->getReferenceCount(), 1U) << "the font's creation reference went to its atlas, once";
    EXPECT_FALSE(FontAtlasCache::releaseFontAtlas(loose));
    EXPECT_EQ(loose->getReferenceCount(), 1U);
    loose->release();
    const TTFConfig broken{resources().write("broken.ttf", "no font")};
    EXPECT_FALSE(FontAtlasCache::getFontAtlasTTF(&broken));
}

TEST_F(FontTest, AFontFileIsReadOnceForAllItsSizesAndForgottenWithTheLastOfThem) {
    const Data bytes = FileUtils::getInstance()->getDataFromFile(test::kFontFile);
    const auto asText = [](const Data& data) {
        // Built with an explicit length, since font data contains zero bytes that would end a C
        // string early.
        return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<std::size_t>(data.getSize()));
    };
    const std::string path = resources().write("shared.otf", asText(bytes));
    const auto open = [&](float size) {
        return RefPtr<FontFreeType>::adopt(
            FontFreeType::create(path, size, GlyphCollection::DYNAMIC, std::string(), false, 0));
    };
    auto small = open(20);
    ASSERT_TRUE(small);
    // The file is spoiled while the first font is open, so the second size can succeed only from
    // bytes already in memory. Once both fonts are closed the same path fails, which shows that
    // those bytes were dropped.
    resources().write("shared.otf", "no font any more");
    auto large = open(30);
    EXPECT_TRUE(large) << "the bytes read for the first size serve the second";
    small.reset();
    large.reset();
    EXPECT_FALSE(open(20)) << "with the last font of the file gone, the file is read again";
}

TEST_F(FontTest, LongPathsThatDifferAtTheEndDoNotShareAnAtlas) {
    // The two paths share their first 402 characters and differ in the file name, so a key cut to
    // a fixed length would confuse them.
    const std::string folder = std::string(200, 'a').append("/").append(200, 'b').append("/");
    writeImage(folder + "1.png", 32, 16, Color4B::RED);
    writeImage(folder + "2.png", 250, 64, Color4B::RED);
    const auto small = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(folder + "1.png", 16, 16, '0'));
    const auto large = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(folder + "2.png", 16, 16, '0'));
    // An image of 32 by 16 has two cells, for 0 and 1, so there is no 2.
    EXPECT_FALSE(letterOf(*small, u'2'));
    // 250 / 16 leaves 15 whole columns, numbered 0 to 14, so the character at index 15 opens the
    // second row at (0, 16). The 10 pixels left over on the right are not a cell.
    const auto secondRow = letterOf(*large, u'0' + 15);
    ASSERT_TRUE(secondRow);
    EXPECT_EQ(Vec2(secondRow->U, secondRow->V), Vec2(0, 16));
    EXPECT_FALSE(FontAtlasCache::getFontAtlasCharMap(folder + "1.png", 0, 16, '0'));
    // The cast selects the overload for textures; a bare null pointer would not say which one is
    // meant.
    EXPECT_FALSE(FontAtlasCache::getFontAtlasCharMap(static_cast<Texture2D*>(nullptr), 16, 16, '0'));
}

TEST_F(FontTest, GlyphsFillPageAfterPageWithoutOverlapOrOverhang) {
    const auto atlas = trueType(150, 6);
    const std::u16string text = u"._-|Qj(魚釣池跳育WM@%&gypq#$[]{}";
    // The result tells whether something new was added, so the same text gives false the second
    // time.
    ASSERT_TRUE(atlas->prepareLetterDefinitions(text));
    EXPECT_FALSE(atlas->prepareLetterDefinitions(text));
    EXPECT_GT(atlas->getPageCount(), 1);

    std::vector<std::pair<int, Rect>> cells;
    for (const char16_t character : text) {
        const FontLetterDefinition letter = *letterOf(*atlas, character);
        // The half pixel taken off keeps cells that merely touch from counting as an overlap. Each
        // cell is then compared with those before it on the same page, which covers every pair
        // once.
        const Rect cell(letter.U, letter.V, letter.width - 0.5f, letter.height - 0.5f);
        EXPECT_LT(std::max(cell.getMaxX(), cell.getMaxY()), FontAtlas::CacheTextureWidth);
        for (const auto& [page, other] : cells)
            EXPECT_FALSE(page == letter.textureID && cell.intersectsRect(other));
        cells.emplace_back(letter.textureID, cell);
    }
}

// Cells go left to right one pixel apart, a space moves the pen by one pixel, and a row that starts where a whole line
// (with the cell's edge) no longer fits starts the next page instead.
TEST_F(FontTest, CellsFollowInRowsAndAPageEndsWhereALineNoLongerFits) {
    const auto atlas = trueType(120, 4);
    ASSERT_EQ(atlas->getPageCount(), 1);
    EXPECT_EQ(atlas->getTexture(0)->isAntialiasEnabled(), makeRef<Texture2D>()->isAntialiasEnabled());
    const std::u16string text = u"ABC DEFGHIJKLMNOPQRSTUVWXYZabcdefghijklm";
    ASSERT_TRUE(atlas->prepareLetterDefinitions(text));
    ASSERT_GT(atlas->getPageCount(), 1);

    // Follows the atlas's layout with a pen of its own. The 2 added to the line height stands for
    // the cell's edge, and the row height is the tallest letter met in the row so far.
    const float fullLine = atlas->getLineHeight() + 2;
    int page = 0;
    float penX = 0, rowTop = 0, rowHeight = 0;
    for (const char16_t character : text) {
        const FontLetterDefinition letter = *letterOf(*atlas, character);
        SCOPED_TRACE(static_cast<int>(character));
        // A space has no cell to compare, but the next letter must start one pixel further on.
        if (letter.width == 0) {
            penX += 1;
            continue;
        }
        // A letter continues the row, opens a row below it, or opens the next page. Within a row a
        // cell at 0 that is 50 wide puts the next at 51. A new row begins under the tallest letter
        // of the last one and must still have room for a full line.
        if (letter.textureID == page && letter.V == rowTop) {
            EXPECT_EQ(letter.U, penX);
        } else if (letter.textureID == page) {
            EXPECT_EQ(letter.U, 0);
            EXPECT_EQ(letter.V, rowTop + rowHeight);
            EXPECT_LT(letter.V + fullLine, FontAtlas::CacheTextureWidth);
            rowHeight = 0;
        } else {
            EXPECT_EQ(letter.textureID, page + 1);
            EXPECT_EQ(Vec2(letter.U, letter.V), Vec2::ZERO);
            // The page may be left only when another full line would not have fitted below the
            // last row; otherwise space was wasted.
            EXPECT_GE(rowTop + rowHeight + fullLine, FontAtlas::CacheTextureWidth);
            EXPECT_TRUE(atlas->getTexture(letter.textureID)->isAntialiasEnabled());
            page = letter.textureID;
            // Cleared on a new page as on a new row, so that the height is gathered from the
            // letter below and not carried over.
            rowHeight = 0;
        }
        rowTop = letter.V;
        rowHeight = std::max(rowHeight, letter.height);
        penX = letter.U + letter.width + 1;
    }
}

// The preset collections are rendered in their own order, so their first characters open the first row.
TEST_F(FontTest, APresetCollectionFillsTheAtlasUpFrontInItsOwnOrder) {
    // The first two characters of each collection must sit side by side at the top left, which
    // fixes the order of rendering. They are swapped between the two collections.
    for (const auto& [glyphs, first, second, count] :
         {std::tuple(GlyphCollection::ASCII_PRINTABLE, u'!', u'"', 95),
          std::tuple(GlyphCollection::ASCII_AND_LATIN1, u'"', u'!', 189)}) {
        const TTFConfig config{.fontFilePath = std::string(test::kFontFile), .fontSize = 20, .glyphs = glyphs};
        const auto atlas = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasTTF(&config));
        const FontLetterDefinition opening = *letterOf(*atlas, first);
        const FontLetterDefinition next = *letterOf(*atlas, second);
        EXPECT_EQ(Vec2(opening.U, opening.V), Vec2::ZERO);
        EXPECT_EQ(Vec2(next.U, next.V), Vec2(opening.width + 1, 0));
        EXPECT_FALSE(atlas->prepareLetterDefinitions(u" ~"));
        // The inverted exclamation mark is beyond ASCII, so it is new to the 95 character set but
        // already present in the Latin one.
        EXPECT_EQ(atlas->prepareLetterDefinitions(u"¡"), count == 95);
    }
}

// The byte ff cannot occur in UTF-8. It voids the whole custom set, so even the valid A before it
// is missing up front, but the atlas is still made and can take letters later.
TEST_F(FontTest, CustomCharactersGoInUpFrontOnlyWhenTheyAreWholeUtf8) {
    for (const auto& [custom, upFront] : {std::pair("AB"s, true), std::pair("A\xff"s, false)}) {
        SCOPED_TRACE(custom);
        const TTFConfig config{.fontFilePath = std::string(test::kFontFile),
                               .fontSize = 20,
                               .glyphs = GlyphCollection::CUSTOM,
                               .customGlyphs = custom};
        const auto atlas = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasTTF(&config));
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->prepareLetterDefinitions(u"A"), !upFront);
    }
}

TEST_F(FontTest, ASpaceOrAnOversizedGlyphOnlyAdvancesAndAMissingOneIsInvalid) {
    // At this size a W does not fit on a page, so it is treated like a space: no cell, but the pen
    // still moves and the text keeps its spacing.
    const auto atlas = trueType(900);
    atlas->prepareLetterDefinitions(u" W\u0E01");
    for (const char16_t character : {u' ', u'W'}) {
        EXPECT_EQ(letterOf(*atlas, character)->width, 0);
        EXPECT_GT(letterOf(*atlas, character)->xAdvance, 0);
    }
    EXPECT_FALSE(letterOf(*atlas, u'\u0E01'));
    // A character that the face lacks is known all the same: its definition is handed out, and says so.
    FontLetterDefinition letter{.xAdvance = 99};
    EXPECT_FALSE(atlas->getLetterDefinitionForChar(u'\u0E01', letter));
    EXPECT_EQ(letter.xAdvance, 0);
    letter.xAdvance = 99;
    EXPECT_FALSE(atlas->getLetterDefinitionForChar(u'Z', letter));
    EXPECT_EQ(letter.xAdvance, 99) << "an unknown character leaves the definition as it was";
}

TEST_F(FontTest, ATrueTypeKerningArrayHasAZeroFirstAndAnEmptyTextHasNone) {
    const auto atlas = trueType(20);
    const auto& font = dynamic_cast<const FontFreeType&>(atlas->getFont());
    // Starts at -1 so that a 0 afterwards was written by the call and not left over.
    int count = -1;
    EXPECT_EQ(font.getHorizontalKerningForTextUTF16(u"", count), nullptr);
    EXPECT_EQ(count, 0);
    // The caller owns the array and frees it with delete[]. Each slot holds the adjustment between
    // its character and the one before, so the first is 0 and AV gives two entries.
    const std::unique_ptr<int[]> kernings(font.getHorizontalKerningForTextUTF16(u"AV", count));
    ASSERT_NE(kernings, nullptr);
    EXPECT_EQ(std::vector(kernings.get(), kernings.get() + count),
              (std::vector{0, font.getHorizontalKerningForChars(u'A', u'V')}));
}

// What getGlyphBitmap hands back. The bitmap of a plain glyph is a view into the font that the
// next rendering may overwrite; an outlined one has to be returned through discardGlyphBitmap.
struct Glyph {
    unsigned char* bitmap = nullptr;
    int width = 0;
    int height = 0;
    Rect box;
    int xAdvance = 0;
};

Glyph glyphOf(FontFreeType& font, char16_t character) {
    Glyph glyph;
    glyph.bitmap = font.getGlyphBitmap(character, glyph.width, glyph.height, glyph.box, glyph.xAdvance);
    return glyph;
}

// A plain glyph is read where the font rendered it, without allocating; an outlined one is a picture of its own, two
// bytes a pixel, whose second bytes are the plain glyph's coverage where the outline's box puts it.
TEST_F(FontTest, APlainGlyphIsReadWhereTheFontRenderedItAndAnOutlinedOneKeepsItsBody) {
    const TTFConfig plainConfig{.fontFilePath = std::string(test::kFontFile), .fontSize = 40};
    const auto plain = RefPtr<FontFreeType>::adopt(FontFreeType::create(plainConfig));
    // A first rendering gets one-time allocations out of the way, so that the count around the
    // second shows the cost of a glyph alone.
    glyphOf(*plain, u'g');
    const std::size_t allocations = test::allocationCount();
    const Glyph view = glyphOf(*plain, u'g');
    EXPECT_EQ(test::allocationCount(), allocations) << "no copy";
    ASSERT_NE(view.bitmap, nullptr);
    ASSERT_GT(view.width * view.height, 0);
    // Copied now, because the view is the font's own memory.
    const std::vector<std::uint8_t> coverage(view.bitmap, view.bitmap + view.width * view.height);

    TTFConfig outlinedConfig = plainConfig;
    outlinedConfig.outlineSize = 2;
    const auto outlined = RefPtr<FontFreeType>::adopt(FontFreeType::create(outlinedConfig));
    const Glyph both = glyphOf(*outlined, u'g');
    ASSERT_NE(both.bitmap, nullptr);
    EXPECT_EQ(both.box.size, Size(both.width, both.height));
    EXPECT_EQ(both.xAdvance, view.xAdvance);
    // Finds the outlined picture's row that belongs to a row of the plain glyph. If both boxes
    // have the same vertical origin, the plain top row falls on row 2, the size of the outline.
    const float top = outlined->getOutlineSize() - both.box.origin.y;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const int bothX = static_cast<int>(view.box.origin.x - both.box.origin.x) + x;
            const int bothY = static_cast<int>(top + view.box.origin.y) + y;
            // The factor 2 steps over whole pixels and the 1 selects the second byte, which holds
            // the glyph's body.
            ASSERT_EQ(both.bitmap[(bothY * both.width + bothX) * 2 + 1], coverage[y * view.width + x])
                << x << ", " << y;
        }
    }
    outlined->discardGlyphBitmap(both.bitmap);

    // A space has no picture but moves the pen, with an outline too; a character that no font has does neither.
    for (FontFreeType* font : {plain.get(), outlined.get()}) {
        const Glyph space = glyphOf(*font, u' ');
        EXPECT_EQ(space.width * space.height, 0);
        EXPECT_GT(space.xAdvance, 0);
        const Glyph missing = glyphOf(*font, u'\uE123');
        EXPECT_EQ(missing.bitmap, nullptr);
        EXPECT_EQ(missing.box.size, Size::ZERO);
        EXPECT_EQ(missing.xAdvance, 0);
    }
}

// A page holds a distance map three pixels larger on every side than the glyph it is built from.
TEST_F(FontTest, ADistanceMapIsBuiltWhereTheGlyphGoesOnThePage) {
    const auto font = RefPtr<FontFreeType>::adopt(
        FontFreeType::create(std::string(test::kFontFile), 30, GlyphCollection::DYNAMIC, "", true, 0));
    ASSERT_TRUE(font && font->isDistanceFieldEnabled());
    const Glyph glyph = glyphOf(*font, u'I');
    ASSERT_NE(glyph.bitmap, nullptr);
    // The expected map is computed from a copy of the coverage, apart from the one the font writes
    // to the page.
    const std::vector<std::uint8_t> coverage(glyph.bitmap, glyph.bitmap + glyph.width * glyph.height);
    const std::vector<std::uint8_t> map = makeDistanceMap(coverage, glyph.width, glyph.height);
    const int mapWidth = glyph.width + 2 * DistanceMapSpread;
    const int mapHeight = glyph.height + 2 * DistanceMapSpread;

    // The page starts as zeros, so a byte written outside the map's rectangle would be seen.
    std::vector<unsigned char> page(FontAtlas::CacheTextureWidth * FontAtlas::CacheTextureHeight);
    font->renderCharAt(page.data(), 10, 20, glyph.bitmap, glyph.width, glyph.height);
    for (int y = 0; y < FontAtlas::CacheTextureHeight; ++y) {
        for (int x = 0; x < FontAtlas::CacheTextureWidth; ++x) {
            // The given position is the corner of the map and not of the glyph: page (10, 20) is
            // map[0]. A glyph 4 wide and 22 high covers 10 by 28 pixels from there.
            const bool inside = x >= 10 && y >= 20 && x < 10 + mapWidth && y < 20 + mapHeight;
            ASSERT_EQ(page[y * FontAtlas::CacheTextureWidth + x], inside ? map[(y - 20) * mapWidth + x - 10] : 0)
                << x << ", " << y;
        }
    }
}

// A distance map reaches three pixels beyond its glyph on every side, so its cell is that much larger and begins that
// much further left and up: the glyph itself stays where the plain font draws it (within the pixel that hinting moves).
TEST_F(FontTest, ADistanceMapCellReachesBeyondThePlainGlyphOnEverySide) {
    const auto plain = trueType(40);
    const auto mapped = trueType(40, 0, true);
    mapped->prepareLetterDefinitions(u"AgW|");
    plain->prepareLetterDefinitions(u"AgW|");
    // A string view is used because looping over the bare literal would also visit its terminating
    // zero.
    for (const char16_t character : u"AgW|"sv) {
        SCOPED_TRACE(static_cast<int>(character));
        const FontLetterDefinition glyph = *letterOf(*plain, character);
        const FontLetterDefinition map = *letterOf(*mapped, character);
        EXPECT_NEAR(map.offsetX, glyph.offsetX - DistanceMapSpread, 1);
        EXPECT_NEAR(map.offsetY, glyph.offsetY - DistanceMapSpread, 1);
        EXPECT_NEAR(map.width, glyph.width + 2 * DistanceMapSpread, 1);
        EXPECT_NEAR(map.height, glyph.height + 2 * DistanceMapSpread, 1);
    }
}

// 65601 is 65536 + 65, so an id cut to 16 bits would turn into A and replace its definition.
TEST_F(FontTest, ABitmapFontKeepsItsLettersFromIdsBeyondSixteenBits) {
    writeImage("fonts/page.png", 64, 64, Color4B::WHITE);
    resources().writeResource("fonts/a.fnt", "info face=\"A\" size=32 padding=1,2,3,4\n"
                                             "common lineHeight=40\npage id=0 file=\"page.png\"\nchars count=2\n"
                                             "char id=65 x=3 y=4 width=10 height=20 xoffset=-1 yoffset=2 xadvance=11\n"
                                             "char id=65601 x=50 y=50 width=1 height=1\n"
                                             "kerning first=65 second=86 amount=-2\n");
    const auto atlas = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasFNT("fonts/a.fnt", {1, 0}));
    ASSERT_TRUE(atlas);
    const FontLetterDefinition a = *letterOf(*atlas, u'A');
    // The x of 3 from the descriptor moves to 4 by the offset {1, 0} given to the cache; y stays
    // at 4.
    EXPECT_EQ(Rect(a.U, a.V, a.width, a.height), Rect(4, 4, 10, 20));
    EXPECT_EQ(Vec2(a.offsetX, a.offsetY), Vec2(-1, 2));
    int count = 0;
    const std::unique_ptr<int[]> kernings(atlas->getFont().getHorizontalKerningForTextUTF16(u"AVA", count));
    ASSERT_EQ(count, 3);
    // The descriptor has a pair for A then V, but none for V then A, so the third entry is 0.
    EXPECT_EQ(std::vector(kernings.get(), kernings.get() + count), (std::vector{0, -2, 0}));
    EXPECT_EQ(atlas->getFont().getHorizontalKerningForTextUTF16(u"", count), nullptr);
    EXPECT_EQ(count, 0);

    // Scaled, the cell stays where it is and the advance is cut to whole pixels.
    atlas->scaleFontLetterDefinition(0.5f);
    const FontLetterDefinition half = *letterOf(*atlas, u'A');
    EXPECT_EQ(Rect(half.U, half.V, half.width, half.height), Rect(4, 4, 5, 10));
    EXPECT_EQ(Vec2(half.offsetX, half.offsetY), Vec2(-0.5f, 1));
    EXPECT_EQ(half.xAdvance, 5);
}

// Each key is looked for from where the one before it was found, whatever separates them; a value that does not fit
// its 16 bits wraps as in the binary form.
/// A configuration read from a descriptor's contents, or null.
RefPtr<BMFontConfiguration> parsed(std::string_view contents) {
    const auto font = makeRef<BMFontConfiguration>();
    // The parser returns the set of characters, or null when it cannot read the contents, so the
    // member also tells whether parsing worked.
    font->characterSet = font->parseContents(contents);
    return font->characterSet ? font : nullptr;
}

/// The characters of a configuration in the order of its table.
std::vector<BMFontDef> fontDefsOf(const BMFontConfiguration& font) {
    std::vector<BMFontDef> defs;
    // The hash table also links its entries in order of insertion, so walking hh.next gives the
    // order in which the characters were first read.
    for (const BMFontDefHashElement* element = font.fontDefDictionary; element;
         element = static_cast<const BMFontDefHashElement*>(element->hh.next))
        defs.push_back(element->fontDef);
    return defs;
}

// The later line wins but the earlier place stays: 65 remains first with the advance of 3. A
// repeated pair likewise replaces the amount and leaves the count at 1.
TEST(BMFontConfiguration, ARepeatedCharacterOrPairTakesThePlaceOfTheFirst) {
    const RefPtr<BMFontConfiguration> read =
        parsed("char id=65 xadvance=1\nchar id=66 xadvance=2\nchar id=65 xadvance=3\n"
               "kerning first=65 second=86 amount=-1\n"
               "kerning first=65 second=86 amount=-2\n");
    ASSERT_TRUE(read);
    const std::vector<BMFontDef> defs = fontDefsOf(*read);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(std::tuple(defs[0].charID, defs[0].xAdvance, defs[1].charID), std::tuple(65u, 3, 66u));
    EXPECT_EQ(std::tuple(read->kerningCount(), read->kerningFor(65, 86)), std::tuple(1u, -2));
}

// Tabs and spaces separate keys alike, and keys that are absent leave zeros, as for 66. The last
// line, a character after the kernings with no line end, adds nothing, and the announced count of
// 3 does not matter.
TEST(BMFontConfiguration, ReadsEachTextLineByItsKeysInTurn) {
    const RefPtr<BMFontConfiguration> read =
        parsed("info face=\"Round\"\tsize=-32 bold=0 padding=1,2,3,4\n"
               "common lineHeight=40\tbase=30\n"
               "page id=0\tfile=\"pages/p.png\"\n"
               "chars count=3\n"
               "char id=65\tx=3.5\ty=4 width=10\theight=20\txoffset=-1\tyoffset=40000\txadvance=11\n"
               "char id=66 xadvance=7\n"
               "kerning first=65\tsecond=86\tamount=-2\n"
               "char id=67 x=1 y=1 width=1 height=1");
    ASSERT_TRUE(read);
    const BMFontConfiguration& font = *read;
    EXPECT_EQ(std::tuple(font.fontSize, font.commonHeight, font.atlasName), std::tuple(-32, 40, "pages/p.png"));
    EXPECT_EQ(std::tuple(font.padding.top, font.padding.right, font.padding.bottom, font.padding.left),
              std::tuple(1, 2, 3, 4));
    const std::vector<BMFontDef> defs = fontDefsOf(font);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(font.fontDefCount(), 2u);
    EXPECT_EQ(*font.characterSet, (std::set<std::uint32_t>{65, 66}));
    const BMFontDef& a = defs[0];
    // 40000 does not fit in 16 signed bits and wraps to 40000 - 65536 = -25536. Coordinates are
    // kept as fractions, hence 3.5.
    EXPECT_EQ(std::tuple(a.charID, a.rect, a.xOffset, a.yOffset, a.xAdvance),
              std::tuple(65u, Rect(3.5f, 4, 10, 20), -1, -25536, 11));
    const BMFontDef& b = defs[1];
    EXPECT_EQ(std::tuple(b.charID, b.rect, b.xAdvance), std::tuple(66u, Rect(), 7));
    EXPECT_EQ(font.kerningFor('A', 'V'), -2);
    EXPECT_EQ(font.kerningFor('V', 'A'), 0);
}

TEST(BMFontConfiguration, ReadsTheBinaryFormAndSurvivesEveryTruncation) {
    // The contents hold zero bytes, so the literal must be a string view; converted from a plain C
    // string it would end at the first zero.
    const std::string_view file = "BMF\3"
                                  "\1\13\0\0\0"
                                  "\40\0\0\0\0\0\0\1\2\3\4"
                                  "\2\2\0\0\0"
                                  "\50\0"
                                  "\3\6\0\0\0"
                                  "p.png\0"
                                  "\4\24\0\0\0"
                                  "A\0\0\0\3\0\4\0\12\0\24\0\377\377\2\0\13\0\0\0"
                                  "\5\12\0\0\0"
                                  "A\0\0\0V\0\0\0\376\377"sv;
    const RefPtr<BMFontConfiguration> read = parsed(file);
    ASSERT_TRUE(read);
    const BMFontConfiguration& font = *read;
    EXPECT_EQ(std::tuple(font.fontSize, font.commonHeight, font.padding.left, font.atlasName),
              std::tuple(32, 40, 4, "p.png"));
    const std::vector<BMFontDef> defs = fontDefsOf(font);
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].rect, Rect(3, 4, 10, 20));
    EXPECT_EQ(defs[0].xOffset, -1);
    EXPECT_EQ(font.kerningFor('A', 'V'), -2);

    // Each shorter piece must still give a configuration, since the result is dereferenced without
    // a check. The kerning block is last, so a cut anywhere leaves it incomplete and no pair may
    // be taken from it.
    for (std::size_t length = 1; length < file.size(); ++length)
        EXPECT_EQ(parsed(file.substr(0, length))->kerningCount(), 0u);

    // The size is read as 16 bits without a sign; a kerning block of 30 bytes holds three pairs.
    EXPECT_EQ(parsed("BMF\3\1\2\0\0\0\340\377"sv)->fontSize, 65504);
    const std::string pairs = "BMF\3\5\36\0\0\0"s + std::string("A\0\0\0V\0\0\0\1\0"sv) +
                              std::string("A\0\0\0W\0\0\0\2\0"sv) + std::string("B\0\0\0V\0\0\0\3\0"sv);
    EXPECT_EQ(parsed(pairs)->kerningCount(), 3u);
}

TEST(DistanceField, MeasuresFromTheEdgeAlikeOnEverySide) {
    constexpr int kSide = 7;
    constexpr int kMapSide = kSide + 2 * DistanceMapSpread;
    const auto map = makeDistanceMap(std::vector<std::uint8_t>(kSide * kSide, 255), kSide, kSide);
    ASSERT_EQ(map.size(), std::size_t{kMapSide * kMapSide});
    // The value 128 marks the edge and each pixel of distance is worth 16. The middle of the 7
    // wide square is 3.5 inside, 128 + 3.5 * 16 = 184; the outermost pixel is 2.5 outside, 128 -
    // 2.5 * 16 = 88.
    const std::array<int, kMapSide> across{88, 104, 120, 136, 152, 168, 184, 168, 152, 136, 120, 104, 88};
    for (int i = 0; i < kMapSide; ++i) {
        EXPECT_EQ(map[kMapSide / 2 * kMapSide + i], across[i]);
        EXPECT_EQ(map[i * kMapSide + kMapSide / 2], across[i]);
    }
    // A single empty pixel has no edge to measure from, so all 7 * 7 values are 0.
    EXPECT_EQ(makeDistanceMap(std::vector<std::uint8_t>(1), 1, 1), std::vector<std::uint8_t>(49));

    // Half covered between a covered and an empty column, a pixel lies on the edge.
    const auto half = makeDistanceMap(std::vector<std::uint8_t>{255, 128, 0, 255, 128, 0, 255, 128, 0}, 3, 3);
    // The glyph's middle pixel is at row and column 3 + 1 = 4 of a map 9 wide, index 40.
    EXPECT_EQ(half[(DistanceMapSpread + 1) * (3 + 2 * DistanceMapSpread) + DistanceMapSpread + 1], 128);

    // The gradient of an edge pixel is of unit length; the others have none.
    const std::array<double, 9> edge{1, 0.5, 0, 1, 0.5, 0, 1, 0.5, 0};
    std::array<double, 9> gx{}, gy{};
    computeGradient(edge.data(), 3, 3, gx.data(), gy.data());
    // Coverage falls from left to right, so the gradient points left, towards the covered side.
    // Pixels 3 and 5 are fully covered and empty, and get none even though their neighbour
    // differs.
    EXPECT_EQ(std::pair(gx[4], gy[4]), std::pair(-1.0, 0.0));
    EXPECT_EQ(std::pair(gx[3], gx[5]), std::pair(0.0, 0.0));
}

TEST(DistanceField, PlacesTheEdgeWithinAPixelFromItsCoverage) {
    struct Case {
        double gx, gy, a, distance;
    };
    // Less than half coverage gives a positive distance and more a negative one. Along an axis it
    // is 0.5 - 0.3 = 0.2. Across a diagonal the corner is about 0.707 from the centre and an area
    // of 0.1 reaches 0.316 in from it, leaving 0.391; coverage 0.9 mirrors this with the opposite
    // sign.
    const Case cases[] = {
        {1, 0, 0.3, 0.2},                                         // along an axis
        {1, 1, 0.1, 0.5 * std::sqrt(2.0) - std::sqrt(0.1)},       // a corner cut off
        {2, 1, 0.5, 0},                                           // through the middle
        {1, 1, 0.9, -0.5 * std::sqrt(2.0) + std::sqrt(0.1)},      // all but a corner
        {-1, 2, 0.1, 0.5 * 3 / std::sqrt(5.0) - std::sqrt(0.08)}, // signs and order do not count
    };
    for (const Case& c : cases)
        EXPECT_NEAR(edgeDistance(c.gx, c.gy, c.a), c.distance, 1e-12) << c.gx << ' ' << c.gy << ' ' << c.a;
}

TEST_F(FontTest, ACharacterMapFromAPropertyListFindsItsImageBesideIt) {
    Image image;
    image.initWithRawData(std::vector<std::uint8_t>(32 * 20 * 4), 32, 20);
    image.saveToFile(writable().path("digits.png"));
    // The list gives the image by name alone, so it has to be looked for in the list's own folder.
    const std::string list = writable().write("digits.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>textureFilename</key><string>digits.png</string><key>firstChar</key><integer>48</integer>
        <key>itemWidth</key><integer>16</integer><key>itemHeight</key><integer>10</integer></dict></plist>)");

    const auto atlas = HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(list));
    ASSERT_TRUE(atlas);
    const FontLetterDefinition three = *letterOf(*atlas, u'3');
    // The first character is 48, the digit 0, so 3 has index 3. With 32 / 16 = 2 cells to a row it
    // stands in column 1 of row 1, at (16, 10).
    EXPECT_EQ(Rect(three.U, three.V, three.width, three.height), Rect(16, 10, 16, 10));
    EXPECT_EQ(three.xAdvance, 16);
}

} // namespace
} // namespace rill
