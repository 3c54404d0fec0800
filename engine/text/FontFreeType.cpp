#include "engine/text/FontFreeType.h"

#include "engine/core/Data.h"
#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontAtlas.h"

#include <freetype/ftoutln.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <unordered_map>

namespace rill {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kFractionBits = 6;
constexpr int kUnitsPerPixel = 1 << kFractionBits;
/// At this resolution a point is a pixel.
constexpr int kDotsPerInch = 72;
constexpr int kOutlinedBytesPerPixel = 2;

int wholePixels(FT_Pos units) {
    return static_cast<int>(units >> kFractionBits);
}

// A font that lives past shutdownFreeType, as one that a node held by a singleton shows, keeps the library and its
// file's bytes: the face reads from both for as long as it lives. So the library is shared by its faces rather than
// opened and closed by a flag, and the cache holds each file only as long as a face of it does; the entry of a file
// whose last face went is swept at the next read.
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

/// None for the dynamic collection, or for custom characters that are no UTF-8.
std::optional<std::u16string> presetCharacters(GlyphCollection glyphs, const std::string& customGlyphs) {
    std::u16string characters;
    const auto addRange = [&](char16_t first, char16_t last) {
        for (char16_t c = first; c <= last; ++c)
            characters += c;
    };
    switch (glyphs) {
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
        if (!StringUtils::UTF8ToUTF16(customGlyphs, characters))
            return std::nullopt;
        break;
    }
    return characters;
}

/// Where a counter, such as the eye of an "e", is narrower than the outline, the stroked path turns inside out and
/// leaves a pinhole. A disc around each pixel of the body's edge closes it, and never reaches past the true outline.
void closePinholes(unsigned char* blend, int width, int height, float radius) {
    const auto pixel = [&](int x, int y) { return blend + (static_cast<std::ptrdiff_t>(y) * width + x) * 2; };
    const auto isBody = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && pixel(x, y)[1] > 127;
    };
    const auto stampDisc = [&, reach = static_cast<int>(radius)](int centreX, int centreY) {
        for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, height - 1); ++y) {
            for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, width - 1); ++x) {
                unsigned char& outline = pixel(x, y)[0];
                const float depth = radius - Vec2(x - centreX, y - centreY).length();
                outline = std::max(outline, saturate<std::uint8_t>((depth + 0.5f) * 255));
            }
        }
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isBody(x, y) && !(isBody(x - 1, y) && isBody(x + 1, y) && isBody(x, y - 1) && isBody(x, y + 1)))
                stampDisc(x, y);
}

unsigned char* failedGlyph(int& outWidth, int& outHeight, Rect& outRect, int& xAdvance) {
    outWidth = outHeight = 0;
    outRect.size = Size::ZERO;
    xAdvance = 0;
    return nullptr;
}

} // namespace

class FontFreeType::Gb2312Converter {
public:
    Gb2312Converter() {
        if (iconv_t opened = iconv_open("gb2312", "utf-16le"); reinterpret_cast<std::intptr_t>(opened) != -1)
            converter_ = opened;
    }
    ~Gb2312Converter() {
        if (converter_)
            iconv_close(converter_);
    }
    Gb2312Converter(const Gb2312Converter&) = delete;
    Gb2312Converter& operator=(const Gb2312Converter&) = delete;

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
            iconv(converter_, &in, &inLeft, &out, &outLeft);
        return static_cast<unsigned char>(to[0]) << 8 | static_cast<unsigned char>(to[1]);
    }

private:
    iconv_t converter_ = nullptr;
};

FontFreeType* FontFreeType::create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                   const std::string& customGlyphs, bool distanceFieldEnabled, int outline) {
    auto* font = new (std::nothrow) FontFreeType(distanceFieldEnabled, outline);
    if (!font)
        return nullptr;
    font->usedGlyphs_ = glyphs;
    if (glyphs == GlyphCollection::CUSTOM)
        font->customGlyphs_ = customGlyphs;
    if (!font->createFontObject(fontName, fontSize)) {
        font->release();
        return nullptr;
    }
    return font;
}

