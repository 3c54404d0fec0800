#include "engine/text/FontAtlas.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontFreeType.h"

#include <algorithm>

namespace rill {
namespace {

/// Clear pixels around each glyph, so that filtering fades its edge out instead of cutting it: half of them before
/// the glyph, half after.
constexpr int kLetterEdgeExtend = 2;
constexpr int kCellGap = 1;

void renderCharAt(std::span<std::uint8_t> page, int left, int top, const GlyphBitmap& glyph) {
    for (int y = 0; y < glyph.height; ++y) {
        const int target = (top + y) * FontAtlas::kPageSize + left;
        std::copy_n(glyph.row(y), glyph.width * glyph.channels, &page[target * glyph.channels]);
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
    if (!trueType_)
        return;
    lineHeight_ = static_cast<float>(trueType_->getFontMaxHeight());
    if (trueType_->getOutlineSize() > 0)
        lineHeight_ += 2 * trueType_->getOutlineSize();
    pagePixels_.resize(static_cast<std::size_t>(kPageSize) * kPageSize * bytesPerPixel());
    // The first page keeps the filtering that a new texture has.
    if (const auto page = makePage())
        addTexture(page.get(), 0);
}

FontAtlas::~FontAtlas() = default;

// A page that the slot held before is released, not leaked.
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
    int firstNewRow = rowTop_;
    for (const char16_t letter : text) {
        if (!letters_.contains(letter))
            letters_[letter] = addGlyph(trueType_->getGlyphBitmap(letter), firstNewRow);
    }
    if (letters_.size() == known)
        return false;
    uploadRows(firstNewRow, rowTop_ - firstNewRow + rowHeight_);
    return true;
}

// A distance map already carries its margin in the glyph's picture; it only counts when looking for room. A cell is
// as large as the picture: the glyph's measured size can fall a pixel short of it where the glyph is not hinted, and
// would cut off its edge.
FontLetterDefinition FontAtlas::addGlyph(const GlyphBitmap& glyph, int& firstNewRow) {
    FontLetterDefinition letter{.validDefinition = glyph.xAdvance != 0, .xAdvance = glyph.xAdvance};
    const int width = glyph.width + kLetterEdgeExtend;
    const int height = glyph.height + kLetterEdgeExtend;
    // A cell larger than a page is left without a picture, as is one for which no page can be made.
    if (glyph.empty() || width > kPageSize || height > kPageSize) {
        penX_ += kCellGap;
        return letter;
    }
    const int padding = trueType_->usesDistanceField() ? 2 * kDistanceMapSpread : 0;
    if (penX_ + width > kPageSize) {
        rowTop_ += rowHeight_;
        rowHeight_ = 0;
        penX_ = 0;
        if (rowTop_ + lineHeight_ + padding + kLetterEdgeExtend >= kPageSize && !startPage(firstNewRow))
            return letter;
    }
    // The room is judged by the line height, which a glyph from the fallback font may exceed.
    if (rowTop_ + height > kPageSize && !startPage(firstNewRow))
        return letter;
    if (!getTexture(currentPage_))
        return letter;
    rowHeight_ = std::max(rowHeight_, height);
    renderCharAt(pagePixels_, penX_ + kLetterEdgeExtend / 2, rowTop_ + kLetterEdgeExtend / 2, glyph);

    const float scale = Director::getInstance()->getContentScaleFactor();
    letter.validDefinition = true;
    letter.offsetX = static_cast<float>(glyph.left + kLetterEdgeExtend / 2);
    letter.offsetY = trueType_->getFontAscender() + trueType_->getOutlineSize() - glyph.top - kLetterEdgeExtend / 2;
    letter.U = penX_ / scale;
    letter.V = rowTop_ / scale;
    letter.textureID = currentPage_;
    letter.width = width / scale;
    letter.height = height / scale;
    penX_ += width + kCellGap;
    return letter;
}

/// Uploads what is left of the full page and goes on with a blank one.
bool FontAtlas::startPage(int& firstNewRow) {
    const auto page = makePage();
    if (!page)
        return false;
    uploadRows(firstNewRow, kPageSize - firstNewRow);
    rowTop_ = rowHeight_ = penX_ = firstNewRow = 0;
    std::fill(pagePixels_.begin(), pagePixels_.end(), std::uint8_t{0});
    page->setAntiAliasTexParameters();
    addTexture(page.get(), ++currentPage_);
    return true;
}

RefPtr<Texture2D> FontAtlas::makePage() const {
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize * bytesPerPixel());
    const auto format = bytesPerPixel() == 2 ? Texture2D::PixelFormat::AI88 : Texture2D::PixelFormat::A8;
    auto page = makeRef<Texture2D>();
    return page->initWithData(blank, format, kPageSize, kPageSize) ? page : nullptr;
}

void FontAtlas::uploadRows(int firstRow, int rows) {
    if (Texture2D* page = getTexture(currentPage_))
        page->updateWithData(std::span(pagePixels_).subspan(firstRow * kPageSize * bytesPerPixel()), 0, firstRow,
                             kPageSize, rows);
}

int FontAtlas::bytesPerPixel() const {
    return trueType_->getOutlineSize() > 0 ? 2 : 1;
}

} // namespace rill
