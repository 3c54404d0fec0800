#include "engine/text/FontFreeType.h"

#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace rill {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kFractionBits = 6;
constexpr int kUnitsPerPixel = 1 << kFractionBits;
/// At this resolution a point is a pixel.
constexpr int kDotsPerInch = 72;

template <auto close>
struct Closer {
    void operator()(auto* handle) const { close(handle); }
};

template <class T, auto close>
using Handle = std::unique_ptr<T, Closer<close>>;

int wholePixels(FT_Pos units) {
    return static_cast<int>(units >> kFractionBits);
}

std::shared_ptr<FT_LibraryRec_> sharedLibrary;
std::unordered_map<std::string, std::weak_ptr<const Data>> fontDataCache;

std::shared_ptr<FT_LibraryRec_> openLibrary() {
    if (FT_Library library = nullptr; !sharedLibrary && FT_Init_FreeType(&library) == 0)
        sharedLibrary.reset(library, FT_Done_FreeType);
    return sharedLibrary;
}

std::shared_ptr<const Data> readFontFile(const std::string& path) {
    std::erase_if(fontDataCache, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const Data> file = fontDataCache[path].lock();
    if (!file)
        fontDataCache[path] = file = std::make_shared<const Data>(FileUtils::getInstance()->getDataFromFile(path));
    return file;
}

bool selectCharmap(FT_Face face) {
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return true;
    for (FT_CharMap charmap : std::span(face->charmaps, face->num_charmaps)) {
        if (charmap->encoding != FT_ENCODING_NONE)
            return FT_Set_Charmap(face, charmap) == 0;
    }
    return false;
}

class Gb2312Converter {
public:
    Gb2312Converter() {
        if (iconv_t opened = iconv_open("gb2312", "utf-16le"); reinterpret_cast<std::intptr_t>(opened) != -1)
            converter_.reset(opened);
    }

    /// The character's two bytes as one number; 0 where it has none. Characters are converted one at a time: in one
    /// pass over a whole text, a character that GB2312 lacks would stop the conversion and leave every later one at 0.
    FT_ULong convertUtf16ToGb2312(char16_t character) {
        if (character <= 0xFF)
            return character;
        std::array from{static_cast<char>(character), static_cast<char>(character >> 8)};
        std::array<char, 2> to{};
        char* in = from.data();
        char* out = to.data();
        std::size_t inLeft = from.size();
        std::size_t outLeft = to.size();
        if (converter_)
            iconv(converter_.get(), &in, &inLeft, &out, &outLeft);
        return static_cast<unsigned char>(to[0]) << 8 | static_cast<unsigned char>(to[1]);
    }

private:
    Handle<void, iconv_close> converter_;
};

/// None for the dynamic collection, or for custom characters that are no UTF-8.
std::optional<std::u16string> presetCharacters(const TTFConfig& config) {
    std::u16string characters;
    const auto addRange = [&](char16_t first, char16_t last) {
        for (char16_t c = first; c <= last; ++c)
            characters += c;
    };
    switch (config.glyphs) {
    case GlyphCollection::DYNAMIC:
        return std::nullopt;
    case GlyphCollection::ASCII_PRINTABLE:
        addRange(u'!', u'~');
        characters += u' ';
        break;
    case GlyphCollection::ASCII_AND_LATIN1:
        characters += u"\"!";
        addRange(u'#', u'~');
        addRange(u'¡', u'þ');
        characters += u' ';
        break;
    case GlyphCollection::CUSTOM:
        if (!StringUtils::UTF8ToUTF16(config.customGlyphs, characters))
            return std::nullopt;
        break;
    }
    return characters;
}

/// The bitmap where it is, with no copy.
GlyphBitmap viewOf(const FT_Bitmap& source, int left, int top) {
    GlyphBitmap glyph{.left = left, .top = top};
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || !source.buffer)
        return glyph;
    glyph.width = static_cast<int>(source.width);
    glyph.height = static_cast<int>(source.rows);
    glyph.borrowed = source.buffer;
    glyph.pitch = source.pitch;
    return glyph;
}

