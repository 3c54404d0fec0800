#pragma once

#include "engine/core/RefPtr.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rill {

class FontFreeType;
class Texture2D;
struct GlyphBitmap;

/// Where a character's picture lies in an atlas, and how it sits on the line.
struct FontLetterDefinition {
    /// The cell in its page, in points from the top left.
    float U = 0;
    float V = 0;
    float width = 0;
    float height = 0;
    /// Pixels from the pen to the cell's left edge, and from the top of the line down to its top edge.
    float offsetX = 0;
    float offsetY = 0;
    /// The index of the page.
    int textureID = 0;
    /// Whether the character has a picture, or at least moves the pen.
    bool validDefinition = false;
    int xAdvance = 0;
};

/// The metrics that a letter would have in a font of `factor` times the size.
FontLetterDefinition scaleFontLetterDefinition(FontLetterDefinition letter, float factor);

/// The glyphs of one font on texture pages, shared by all labels that use it.
///
/// A bitmap or character-map font fills its atlas once. The atlas of a TrueType font grows as texts need new glyphs:
/// they are packed in rows on a copy of the last page, of which only the changed rows are uploaded.
class FontAtlas {
public:
    static constexpr int kPageSize = 512;

    /// Custom events whose user data is an atlas: its labels let go of it, and build their font afresh.
    static constexpr const char* kPurgeEvent = "__rill_PURGE_FONTATLAS";
    static constexpr const char* kResetEvent = "__rill_RESET_FONTATLAS";

    explicit FontAtlas(Font& font);
    ~FontAtlas();

    const Font& getFont() const { return *font_; }

    /// In pixels.
    float getLineHeight() const { return lineHeight_; }
    void setLineHeight(float height) { lineHeight_ = height; }

    void addTexture(Texture2D* texture, int slot);
    Texture2D* getTexture(int slot) const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    void addLetterDefinition(char16_t letter, const FontLetterDefinition& definition);

    /// Null for a character that is not prepared or that the font cannot show.
    const FontLetterDefinition* getLetterDefinitionForChar(char16_t letter) const;

    /// Renders those characters of the text that are new to a TrueType atlas, and tells whether there were any.
    bool prepareLetterDefinitions(std::u16string_view text);

private:
    FontLetterDefinition addGlyph(const GlyphBitmap& glyph, int& firstNewRow);
    bool startPage(int& firstNewRow);
    RefPtr<Texture2D> makePage() const;
    void uploadRows(int firstRow, int rows);
    int bytesPerPixel() const;

    RefPtr<Font> font_;
    FontFreeType* trueType_ = nullptr;
    std::unordered_map<char16_t, FontLetterDefinition> letters_;
    std::vector<RefPtr<Texture2D>> pages_;
    float lineHeight_ = 0;

    /// The page being filled, and its pixels. Earlier pages are full and only kept on the GPU.
    int currentPage_ = 0;
    std::vector<std::uint8_t> pagePixels_;
    /// In pixels: where the next cell goes, and the height of the tallest cell in its row.
    int penX_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

} // namespace rill
