/*
 * Draws UTF-8 text into an RGBA bitmap. `shape` gives each character a face and an advance,
 * `takeLine` cuts the glyphs into lines, and an `Ink` gathers the coverage of one colour before
 * blending it in. Lines are spans into the glyph vector, which must therefore outlive them
 * unchanged. The fonts are opened at the first call and kept for later ones. Text that cannot be
 * converted, or a font size of 0, gives an empty bitmap.
 */
#include "engine/platform/desktop/SystemText.h"

#include "engine/core/Utf.h"
#include "engine/math/Scalar.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace rill {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;
// Measuring and drawing share these flags, so that advances match the shapes drawn. Embedded
// bitmaps are refused because the stroker needs outlines.
constexpr int kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
constexpr int kMaxSide = 16384;

struct Glyph {
    char32_t character;
    FT_Face face;
    FT_UInt index;
    FT_Pos advance; ///< With the kerning towards the next glyph.
};

using Line = std::span<const Glyph>;

int ceilToPixels(FT_Pos units) {
    return static_cast<int>((units + kUnitsPerPixel - 1) / kUnitsPerPixel);
}

bool isSpace(const Glyph& glyph) {
    return StringUtils::isUnicodeSpace(glyph.character);
}

std::vector<Glyph> shape(std::u32string_view text, SystemFonts& fonts, FT_Face font, int fontSize) {
    std::vector<Glyph> glyphs;
    for (const char32_t character : text) {
        // Control characters are measured and drawn as spaces, but the glyph keeps the original
        // character, by which `takeLine` knows a newline.
        const char32_t shown = character < U' ' ? U' ' : character;
        FT_Face face = fonts.findForCharacter(font, shown);
        // Faces are shared between calls and may still have the size of an earlier one.
        if (face->size->metrics.y_ppem != fontSize)
            FT_Set_Pixel_Sizes(face, 0, fontSize);
        const FT_UInt index = FT_Get_Char_Index(face, shown);
        if (FT_Vector kerning; !glyphs.empty() && glyphs.back().face == face &&
                               FT_Get_Kerning(face, glyphs.back().index, index, FT_KERNING_DEFAULT, &kerning) == 0)
            glyphs.back().advance += kerning.x;
        const bool loaded = FT_Load_Glyph(face, index, kLoadFlags) == 0;
        glyphs.push_back({character, face, index, loaded ? face->glyph->advance.x : 0});
    }
    return glyphs;
}

bool mayBreakBetween(const Glyph& before, const Glyph& after) {
    return isSpace(before) || StringUtils::isCJKUnicode(before.character) || StringUtils::isCJKUnicode(after.character);
}

/// Takes as many words as fit, or as many characters of a word that is too long, off the front of `rest`.
Line takeLine(Line& rest, FT_Pos maxWidth) {
    const auto take = [&rest](std::size_t length, std::size_t skipped) {
        const Line line = rest.first(length);
        rest = rest.subspan(length + skipped);
        return line;
    };
    // With a box 10 pixels wide, `maxWidth` is 640. If the glyphs of "ab cd" are 192 units each,
    // "ab " makes 576 and c would reach 768, so the line ends after the space, is trimmed to "ab",
    // and "cd" is left.
    FT_Pos width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); width += rest[i++].advance) {
        if (rest[i].character == U'\n')
            return take(i, 1);
        // The first glyph is taken whatever its width, so a narrow box cannot stall the caller's
        // loop.
        if (i == 0 || isSpace(rest[i]))
            continue;
        if (mayBreakBetween(rest[i - 1], rest[i]))
            lastBreak = i;
        if (maxWidth > 0 && width + rest[i].advance > maxWidth) {
            Line line = take(lastBreak > 0 ? lastBreak : i, 0);
            while (!line.empty() && isSpace(line.back()))
                line = line.first(line.size() - 1);
            return line;
        }
    }
    return take(rest.size(), 0);
}

int widthOf(Line line) {
    FT_Pos width = 0;
    for (const Glyph& glyph : line)
        width += glyph.advance;
    return ceilToPixels(width);
}

/// The offset that puts something at the start (0), middle (1) or end (2) of a space with `slack` to spare.
template <class Alignment>
int align(int slack, Alignment alignment) {
    return slack * static_cast<int>(alignment) / 2;
}

/// One colour's coverage of the bitmap. It is gathered first, so that overlapping glyphs do not darken each other.
class Ink {
public:
    // Coverage has one byte per pixel against the bitmap's four, so the pixels must be allocated
    // first.
    Ink(const TextBitmap& bitmap, FT_Stroker stroker)
        : width_(bitmap.width), height_(bitmap.height), stroker_(stroker), coverage_(bitmap.pixels.size() / 4) {}

    void addLine(Line line, int left, int baseline) {
        FT_Pos pen = 0;
        for (const Glyph& glyph : line) {
            // The sum is rounded, not the single advances, so rounding errors do not build up
            // along the line.
            addGlyph(glyph, left + ceilToPixels(pen), baseline);
            pen += glyph.advance;
        }
    }