FontFreeType* FontFreeType::create(const TTFConfig& config, int faceIndex) {
    auto* font = new (std::nothrow) FontFreeType(config.usesDistanceField(), config.outlineSize);
    if (!font)
        return nullptr;
    font->usedGlyphs_ = config.glyphs;
    if (config.glyphs == GlyphCollection::CUSTOM)
        font->customGlyphs_ = config.customGlyphs;
    if (!font->createFontObject(config.fontFilePath, config.fontSize, faceIndex)) {
        font->release();
        return nullptr;
    }
    return font;
}

void FontFreeType::shutdownFreeType() {
    sharedLibrary.reset();
    fontDataCache.clear();
}

FontFreeType::FontFreeType(bool distanceFieldEnabled, int outline)
    : distanceFieldEnabled_(distanceFieldEnabled), outline_(outline) {
    if (outline <= 0)
        return;
    outlineSize_ = outline * Director::getInstance()->getContentScaleFactor();
    library_ = openLibrary();
    if (!library_ || FT_Stroker_New(library_.get(), &stroker_))
        return;
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(outlineSize_ * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
}

// The library and the bytes go after the stroker and the face, as the members that hold them.
FontFreeType::~FontFreeType() {
    if (stroker_)
        FT_Stroker_Done(stroker_);
    if (fontRef_)
        FT_Done_Face(fontRef_);
}

bool FontFreeType::createFontObject(const std::string& fontName, float fontSize, int faceIndex) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    fontData_ = readFontFile(fontName);
    if (fontData_->isNull())
        return false;

    if (!library_)
        library_ = openLibrary();
    FT_Face face = nullptr;
    if (!library_ || FT_New_Memory_Face(library_.get(), fontData_->getBytes(),
                                        static_cast<FT_Long>(fontData_->getSize()), faceIndex, &face))
        return false;
    // Held from here, so that a face refused below is closed with the font.
    fontRef_ = face;

    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE)) {
        const auto charmaps = std::span(face->charmaps, face->num_charmaps);
        const auto found =
            std::ranges::find_if(charmaps, [](FT_CharMap charmap) { return charmap->encoding != FT_ENCODING_NONE; });
        if (found == charmaps.end())
            return false;
        encoding_ = (*found)->encoding;
        if (FT_Select_Charmap(face, encoding_))
            return false;
    }
    if (encoding_ == FT_ENCODING_PRC)
        gb2312_ = std::make_unique<Gb2312Converter>();

    const float scale = Director::getInstance()->getContentScaleFactor();
    const auto size = saturate<int>(fontSize * kUnitsPerPixel * scale);
    if (FT_Set_Char_Size(face, size, size, kDotsPerInch, kDotsPerInch))
        return false;

    lineHeight_ = wholePixels(face->size->metrics.height);
    return true;
}

FontAtlas* FontFreeType::createFontAtlas() {
    if (fontAtlas_)
        return fontAtlas_;
    fontAtlas_ = new FontAtlas(*this);
    if (const std::optional<std::u16string> characters = presetCharacters(usedGlyphs_, customGlyphs_))
        fontAtlas_->prepareLetterDefinitions(*characters);
    release();
    return fontAtlas_;
}

int* FontFreeType::getHorizontalKerningForTextUTF16(std::u16string_view text, int& letterCount) const {
    if (!fontRef_ || text.empty()) {
        letterCount = 0;
        return nullptr;
    }
    return kerningArray(text, letterCount, [this](char16_t first, char16_t second) {
        return getHorizontalKerningForChars(first, second);
    });
}

int FontFreeType::getHorizontalKerningForChars(char16_t first, char16_t second) const {
    if (!fontRef_ || !FT_HAS_KERNING(fontRef_))
        return 0;
    const FT_UInt left = FT_Get_Char_Index(fontRef_, first);
    const FT_UInt right = FT_Get_Char_Index(fontRef_, second);
    FT_Vector kerning{};
    return left && right && FT_Get_Kerning(fontRef_, left, right, FT_KERNING_DEFAULT, &kerning) == 0
               ? wholePixels(kerning.x)
               : 0;
}

int FontFreeType::getFontAscender() const {
    return wholePixels(fontRef_->size->metrics.ascender);
}

bool FontFreeType::hasKnownEncoding() const {
    return encoding_ == FT_ENCODING_UNICODE || encoding_ == FT_ENCODING_PRC;
}