/// Both pictures in one that is large enough for them, a channel for each.
GlyphBitmap interleave(const GlyphBitmap& outline, const GlyphBitmap& body) {
    GlyphBitmap both{.left = std::min(outline.left, body.left), .top = std::max(outline.top, body.top), .channels = 2};
    both.width = std::max(outline.left + outline.width, body.left + body.width) - both.left;
    both.height = both.top - std::min(outline.top - outline.height, body.top - body.height);
    both.xAdvance = body.xAdvance;
    both.pixels.resize(both.offsetOf(0, both.height));
    const auto paste = [&](const GlyphBitmap& layer, int channel) {
        for (int y = 0; y < layer.height; ++y)
            for (int x = 0; x < layer.width; ++x)
                both.pixels[both.offsetOf(layer.left - both.left + x, both.top - layer.top + y) + channel] =
                    layer.row(y)[x];
    };
    paste(outline, 0);
    paste(body, 1);
    return both;
}

/// Where a counter, such as the eye of an "e", is narrower than the outline, the stroked path turns inside out and
/// leaves a pinhole. A disc around each pixel of the body's edge closes it, and never reaches past the true outline.
void closePinholes(GlyphBitmap& glyph, float radius) {
    const auto isBody = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < glyph.width && y < glyph.height && glyph.pixels[glyph.offsetOf(x, y) + 1] > 127;
    };
    const auto stampDisc = [&, reach = static_cast<int>(radius)](int centreX, int centreY) {
        for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, glyph.height - 1); ++y) {
            for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, glyph.width - 1); ++x) {
                std::uint8_t& outline = glyph.pixels[glyph.offsetOf(x, y)];
                const float depth = radius - Vec2(x - centreX, y - centreY).length();
                outline = std::max(outline, saturate<std::uint8_t>((depth + 0.5f) * 255));
            }
        }
    };
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (isBody(x, y) && !(isBody(x - 1, y) && isBody(x + 1, y) && isBody(x, y - 1) && isBody(x, y + 1)))
                stampDisc(x, y);
}

// The map reaches out as far on every side, so its corner moves out by that much and the glyph stays where the pen
// puts a plain one.
GlyphBitmap asDistanceMap(const GlyphBitmap& view) {
    GlyphBitmap glyph = view.owned();
    glyph.pixels = makeDistanceMap(glyph.pixels, glyph.width, glyph.height);
    glyph.left -= DistanceMapSpread;
    glyph.top += DistanceMapSpread;
    glyph.width += 2 * DistanceMapSpread;
    glyph.height += 2 * DistanceMapSpread;
    return glyph;
}

} // namespace

/// In the order in which they need each other.
struct FontFreeType::Face {
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<const Data> file;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    std::optional<Gb2312Converter> gb2312;
};

RefPtr<FontFreeType> FontFreeType::create(const TTFConfig& config, int faceIndex) {
    const auto font = makeRef<FontFreeType>(config);
    return font->createFontObject(faceIndex) ? font : nullptr;
}

RefPtr<FontFreeType> FontFreeType::create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                          const std::string& customGlyphs, bool distanceFieldEnabled, int outline) {
    return create(TTFConfig{.fontFilePath = fontName,
                            .fontSize = fontSize,
                            .glyphs = glyphs,
                            .customGlyphs = glyphs == GlyphCollection::CUSTOM ? customGlyphs : std::string(),
                            .distanceFieldEnabled = distanceFieldEnabled,
                            .outlineSize = outline});
}

void FontFreeType::shutdownFreeType() {
    sharedLibrary.reset();
    fontDataCache.clear();
}

FontFreeType::FontFreeType(TTFConfig config) : config_(std::move(config)) {}

FontFreeType::~FontFreeType() = default;

bool FontFreeType::createFontObject(int faceIndex) {
    face_ = std::make_unique<Face>(Face{openLibrary(), readFontFile(config_.fontFilePath)});
    FT_Library library = face_->library.get();
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, face_->file->getBytes(), static_cast<FT_Long>(face_->file->getSize()), faceIndex,
                           &face))
        return false;
    face_->face.reset(face);

    const float scale = Director::getInstance()->getContentScaleFactor();
    const auto size = saturate<int>(config_.fontSize * kUnitsPerPixel * scale);
    if (!selectCharmap(face) || FT_Set_Char_Size(face, size, size, kDotsPerInch, kDotsPerInch))
        return false;
    if (face->charmap->encoding == FT_ENCODING_PRC)
        face_->gb2312.emplace();

    if (config_.outlineSize > 0) {
        outlineSize_ = config_.outlineSize * scale;
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker))
            return false;
        face_->stroker.reset(stroker);
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlineSize_ * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    return true;
}

