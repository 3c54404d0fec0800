#include "engine/text/FontAtlas.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/FontFreeType.h"

#include <algorithm>

namespace rill {
namespace {

/// Clear pixels around each glyph, so that filtering fades its edge out instead of cutting it.
constexpr int kCellMargin = 1;
constexpr int kCellGap = 1;

void renderCharAt(std::span<std::uint8_t> page, int left, int top, const GlyphBitmap& glyph) {
    for (int y = 0; y < glyph.height; ++y) {
        const int target = (top + y) * FontAtlas::kPageSize + left;
        std::copy_n(&glyph.pixels[glyph.offsetOf(0, y)], glyph.width * glyph.channels, &page[target * glyph.channels]);
    }
}

} // namespace

FontLetterDefinition scaleFontLetterDefinition(FontLetterDefinition letter, float factor) {
    letter.width *= factor;
    letter.height *= factor;
    letter.offsetX *= factor;
    letter.offsetY *= factor;
    letter.xAdvance = static_cast<int>(letter.xAdvance * factor);
    return letter;
}

FontAtlas::FontAtlas(Font& font) : font_(&font), trueType_(dynamic_cast<FontFreeType*>(&font)) {
    if (trueType_)
        lineHeight_ = trueType_->getFontMaxHeight() + 2 * trueType_->getOutlineSize();
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::addTexture(Texture2D* texture, int slot) {
    pages_.resize(std::max(getPageCount(), slot + 1));
    pages_[slot] = texture;
}

Texture2D* FontAtlas::getTexture(int slot) const {
    return slot >= 0 && slot < getPageCount() ? pages_[slot].get() : nullptr;
}

void FontAtlas::addLetterDefinition(char16_t letter, const FontLetterDefinition& definition) {
    letters_[letter] = definition;
}

const FontLetterDefinition* FontAtlas::getLetterDefinitionForChar(char16_t letter) const {
    const auto found = letters_.find(letter);
    return found != letters_.end() && found->second.validDefinition ? &found->second : nullptr;
}

bool FontAtlas::prepareLetterDefinitions(std::u16string_view text) {
    if (!trueType_ || !trueType_->hasKnownEncoding())
        return false;
    const std::size_t known = letters_.size();
    for (const char16_t letter : text) {
        if (!letters_.contains(letter))
            letters_[letter] = addGlyph(trueType_->getGlyphBitmap(letter));
    }
    if (letters_.size() == known)
        return false;
    uploadNewRows();
    return true;
}

FontLetterDefinition FontAtlas::addGlyph(const GlyphBitmap& glyph) {
    FontLetterDefinition letter{.validDefinition = glyph.xAdvance != 0, .xAdvance = glyph.xAdvance};
    const int cellWidth = glyph.width + 2 * kCellMargin;
    const int cellHeight = glyph.height + 2 * kCellMargin;
    if (glyph.empty() || !makeRoom(cellWidth, cellHeight))
        return letter;

    renderCharAt(pagePixels_, rowWidth_ + kCellMargin, rowTop_ + kCellMargin, glyph);

    const float scale = Director::getInstance()->getContentScaleFactor();
    letter.validDefinition = true;
    letter.textureID = getPageCount() - 1;
    letter.U = rowWidth_ / scale;
    letter.V = rowTop_ / scale;
    letter.width = cellWidth / scale;
    letter.height = cellHeight / scale;
    letter.offsetX = glyph.left + kCellMargin;
    letter.offsetY = trueType_->getFontAscender() + trueType_->getOutlineSize() - glyph.top - kCellMargin;
    rowWidth_ += cellWidth + kCellGap;
    rowHeight_ = std::max(rowHeight_, cellHeight);
    return letter;
}

bool FontAtlas::makeRoom(int width, int height) {
    if (width > kPageSize || height > kPageSize)
        return false;
    if (rowWidth_ + width > kPageSize) {
        rowTop_ += rowHeight_;
        rowWidth_ = rowHeight_ = 0;
    }
    return (!pages_.empty() && rowTop_ + height <= kPageSize) || startPage();
}

// Even the first page waits for a glyph, since a label often changes its font again before it shows anything.
bool FontAtlas::startPage() {
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize * bytesPerPixel());
    const auto format = bytesPerPixel() == 2 ? Texture2D::PixelFormat::AI88 : Texture2D::PixelFormat::A8;
    const auto page = makeRef<Texture2D>();
    if (!page->initWithData(blank, format, kPageSize, kPageSize))
        return false;
    uploadNewRows();
    page->setAntiAliasTexParameters();
    pages_.push_back(page);
    pagePixels_ = std::move(blank);
    rowTop_ = rowWidth_ = rowHeight_ = firstNewRow_ = 0;
    return true;
}

void FontAtlas::uploadNewRows() {
    if (const int rows = rowTop_ + rowHeight_ - firstNewRow_; rows > 0) {
        const auto band = std::span(pagePixels_).subspan(firstNewRow_ * kPageSize * bytesPerPixel());
        pages_.back()->updateWithData(band, 0, firstNewRow_, kPageSize, rows);
    }
    firstNewRow_ = rowTop_;
}

int FontAtlas::bytesPerPixel() const {
    return trueType_->getOutlineSize() > 0 ? 2 : 1;
}

} // namespace rill