unsigned char* FontFreeType::getGlyphBitmap(char16_t charCode, int& outWidth, int& outHeight, Rect& outRect,
                                            int& xAdvance) {
    if (!fontRef_)
        return failedGlyph(outWidth, outHeight, outRect, xAdvance);
    const FT_ULong code = gb2312_ ? gb2312_->convertUtf16ToGb2312(charCode) : charCode;
    const FT_UInt index = FT_Get_Char_Index(fontRef_, code);
    // A character that the font lacks would show as nothing, or as the font's empty box; the fallback font draws it.
    if (index == 0)
        return getFallbackGlyphBitmap(charCode, outWidth, outHeight, outRect, xAdvance);
    // A font's ready-made bitmaps can be one bit a pixel, which a page of coverage cannot hold, so the outline is
    // always rendered.
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP |
                           (distanceFieldEnabled_ ? FT_LOAD_NO_HINTING : FT_LOAD_DEFAULT);
    if (FT_Load_Glyph(fontRef_, index, flags))
        return failedGlyph(outWidth, outHeight, outRect, xAdvance);

    const FT_GlyphSlot slot = fontRef_->glyph;
    outRect = Rect(static_cast<float>(wholePixels(slot->metrics.horiBearingX)),
                   static_cast<float>(-wholePixels(slot->metrics.horiBearingY)),
                   static_cast<float>(wholePixels(slot->metrics.width)),
                   static_cast<float>(wholePixels(slot->metrics.height)));
    xAdvance = wholePixels(slot->metrics.horiAdvance);
    outWidth = static_cast<int>(slot->bitmap.width);
    outHeight = static_cast<int>(slot->bitmap.rows);
    // Coverage is rendered one byte a pixel with its rows one after another, as the pages take it.
    if (outlineSize_ <= 0)
        return slot->bitmap.buffer;
    // Nothing to outline, as for a space: no picture, and the advance stays.
    if (outWidth < 1 || outHeight < 1)
        return nullptr;

    // The outline is rendered in the same slot, so the glyph is copied first.
    const std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[outWidth * outHeight]);
    if (!copy)
        return failedGlyph(outWidth, outHeight, outRect, xAdvance);
    std::memcpy(copy.get(), slot->bitmap.buffer, static_cast<std::size_t>(outWidth) * outHeight);
    FT_BBox box{};
    const std::unique_ptr<unsigned char[]> outline(getGlyphBitmapWithOutline(code, box));
    if (!outline)
        return failedGlyph(outWidth, outHeight, outRect, xAdvance);

    const int glyphMinX = static_cast<int>(outRect.origin.x);
    const int glyphMaxY = static_cast<int>(-outRect.origin.y);
    const int glyphMaxX = static_cast<int>(outRect.origin.x + outWidth);
    const int glyphMinY = static_cast<int>(-outHeight - outRect.origin.y);
    const int outlineMinX = wholePixels(box.xMin);
    const int outlineMaxX = wholePixels(box.xMax);
    const int outlineMinY = wholePixels(box.yMin);
    const int outlineMaxY = wholePixels(box.yMax);
    const int blendMinX = std::min(glyphMinX, outlineMinX);
    const int blendMaxY = std::max(glyphMaxY, outlineMaxY);
    const int blendMaxX = std::max(glyphMaxX, outlineMaxX);
    const int blendMinY = std::min(glyphMinY, outlineMinY);
    const int blendWidth = blendMaxX - blendMinX;
    const int blendHeight = blendMaxY - blendMinY;

    auto* blend = new (std::nothrow) unsigned char[kOutlinedBytesPerPixel * blendWidth * blendHeight]();
    if (!blend)
        return failedGlyph(outWidth, outHeight, outRect, xAdvance);
    const auto paste = [&](const unsigned char* source, int width, int height, int left, int top, int channel) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                blend[((top + y) * blendWidth + left + x) * kOutlinedBytesPerPixel + channel] = source[y * width + x];
    };
    paste(outline.get(), outlineMaxX - outlineMinX, outlineMaxY - outlineMinY, outlineMinX - blendMinX,
          blendMaxY - outlineMaxY, 0);
    paste(copy.get(), outWidth, outHeight, glyphMinX - blendMinX, blendMaxY - glyphMaxY, 1);
    closePinholes(blend, blendWidth, blendHeight, outlineSize_);

    outRect = Rect(static_cast<float>(blendMinX), outlineSize_ - blendMaxY, static_cast<float>(blendWidth),
                   static_cast<float>(blendHeight));
    outWidth = blendWidth;
    outHeight = blendHeight;
    return blend;
}

