#include "engine/text/FontAtlas.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontFreeType.h"

#include <algorithm>

namespace rill {
namespace {

constexpr int kPageBytes = FontAtlas::CacheTextureWidth * FontAtlas::CacheTextureHeight;
/// Clear pixels around each glyph, so that filtering fades its edge out instead of cutting it: half of them before
/// the glyph, half after.
constexpr int kLetterEdgeExtend = 2;
constexpr int kCellGap = 1;

} // namespace

FontLetterDefinition scaleFontLetterDefinition(FontLetterDefinition letter, float factor) {
    letter.width *= factor;
    letter.height *= factor;
    letter.offsetX *= factor;
    letter.offsetY *= factor;
    letter.xAdvance = static_cast<int>(letter.xAdvance * factor);
    return letter;
}

FontAtlas::FontAtlas(Font& font) : font_(&font), fontFreeType_(dynamic_cast<FontFreeType*>(&font)) {
    letterDefinitions_.max_load_factor(1.0f);
    if (!fontFreeType_)
        return;
    lineHeight_ = static_cast<float>(fontFreeType_->getFontMaxHeight());
    fontAscender_ = fontFreeType_->getFontAscender();
    currentPage_ = 0;
    currentPageOrigX_ = 0;
    currentPageOrigY_ = 0;
    letterEdgeExtend_ = kLetterEdgeExtend;
    letterPadding_ = fontFreeType_->isDistanceFieldEnabled() ? 2 * DistanceMapSpread : 0;
    currentPageDataSize_ = kPageBytes;
    if (fontFreeType_->getOutlineSize() > 0) {
        lineHeight_ += 2 * fontFreeType_->getOutlineSize();
        currentPageDataSize_ *= 2;
    }
    currentPageData_.assign(static_cast<std::size_t>(currentPageDataSize_), 0);
    // The first page keeps the filtering that a new texture has.
    if (Texture2D* page = makePage(/*linear=*/false)) {
        addTexture(page, 0);
        page->release();
    }
}

FontAtlas::~FontAtlas() {
    font_.reset();
    releaseTextures();
}

void FontAtlas::releaseTextures() {
    for (auto& [slot, texture] : atlasTextures_)
        texture->release();
    atlasTextures_.clear();
}

// A page that the slot held before is released, not leaked.
void FontAtlas::addTexture(Texture2D* texture, int slot) {
    texture->retain();
    if (const auto found = atlasTextures_.find(slot); found != atlasTextures_.end())
        found->second->release();
    atlasTextures_[slot] = texture;
}

Texture2D* FontAtlas::getTexture(int slot) const {
    const auto found = atlasTextures_.find(slot);
    return found == atlasTextures_.end() ? nullptr : found->second;
}

void FontAtlas::addLetterDefinition(char16_t letterCharUTF16, const FontLetterDefinition& letterDefinition) {
    letterDefinitions_[letterCharUTF16] = letterDefinition;
}

bool FontAtlas::getLetterDefinitionForChar(char16_t letterCharUTF16, FontLetterDefinition& letterDefinition) const {
    const auto found = letterDefinitions_.find(letterCharUTF16);
    if (found == letterDefinitions_.end())
        return false;
    letterDefinition = found->second;
    return letterDefinition.validDefinition;
}

void FontAtlas::scaleFontLetterDefinition(float scaleFactor) {
    for (auto& [letter, definition] : letterDefinitions_)
        definition = rill::scaleFontLetterDefinition(definition, scaleFactor);
}

void FontAtlas::findNewCharacters(std::u16string_view text, std::unordered_map<char16_t, char16_t>& charCodeMap) const {
    // The font looks each character up through its own character map, which takes a Unicode or GB2312 one.
    if (!fontFreeType_->hasKnownEncoding())
        return;
    for (const char16_t character : text) {
        if (letterDefinitions_.empty() || !letterDefinitions_.contains(character))
            charCodeMap.emplace(character, character);
    }
}

bool FontAtlas::prepareLetterDefinitions(std::u16string_view utf16Text) {
    if (!fontFreeType_)
        return false;
    std::unordered_map<char16_t, char16_t> codes;
    findNewCharacters(utf16Text, codes);
    if (codes.empty())
        return false;
    float startY = currentPageOrigY_;
    // In the order of the text, so that the cells of a text lie in the order of its characters.
    for (const char16_t character : utf16Text) {
        const auto code = codes.find(character);
        if (code == codes.end() || letterDefinitions_.contains(character))
            continue;
        int bitmapWidth = 0;
        int bitmapHeight = 0;
        Rect glyphRect;
        int xAdvance = 0;
        unsigned char* bitmap =
            fontFreeType_->getGlyphBitmap(code->second, bitmapWidth, bitmapHeight, glyphRect, xAdvance);
        letterDefinitions_[character] = addGlyph(bitmap, bitmapWidth, bitmapHeight, glyphRect, xAdvance, startY);
    }
    uploadRows(startY, currentPageOrigY_ - startY + currLineHeight_);
    return true;
}

// A cell is as large as the picture, with a distance map's spread and the edge: the glyph's measured size can fall a
// pixel short of its picture where the glyph is not hinted, and would cut off its edge. A distance map reaches out as
// far on every side, so its cell begins that far left of the glyph, as it begins that far above it: the glyph lies
// where the same font draws it without a distance map.
FontLetterDefinition FontAtlas::addGlyph(unsigned char* bitmap, int bitmapWidth, int bitmapHeight,
                                         const Rect& glyphRect, int xAdvance, float& startY) {
    FontLetterDefinition letter{.validDefinition = xAdvance != 0, .xAdvance = xAdvance};
    const int width = bitmapWidth + letterPadding_ + letterEdgeExtend_;
    const int height = bitmapHeight + letterPadding_ + letterEdgeExtend_;
    const auto withoutPicture = [&] {
        fontFreeType_->discardGlyphBitmap(bitmap);
        return letter;
    };
    // A cell larger than a page is left without a picture, as is one for which no page can be made.
    if (!bitmap || bitmapWidth < 1 || bitmapHeight < 1 || width > CacheTextureWidth || height > CacheTextureHeight) {
        currentPageOrigX_ += kCellGap;
        return withoutPicture();
    }
    if (currentPageOrigX_ + width > CacheTextureWidth) {
        currentPageOrigY_ += currLineHeight_;
        currLineHeight_ = 0;
        currentPageOrigX_ = 0;
        if (currentPageOrigY_ + lineHeight_ + letterPadding_ + letterEdgeExtend_ >= CacheTextureHeight &&
            !startPage(startY))
            return withoutPicture();
    }
    // The room is judged by the line height, which a glyph from the fallback font may exceed.
    if (currentPageOrigY_ + height > CacheTextureHeight && !startPage(startY))
        return withoutPicture();
    if (!getTexture(currentPage_))
        return withoutPicture();
    currLineHeight_ = std::max(currLineHeight_, height);
    const int halfP = letterPadding_ / 2;
    const int halfE = letterEdgeExtend_ / 2;
    fontFreeType_->renderCharAt(currentPageData_.data(), static_cast<int>(currentPageOrigX_ + halfE),
                                static_cast<int>(currentPageOrigY_ + halfE), bitmap, bitmapWidth, bitmapHeight);

    const float scale = Director::getInstance()->getContentScaleFactor();
    letter.validDefinition = true;
    letter.offsetX = glyphRect.origin.x - halfP + halfE;
    letter.offsetY = fontAscender_ + glyphRect.origin.y - halfP - halfE;
    letter.U = currentPageOrigX_ / scale;
    letter.V = currentPageOrigY_ / scale;
    letter.textureID = currentPage_;
    letter.width = width / scale;
    letter.height = height / scale;
    currentPageOrigX_ += width + kCellGap;
    return letter;
}

/// Uploads what is left of the full page and goes on with a blank one. False where no page can be made: the glyphs
/// that would go on it are left without a picture.
bool FontAtlas::startPage(float& startY) {
    uploadRows(startY, CacheTextureHeight - startY);
    currentPageOrigY_ = startY = 0;
    currLineHeight_ = 0;
    currentPageOrigX_ = 0;
    std::fill(currentPageData_.begin(), currentPageData_.end(), std::uint8_t{0});
    ++currentPage_;
    Texture2D* page = makePage(/*linear=*/true);
    if (!page)
        return false;
    addTexture(page, currentPage_);
    page->release();
    return true;
}

/// From the page's pixels, with its creation reference for the caller to give up.
Texture2D* FontAtlas::makePage(bool linear) const {
    const auto format = bytesPerPixel() == 2 ? Texture2D::PixelFormat::AI88 : Texture2D::PixelFormat::A8;
    auto* page = new Texture2D();
    if (linear)
        page->setAntiAliasTexParameters();
    if (page->initWithData(currentPageData_, format, CacheTextureWidth, CacheTextureHeight))
        return page;
    page->release();
    return nullptr;
}

void FontAtlas::uploadRows(float firstRow, float rows) {
    const int top = static_cast<int>(firstRow);
    if (Texture2D* page = getTexture(currentPage_))
        page->updateWithData(std::span(currentPageData_).subspan(top * CacheTextureWidth * bytesPerPixel()), 0, top,
                             CacheTextureWidth, static_cast<int>(rows));
}

int FontAtlas::bytesPerPixel() const {
    return currentPageDataSize_ / kPageBytes;
}

} // namespace rill
