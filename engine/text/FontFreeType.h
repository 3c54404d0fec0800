#pragma once

#include "engine/core/RefPtr.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphBitmap.h"
#include "engine/text/TTFConfig.h"

#include <cstdint>
#include <span>

namespace rill {

/// A TrueType or OpenType font at one size. It renders each glyph as coverage, as coverage beside that of a round
/// outline, or as a distance map. All fonts of one file share its bytes.
class FontFreeType final : public Font {
public:
    /// The resource, if the bundle has it, that supplies the characters which another font lacks.
    static constexpr std::string_view kFallbackPath = "fonts/fallback.otf";

    /// Null where the file is missing or no font, or has no character map or not this size. `faceIndex` picks a
    /// font out of a collection.
    static RefPtr<FontFreeType> create(const TTFConfig& config, int faceIndex = 0);
    /// A label's font: the characters of `glyphs` (those of `customGlyphs` for the custom collection) go into its
    /// atlas up front, and with `distanceFieldEnabled` and no outline its glyphs are distance maps.
    static RefPtr<FontFreeType> create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                       const std::string& customGlyphs, bool distanceFieldEnabled, int outline);

    /// Forgets the library and the files read. A living font keeps what it needs.
    static void shutdownFreeType();

    explicit FontFreeType(TTFConfig config);
    ~FontFreeType() override;

    /// Gives the same atlas for as long as that lives, with a reference only the first time.
    FontAtlas* createFontAtlas() override;
    int* getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const override;
    int getHorizontalKerningForChars(char16_t first, char16_t second) const;
    int getFontMaxHeight() const override;

    /// In pixels.
    int getFontAscender() const;
    float getOutlineSize() const { return outlineSize_; }
    bool usesDistanceField() const { return config_.usesDistanceField(); }

    /// Whether characters can be looked up at all, which takes a Unicode or GB2312 character map.
    bool hasKnownEncoding() const;

    /// Empty, and without advance, for a character that both the font and the fallback lack.
    GlyphBitmap getGlyphBitmap(char16_t character);

    /// Copies the glyph's picture into a page of the atlas's width, of as many bytes a pixel as the glyph, with its
    /// top left pixel at (`x`, `y`).
    void renderCharAt(std::span<std::uint8_t> page, int x, int y, const GlyphBitmap& glyph) const;

private:
    struct Face;

    bool createFontObject(int faceIndex);
    GlyphBitmap getFallbackGlyphBitmap(char16_t character);
    GlyphBitmap getGlyphBitmapWithOutline(unsigned glyphIndex, const GlyphBitmap& body);

    TTFConfig config_;
    float outlineSize_ = 0;
    std::unique_ptr<Face> face_;
    RefPtr<FontFreeType> fallback_;
    /// Not held: the atlas holds this font, which goes with it.
    FontAtlas* fontAtlas_ = nullptr;
};

} // namespace rill
