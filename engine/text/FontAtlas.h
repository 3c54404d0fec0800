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
struct Rect;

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
/// they are packed in rows on a copy of the current page, of which only the changed rows are uploaded.
class FontAtlas : public Ref {
public:
    static constexpr int CacheTextureWidth = 512;
    static constexpr int CacheTextureHeight = 512;

    /// Custom events whose user data is an atlas: its labels let go of it, and build their font afresh. The atlas
    /// itself never sends them.
    static constexpr const char* CMD_PURGE_FONTATLAS = "__rill_PURGE_FONTATLAS";
    static constexpr const char* CMD_RESET_FONTATLAS = "__rill_RESET_FONTATLAS";

    /// The atlas holds a reference to the font from now on.
    explicit FontAtlas(Font& font);
    ~FontAtlas() override;

    const Font& getFont() const { return *font_; }

    /// In pixels.
    float getLineHeight() const { return lineHeight_; }
    void setLineHeight(float newHeight) { lineHeight_ = newHeight; }

    /// Holds a reference to the texture as page `slot`.
    void addTexture(Texture2D* texture, int slot);
    /// Null for a page that there is not.
    Texture2D* getTexture(int slot) const;
    int getPageCount() const { return static_cast<int>(atlasTextures_.size()); }

    void addLetterDefinition(char16_t letterCharUTF16, const FontLetterDefinition& letterDefinition);

    /// False for a character without a definition, `letterDefinition` left as it was. Otherwise copies the definition
    /// there and tells whether the character can be shown.
    bool getLetterDefinitionForChar(char16_t letterCharUTF16, FontLetterDefinition& letterDefinition) const;

    /// Every definition as it would be in a font of `factor` times the size; the cells stay where they are.
    void scaleFontLetterDefinition(float scaleFactor);

    /// Renders those characters of the text that are new to a TrueType atlas, and tells whether there were any.
    bool prepareLetterDefinitions(std::u16string_view utf16Text);

private:
    /// A label that shrinks its text measures it with scaled copies of the definitions.
    friend class Label;

    /// The characters of the text that have no definition yet, each with the code that the font looks it up by.
    void findNewCharacters(std::u16string_view text, std::unordered_map<char16_t, char16_t>& charCodeMap) const;
    /// Releases every page and empties the table.
    void releaseTextures();
    FontLetterDefinition addGlyph(unsigned char* bitmap, int bitmapWidth, int bitmapHeight, const Rect& glyphRect,
                                  int xAdvance, float& startY);
    bool startPage(float& startY);
    Texture2D* makePage(bool linear) const;
    void uploadRows(float firstRow, float rows);
    int bytesPerPixel() const;

    std::unordered_map<char16_t, FontLetterDefinition> letterDefinitions_;
    std::unordered_map<int, Texture2D*> atlasTextures_;
    float lineHeight_ = 0;
    RefPtr<Font> font_;
    FontFreeType* fontFreeType_ = nullptr;
    /// The page being filled, and its pixels. Earlier pages are full and only kept on the GPU.
    int currentPage_ = 0;
    std::vector<std::uint8_t> currentPageData_;
    int currentPageDataSize_ = 0;
    /// In pixels: where the next cell goes, the pen and the top of its row.
    float currentPageOrigX_ = 0;
    float currentPageOrigY_ = 0;
    int letterPadding_ = 0;
    int letterEdgeExtend_ = 0;
    int fontAscender_ = 0;
    /// The height in pixels of the tallest cell in the current row.
    int currLineHeight_ = 0;
};

} // namespace rill