FontAtlas* FontFreeType::createFontAtlas() {
    if (!fontAtlas_) {
        fontAtlas_ = new FontAtlas(*this);
        if (const std::optional<std::u16string> characters = presetCharacters(config_))
            fontAtlas_->prepareLetterDefinitions(*characters);
    }
    return fontAtlas_;
}

int* FontFreeType::getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const {
    if (text.empty()) {
        letterCount = 0;
        return nullptr;
    }
    return kerningArray(text, letterCount, [this](char16_t first, char16_t second) {
        return getHorizontalKerningForChars(first, second);
    });
}

int FontFreeType::getHorizontalKerningForChars(char16_t first, char16_t second) const {
    FT_Face face = face_->face.get();
    if (!FT_HAS_KERNING(face))
        return 0;
    const FT_UInt left = FT_Get_Char_Index(face, first);
    const FT_UInt right = FT_Get_Char_Index(face, second);
    FT_Vector kerning{};
    return left && right && FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &kerning) == 0
               ? wholePixels(kerning.x)
               : 0;
}

int FontFreeType::getFontMaxHeight() const {
    return wholePixels(face_->face->size->metrics.height);
}

int FontFreeType::getFontAscender() const {
    return wholePixels(face_->face->size->metrics.ascender);
}

bool FontFreeType::hasKnownEncoding() const {
    return face_->gb2312 || face_->face->charmap->encoding == FT_ENCODING_UNICODE;
}

GlyphBitmap FontFreeType::getGlyphBitmap(char16_t character) {
    FT_Face face = face_->face.get();
    const FT_UInt index =
        FT_Get_Char_Index(face, face_->gb2312 ? face_->gb2312->convertUtf16ToGb2312(character) : character);
    // A character that the font lacks would show as nothing, or as the font's empty box; the fallback font draws it.
    if (index == 0)
        return getFallbackGlyphBitmap(character);
    const FT_Int32 hinting = config_.usesDistanceField() ? FT_LOAD_NO_HINTING : FT_LOAD_DEFAULT;
    // A font's ready-made bitmaps can be one bit a pixel, which a page of coverage cannot hold, so the outline is
    // always rendered.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP | hinting))
        return {};

    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    GlyphBitmap glyph =
        viewOf(face->glyph->bitmap, wholePixels(metrics.horiBearingX), wholePixels(metrics.horiBearingY));
    glyph.xAdvance = wholePixels(metrics.horiAdvance);
    if (glyph.empty())
        return glyph;
    // The outline is rendered in the same slot, so the body is copied first.
    if (face_->stroker)
        return getGlyphBitmapWithOutline(index, glyph.owned());
    return config_.usesDistanceField() ? asDistanceMap(glyph) : glyph;
}

void FontFreeType::renderCharAt(std::span<std::uint8_t> page, int x, int y, const GlyphBitmap& glyph) const {
    for (int row = 0; row < glyph.height; ++row) {
        const int target = (y + row) * FontAtlas::CacheTextureWidth + x;
        std::copy_n(glyph.row(row), glyph.width * glyph.channels, &page[target * glyph.channels]);
    }
}

GlyphBitmap FontFreeType::getFallbackGlyphBitmap(char16_t character) {
    // The fallback is large, so a line break must not be what loads it.
    if (!fallback_ && character >= u' ' && config_.fontFilePath != kFallbackPath &&
        FileUtils::getInstance()->isFileExist(kFallbackPath)) {
        TTFConfig config = config_;
        config.fontFilePath = kFallbackPath;
        fallback_ = create(config);
    }
    return fallback_ ? fallback_->getGlyphBitmap(character) : GlyphBitmap{};
}

GlyphBitmap FontFreeType::getGlyphBitmapWithOutline(unsigned glyphIndex, const GlyphBitmap& body) {
    FT_Face face = face_->face.get();
    FT_Glyph shape = nullptr;
    // Hinted as the body is, or the outline would be thicker on one side.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape))
        return {};
    const bool failed = FT_Glyph_StrokeBorder(&shape, face_->stroker.get(), /*inside=*/false, /*destroy=*/true) ||
                        FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    const Handle<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    if (failed)
        return {};
    const auto* outline = reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap glyph = interleave(viewOf(outline->bitmap, outline->left, outline->top), body);
    closePinholes(glyph, outlineSize_);
    return glyph;
}

} // namespace rill