    void paintOver(TextBitmap& bitmap, Color4B color) const {
        // The fourth channel blends 255, so the result has premultiplied alpha. At alpha 128 on an
        // empty pixel, a red of 200 gives (200 * 128 + 127) / 255 = 100, and the alpha byte
        // becomes 128.
        const int channels[] = {color.r, color.g, color.b, 255};
        auto byte = bitmap.pixels.begin();
        for (const int coverage : coverage_) {
            const int alpha = coverage * color.a / 255;
            for (const int channel : channels) {
                *byte = static_cast<std::uint8_t>((channel * alpha + *byte * (255 - alpha) + 127) / 255);
                ++byte;
            }
        }
    }

private:
    void addGlyph(const Glyph& glyph, int x, int baseline) {
        FT_Glyph image = nullptr;
        if (FT_Load_Glyph(glyph.face, glyph.index, kLoadFlags) != 0 || FT_Get_Glyph(glyph.face->glyph, &image) != 0)
            return;
        // Passing true makes FreeType free the image that it replaces, here and in the conversion
        // to a bitmap, so one `FT_Done_Glyph` is enough.
        if (stroker_)
            FT_Glyph_Stroke(&image, stroker_, true);
        if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(image);
            // `top` counts upwards from the baseline and rows count downwards: baseline 20 and top
            // 15 start at row 5.
            addBitmap(rendered->bitmap, x + rendered->left, baseline - rendered->top);
        }
        FT_Done_Glyph(image);
    }

    void addBitmap(const FT_Bitmap& source, int left, int top) {
        const int right = std::min(width_, left + static_cast<int>(source.width));
        const int bottom = std::min(height_, top + static_cast<int>(source.rows));
        for (int y = std::max(0, top); y < bottom; ++y)
            for (int x = std::max(0, left); x < right; ++x) {
                std::uint8_t& covered = coverage_[y * width_ + x];
                covered = std::max(covered, source.buffer[(y - top) * source.pitch + x - left]);
            }
    }

    int width_;
    int height_;
    FT_Stroker stroker_;
    std::vector<std::uint8_t> coverage_;
};

std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> makeStroker(FT_Library library, float lineWidth) {
    FT_Stroker stroker = nullptr;
    // FreeType takes a radius, so half the line width: 4 pixels give 2 * 64 = 128 units.
    if (FT_Stroker_New(library, &stroker) == 0)
        FT_Stroker_Set(stroker, saturate<FT_Fixed>(lineWidth / 2 * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    return {stroker, FT_Stroker_Done};
}

int toPixels(float length) {
    return std::clamp(saturate<int>(length), 0, kMaxSide);
}

} // namespace

TextBitmap SystemText::rasterize(std::string_view text, const FontDefinition& definition) {
    SystemFonts& fonts = fonts_ ? *fonts_ : fonts_.emplace();
    FT_Face font = fonts.find(definition.fontName);
    std::u32string characters;
    if (!font || definition.fontSize <= 0 || FT_Set_Pixel_Sizes(font, 0, definition.fontSize) != 0 ||
        !StringUtils::UTF8ToUTF32(text, characters))
        return {};
    const int ascent = ceilToPixels(font->size->metrics.ascender);
    const int lineHeight = ascent + ceilToPixels(-font->size->metrics.descender);
    const int boxWidth = toPixels(definition.dimensions.width);
    const int boxHeight = toPixels(definition.dimensions.height);

    const std::vector<Glyph> glyphs = shape(characters, fonts, font, definition.fontSize);
    std::vector<Line> lines;
    int width = boxWidth;
    int textHeight = 0;
    Line rest = glyphs;
    do {
        lines.push_back(takeLine(rest, boxWidth * kUnitsPerPixel));
        width = std::max(width, widthOf(lines.back()));
        textHeight += lineHeight;
    } while (!rest.empty() && textHeight + lineHeight <= (boxHeight > 0 ? boxHeight : kMaxSide));
    const int height = std::max(boxHeight, textHeight);
    if (width == 0 || width > kMaxSide)
        return {};

    const FontDefinition::Stroke& stroke = definition.stroke;
    const int margin = stroke.enabled ? toPixels(std::ceil(stroke.size)) : 0;
    TextBitmap bitmap{width + 2 * margin, height + 2 * margin};
    // New bytes are zero, so the bitmap starts transparent. The arithmetic is in `size_t` because
    // margins can bring a side to 49152 pixels, whose square times 4 is beyond 32 bits.
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    // The lines stand in by the margin on the left as well as from the top, so that the outline of left- or
    // right-aligned text stays inside the bitmap rather than being cut at its edge.
    const auto paint = [&](FT_Stroker stroker, Color4B color) {
        Ink ink(bitmap, stroker);
        int baseline = margin + align(height - textHeight, definition.vertAlignment) + ascent;
        for (const Line line : lines) {
            ink.addLine(line, margin + align(width - widthOf(line), definition.alignment), baseline);
            baseline += lineHeight;
        }
        ink.paintOver(bitmap, color);
    };
    // The outline goes first, so that the fill lies over the half of it that falls inside the
    // glyphs.
    if (margin > 0)
        paint(makeStroker(fonts.getLibrary(), stroke.size).get(), Color4B(stroke.color, stroke.alpha));
    paint(nullptr, Color4B(definition.fontFillColor, definition.fontAlpha));
    return bitmap;
}

} // namespace rill