unsigned char* FontFreeType::getFallbackGlyphBitmap(char16_t charCode, int& outWidth, int& outHeight, Rect& outRect,
                                                    int& xAdvance) {
    // The fallback is large, so a line break must not be what loads it.
    if (!fallback_ && charCode >= u' ' && fontName_ != kFallbackPath &&
        FileUtils::getInstance()->isFileExist(kFallbackPath)) {
        fallback_ = RefPtr<FontFreeType>::adopt(create(std::string(kFallbackPath), fontSize_, GlyphCollection::DYNAMIC,
                                                       std::string(), distanceFieldEnabled_, outline_));
    }
    // Its picture is made as this font makes its own, so it is rendered and given back the same way.
    return fallback_ ? fallback_->getGlyphBitmap(charCode, outWidth, outHeight, outRect, xAdvance)
                     : failedGlyph(outWidth, outHeight, outRect, xAdvance);
}

unsigned char* FontFreeType::getGlyphBitmapWithOutline(FT_ULong glyphCode, FT_BBox& outBox) {
    // Hinted as the glyph is, or the outline would be thicker on one side.
    if (FT_Load_Char(fontRef_, glyphCode, FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) ||
        fontRef_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(fontRef_->glyph, &glyph))
        return nullptr;
    unsigned char* bitmap = nullptr;
    // The stroked border takes the place of the glyph, which is gone with it.
    if (FT_Glyph_StrokeBorder(&glyph, stroker_, /*inside=*/false, /*destroy=*/true) == 0 &&
        glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
        FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_GRIDFIT, &outBox);
        const auto width = static_cast<unsigned>(wholePixels(outBox.xMax - outBox.xMin));
        const auto rows = static_cast<unsigned>(wholePixels(outBox.yMax - outBox.yMin));
        bitmap = new (std::nothrow) unsigned char[width * rows]();
        FT_Bitmap target{};
        target.width = width;
        target.rows = rows;
        target.pitch = static_cast<int>(width);
        target.buffer = bitmap;
        target.pixel_mode = FT_PIXEL_MODE_GRAY;
        target.num_grays = 256;
        FT_Outline_Translate(outline, -outBox.xMin, -outBox.yMin);
        if (bitmap && FT_Outline_Get_Bitmap(library_.get(), outline, &target)) {
            delete[] bitmap;
            bitmap = nullptr;
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

void FontFreeType::renderCharAt(unsigned char* dest, int posX, int posY, unsigned char* bitmap, int bitmapWidth,
                                int bitmapHeight) const {
    const auto copyRows = [&](const unsigned char* source, int width, int height, int bytesPerPixel) {
        for (int row = 0; row < height; ++row)
            std::memcpy(dest + ((posY + row) * FontAtlas::CacheTextureWidth + posX) * bytesPerPixel,
                        source + static_cast<std::ptrdiff_t>(row) * width * bytesPerPixel,
                        static_cast<std::size_t>(width) * bytesPerPixel);
    };
    if (distanceFieldEnabled_) {
        unsigned char* map = makeDistanceMap(bitmap, bitmapWidth, bitmapHeight);
        if (map)
            copyRows(map, bitmapWidth + 2 * DistanceMapSpread, bitmapHeight + 2 * DistanceMapSpread, 1);
        std::free(map);
    } else if (outlineSize_ > 0) {
        copyRows(bitmap, bitmapWidth, bitmapHeight, kOutlinedBytesPerPixel);
        delete[] bitmap;
    } else {
        copyRows(bitmap, bitmapWidth, bitmapHeight, 1);
    }
}

void FontFreeType::discardGlyphBitmap(unsigned char* bitmap) const {
    if (outlineSize_ > 0)
        delete[] bitmap;
}

} // namespace rill
