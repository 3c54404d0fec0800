/*
 * Finds system fonts through fontconfig and turns characters into advances and glyph pictures. The
 * constructor sorts the candidate fonts once, and `fontFor` then picks the first that covers a
 * character and opens it at the size wanted. Glyphs and advances are kept for the life of the
 * typeface, even empty ones, so asking again does no font work. Measuring is done at one fixed
 * size and divided back into ems.
 */
#include "engine/webview/Typeface.h"

#include <fontconfig/fontconfig.h>

#include <limits>
#include <span>

namespace rill::web {
namespace {

/// Large enough that metrics in whole pixels are close to the true ones.
constexpr int kMeasuringSize = 128;

std::string_view trimmed(std::string_view name) {
    constexpr std::string_view kPadding = " \t\"'";
    // A name of nothing but padding comes out empty: the minimum turns `npos` into the whole
    // length, and `npos + 1` below wraps to 0.
    name.remove_prefix(std::min(name.find_first_not_of(kPadding), name.size()));
    return name.substr(0, name.find_last_not_of(kPadding) + 1);
}

/// A collection holds several faces, such as the regional forms of the Chinese characters.
struct FaceLocation {
    std::string file;
    int index = 0;
};

} // namespace

struct Typeface::Candidates {
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set{nullptr, FcFontSetDestroy};

    /// Without a file where no font has the character.
    FaceLocation faceFor(char32_t character) const {
        for (FcPattern* font : set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>()) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetHasChar(characters, character) &&
                FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
                FaceLocation face{reinterpret_cast<const char*>(file)};
                // The index stays 0 if the pattern has none.
                FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
                return face;
            }
        }
        return {};
    }
};

Typeface::Typeface(std::string_view families, int weight, bool italic) : candidates_(std::make_unique<Candidates>()) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(), FcPatternDestroy);
    while (!families.empty()) {
        const std::string_view entry = families.substr(0, families.find(','));
        const std::string name(trimmed(entry));
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        // The last entry has no comma after it, so the step past one must stop at the end.
        families.remove_prefix(std::min(entry.size() + 1, families.size()));
    }
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // The sort expects a pattern that has been through both substitutions, which bring in the
    // system's aliases and defaults, such as a real family for `sans-serif`.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // Trimming drops fonts that add no characters to those before them.
    candidates_->set.reset(FcFontSort(nullptr, wanted.get(), /*trim=*/FcTrue, nullptr, &result));
}

Typeface::~Typeface() = default;

// The font's picture lasts only until its next glyph, so the page keeps a copy.
GlyphBitmap Typeface::glyphOf(FontFreeType& font, char32_t character) {
    GlyphBitmap glyph;
    Rect box;
    unsigned char* bitmap =
        font.getGlyphBitmap(static_cast<char16_t>(character), glyph.width, glyph.height, box, glyph.xAdvance);
    glyph.left = static_cast<int>(box.origin.x);
    glyph.top = static_cast<int>(-box.origin.y);
    // A character without a picture becomes an empty glyph but keeps its advance.
    if (bitmap)
        glyph.pixels.assign(bitmap, bitmap + static_cast<std::size_t>(glyph.width) * glyph.height);
    else
        glyph.width = glyph.height = 0;
    font.discardGlyphBitmap(bitmap);
    return glyph;
}

FontFreeType* Typeface::fontFor(char32_t character, int size) {
    // Glyphs are fetched by 16-bit code, so characters past U+FFFF get no font instead of being
    // cut down to some other character.
    const auto [file, index] =
        character <= std::numeric_limits<char16_t>::max() ? candidates_->faceFor(character) : FaceLocation{};
    const auto [entry, added] = fonts_.try_emplace({file, index, size});
    if (added && !file.empty())
        entry->second = RefPtr<FontFreeType>::adopt(FontFreeType::create({file, static_cast<float>(size)}, index));
    return entry->second;
}

float Typeface::getAdvance(char32_t character) {
    const auto [entry, added] = advances_.try_emplace(character);
    // An advance of 64 at the measuring size of 128 is 0.5 ems. Without a font it stays 0.
    if (FontFreeType* font = added ? fontFor(character, kMeasuringSize) : nullptr)
        entry->second = static_cast<float>(glyphOf(*font, character).xAdvance) / kMeasuringSize;
    return entry->second;
}

float Typeface::getAscent() {
    // The font that supplies `x` speaks for the whole family list, so line metrics do not depend
    // on the text.
    const FontFreeType* font = fontFor(U'x', kMeasuringSize);
    return font ? static_cast<float>(font->getFontAscender()) / kMeasuringSize : 1;
}

float Typeface::getLineHeight() {
    const FontFreeType* font = fontFor(U'x', kMeasuringSize);
    return font ? static_cast<float>(font->getFontMaxHeight()) / kMeasuringSize : 1;
}

// The reference holds as long as the typeface, since entries are not removed and a map does not
// move them. It is to an empty glyph where no font has the character.
const GlyphBitmap& Typeface::getGlyph(char32_t character, int size) {
    const auto [entry, added] = glyphs_.try_emplace({character, size});
    if (FontFreeType* font = added ? fontFor(character, size) : nullptr)
        entry->second = glyphOf(*font, character);
    return entry->second;
}

} // namespace rill::web
