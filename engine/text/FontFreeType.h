#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/text/Font.h"
#include "engine/text/TTFConfig.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cstdint>
#include <memory>
#include <string>

namespace rill {

class Data;

/// A TrueType or OpenType font at one size. It renders each glyph as coverage, as coverage beside that of a round
/// outline, or as a distance map. All fonts of one file share its bytes.
class FontFreeType final : public Font {
public:
    /// The resource, if the bundle has it, that supplies the characters which another font lacks.
    static constexpr std::string_view kFallbackPath = "fonts/fallback.otf";

    /// A label's font: the characters of `glyphs` (those of `customGlyphs` for the custom collection) go into its
    /// atlas up front, and with `distanceFieldEnabled` its glyphs are distance maps, which takes a font without
    /// outline. Null where the file is missing or no font, or has no character map or not this size. The font comes
    /// with its creation reference, not autoreleased: `createFontAtlas` hands it on to the atlas, and a font that
    /// makes no atlas is released by the caller.
    static FontFreeType* create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                const std::string& customGlyphs, bool distanceFieldEnabled, int outline);
    /// The same from a label's configuration; `faceIndex` picks a font out of a collection.
    static FontFreeType* create(const TTFConfig& config, int faceIndex = 0);

    /// Forgets the library and the files read. A living font keeps what it needs.
    static void shutdownFreeType();

    FontFreeType(bool distanceFieldEnabled, int outline);
    ~FontFreeType() override;

    /// Gives the same atlas for as long as that lives, with a reference only the first time. The first time, the
    /// font also lets go of its creation reference: from then on the atlas keeps it.
    FontAtlas* createFontAtlas() override;
    int* getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const override;
    int getHorizontalKerningForChars(char16_t first, char16_t second) const;
    int getFontMaxHeight() const override { return lineHeight_; }

    /// In pixels.
    int getFontAscender() const;
    float getOutlineSize() const { return outlineSize_; }
    bool isDistanceFieldEnabled() const { return distanceFieldEnabled_; }

    /// The character map's four-letter tag.
    FT_Encoding getEncoding() const { return encoding_; }
    /// Whether characters can be looked up at all, which takes a Unicode or GB2312 character map.
    bool hasKnownEncoding() const;

    /// The picture of a character, `outWidth` x `outHeight` pixels, top row first: coverage, or with an outline two
    /// bytes a pixel, the outline's coverage and then the glyph's. `outRect` is the glyph's box from the pen, its
    /// top measured down from the baseline; `xAdvance` is the pen's advance. Without outline the picture is the
    /// font's and lasts until its next glyph; an outlined one is the caller's, for `renderCharAt` or
    /// `discardGlyphBitmap`. Null, with an empty box and no advance, for a character that both the font and the
    /// fallback lack.
    unsigned char* getGlyphBitmap(char16_t charCode, int& outWidth, int& outHeight, Rect& outRect, int& xAdvance);

    /// Puts a picture from `getGlyphBitmap` into a page of the atlas's width, of as many bytes a pixel as the
    /// picture, with its top left pixel at (`posX`, `posY`), and is done with the picture. A distance map is built
    /// here, larger than the picture by its spread on every side.
    void renderCharAt(unsigned char* dest, int posX, int posY, unsigned char* bitmap, int bitmapWidth,
                      int bitmapHeight) const;
    /// Gives back a picture that will not be rendered.
    void discardGlyphBitmap(unsigned char* bitmap) const;

private:
    class Gb2312Converter;

    bool createFontObject(const std::string& fontName, float fontSize, int faceIndex = 0);
    /// The stroked outline's coverage, `outBox` pixels large (in 64ths of a pixel from the pen); null on failure.
    unsigned char* getGlyphBitmapWithOutline(FT_ULong glyphCode, FT_BBox& outBox);
    unsigned char* getFallbackGlyphBitmap(char16_t charCode, int& outWidth, int& outHeight, Rect& outRect,
                                          int& xAdvance);

    FT_Face fontRef_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    FT_Encoding encoding_ = FT_ENCODING_UNICODE;
    std::string fontName_;
    bool distanceFieldEnabled_ = false;
    float outlineSize_ = 0;
    int lineHeight_ = 0;
    /// Not held: the atlas holds this font, which goes with it.
    FontAtlas* fontAtlas_ = nullptr;
    GlyphCollection usedGlyphs_ = GlyphCollection::ASCII_AND_LATIN1;
    std::string customGlyphs_;

    /// The library and the file's bytes, held for as long as the face and stroker made from them.
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<const Data> fontData_;
    /// For a face whose characters are numbered in GB2312.
    std::unique_ptr<Gb2312Converter> gb2312_;
    /// What a font of the fallback file is made with, and that font once a character has needed it.
    float fontSize_ = 0;
    int outline_ = 0;
    RefPtr<FontFreeType> fallback_;
};

} // namespace rill
