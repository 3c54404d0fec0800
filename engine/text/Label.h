#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/platform/FontDefinition.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/TTFConfig.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rill {

class DrawNode;
class EventCustom;
class FontAtlas;
class LabelLetter;
class SpriteBatchNode;

enum class LabelEffect { Normal, Outline, Shadow, Glow, Italics, Bold, Underline, Strikethrough, All };

/// A UTF-8 text in a TrueType, bitmap, character-map or system font. It is anchored at its centre.
///
/// Setters only note what has changed. The text is laid out once, when it is next drawn or measured. A system font is
/// set by the platform into one texture; the others are drawn letter by letter from a shared atlas. A font that
/// cannot be loaded leaves the label as it was when new, with a system font.
class Label : public Node, public LabelProtocol, public BlendProtocol {
public:
    /// What becomes of a text that is too large for the dimensions.
    enum class Overflow {
        None,         ///< It is cut above and below only.
        Clamp,        ///< Letters beside the box are dropped too.
        Shrink,       ///< The font shrinks, a point at a time, until it fits.
        ResizeHeight, ///< The height follows the text.
    };

    static Label* create() { return make<Label>(); }

    /// Null where the font file does not exist.
    static Label* createWithTTF(std::string_view text, std::string_view fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP) {
        return withTTF(make<Label>(hAlignment, vAlignment), text, fontFilePath, fontSize, dimensions);
    }

    /// Null where the font cannot be loaded.
    static Label* createWithBMFont(std::string_view bmfontPath, std::string_view text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = {}) {
        Label* label = make<Label>(hAlignment, TextVAlignment::TOP);
        return label->initWithBMFont(bmfontPath, text, maxLineWidth, imageOffset) ? label : nullptr;
    }

    explicit Label(TextHAlignment hAlignment = TextHAlignment::LEFT, TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;

    /// The alignments are the constructor's; these two are not used.
    bool initWithTTF(std::string_view text, std::string_view fontFilePath, float fontSize,
                     const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                     TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithBMFont(std::string_view bmfontPath, std::string_view text, int maxLineWidth, const Vec2& imageOffset);

    /// A label just made, with its alignments, given a TrueType font and its text; null where the font file does not
    /// exist (the label is then left to the pool).
    template <std::derived_from<Label> L>
    static L* withTTF(L* label, std::string_view text, std::string_view fontFilePath, float fontSize,
                      const Size& dimensions = Size::ZERO) {
        return label->initWithTTF(text, fontFilePath, fontSize, dimensions) ? label : nullptr;
    }

    // The font. Another atlas brings its own line height.

    virtual bool setTTFConfig(const TTFConfig& config);
    virtual const TTFConfig& getTTFConfig() const { return fontConfig_; }
    /// A size of 0 is the one at which the font was drawn.
    virtual bool setBMFontFilePath(std::string_view path, const Vec2& imageOffset = {}, float fontSize = 0);
    virtual bool setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar);
    virtual bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar);
    virtual bool setCharMap(const std::string& plistFile);

    /// Changing either switches the label to the system font.
    virtual void setSystemFontName(std::string_view name);
    virtual const std::string& getSystemFontName() const { return systemFont_; }
    virtual void setSystemFontSize(float size);
    virtual float getSystemFontSize() const { return systemFontSize_; }
    virtual void requestSystemFontRefresh() { systemFontDirty_ = true; }

    // The text.

    /// Malformed UTF-8 is stored, but an atlas font goes on showing the text before it.
    void setString(std::string_view text) override;
    const std::string& getString() const override { return utf8Text_; }

    // Look. The node's colour and opacity multiply all of it.

    /// Bitmap and character-map fonts keep their own colours.
    virtual void setTextColor(const Color4B& color);
    /// The offset is in the parent's space. Shadows are never blurred.
    virtual void enableShadow(const Color4B& color, const Size& offset, int blurRadius = 0);
    /// Without a size, this recolours an outline that is already there.
    virtual void enableOutline(const Color4B& color, int outlineSize = -1);
    /// For TrueType fonts. It replaces an outline.
    virtual void enableGlow(const Color4B& color);
    /// Every effect.
    virtual void disableEffect();
    virtual void disableEffect(LabelEffect effect);

    /// Lays the text out now.
    virtual void updateContent();

    /// A child that stands for one letter: its colour, opacity and transform are the letter's. Null for a system
    /// font, a control character, a character that the font lacks and an index outside the text.
    virtual Sprite* getLetter(int index);

    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blendFunc) override;

    virtual void setFontDefinition(const FontDefinition& definition);

    /// Takes over the caller's reference to the atlas. The flags choose how a TrueType atlas is drawn.
    virtual void setFontAtlas(FontAtlas* atlas, bool distanceFieldEnabled = false, bool useA8Shader = false);

    /// In UTF-16 units, which is how `getLetter` counts too.
    int getStringLength();
    int getStringNumLines();

    FontAtlas* getFontAtlas() const { return fontAtlas_.get(); }
    FontDefinition getFontDefinition() const;

    /// The size in use, which shrinking may have made less than the one asked for.
    float getRenderingFontSize() const;

    // Layout.

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    /// The box to wrap and align in; a side of 0 takes the size of the text. It also undoes any shrinking.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return labelDimensions_; }
    /// A system font neither clamps nor shrinks, and a character map does not shrink.
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    void enableWrap(bool enable);
    void setLineBreakWithoutSpace(bool enable) { change(lineBreakWithoutSpaces_, enable); }
    void setLineHeight(float height) { change(lineHeight_, height); }
    float getLineHeight() const;
    void setLineSpacing(float spacing) { change(lineSpacing_, spacing); }
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return additionalKerning_; }

    const Color4B& getTextColor() const { return textColor_; }
    /// That of the outline or the glow.
    Color4B getEffectColor() const { return Color4B(effectColor_); }
    /// Draws the text twice, a little apart, which takes the place of the shadow.
    void enableBold();
    void enableUnderline();

    std::string getDescription() const override;
    void setGlobalZOrder(float order) override;
    const Size& getContentSize() const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using Node::draw;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    Rect getBoundingBox() const override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return isOpacityModifyRGB_; }
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;

protected:
    /// One UTF-16 unit of the text, as last laid out.
    struct LetterInfo {
        char16_t utf16Char = 0;
        /// Whether the font has a glyph for it, which gets a quad.
        bool valid = false;
        /// The glyph's top left corner, from the start of its line and the top of the first.
        float positionX = 0;
        float positionY = 0;
        /// The slot of the letter's quad in the atlas of its page, or none.
        int atlasIndex = Sprite::kNoAtlasIndex;
        int lineIndex = 0;
    };

    /// Lays out and builds the quads. False where it stopped to shrink the font, which has laid it out again.
    virtual bool alignText();
    virtual void updateShaderProgram();

    void updateColor() override;

    /// The line breakers, between words (where a word ends before a space, a line feed or a CJK character, each of
    /// which is a word of its own) or between any two characters.
    bool multilineTextWrapByWord();
    bool multilineTextWrapByChar();
    void computeAlignmentOffset();
    /// False where a letter beside the box would fit into it at a smaller size.
    bool updateQuads();
    /// Whether the text is too tall, or too wide, for the box.
    bool isVerticalClamp() const;
    bool isHorizontalClamp() const;
    /// Switches to the largest whole size below the present one at which the predicate no longer holds.
    void shrinkLabelToContentSize(const std::function<bool()>& predicate);
    void updateBMFontScale();
    void updateLetterSpriteScale(Sprite* sprite) const;
    void recordLetterInfo(const Vec2& point, char16_t utf16Char, int letterIndex, int lineIndex);
    void recordPlaceholderInfo(int letterIndex, char16_t utf16Char);

    enum class LabelType { TTF, BMFONT, CHARMAP, STRING_TEXTURE };

    LabelType currentLabelType_ = LabelType::STRING_TEXTURE;
    bool contentDirty_ = false;
    std::u16string utf16Text_;
    std::string utf8Text_;
    int numberOfLines_ = 0;
    std::string bmFontFilePath_;
    TTFConfig fontConfig_;
    /// The size last given to `enableOutline`.
    float outlineSize_ = 0;
    bool systemFontDirty_ = false;
    std::string systemFont_ = "Helvetica";
    float systemFontSize_ = 12;
    RefPtr<Sprite> textSprite_;
    RefPtr<Sprite> shadowNode_;
    /// Given back through the atlas cache on every change of font, in `reset` and with the label.
    HeldFontAtlas fontAtlas_;
    /// One for each page of the atlas; no children of the label.
    std::vector<RefPtr<SpriteBatchNode>> batchNodes_;
    std::vector<LetterInfo> lettersInfo_;
    /// Writes each letter's quad into the batch node of its page.
    RefPtr<Sprite> reusedLetter_;
    Rect reusedRect_;
    int lengthOfString_ = 0;
    float lineHeight_ = 0;
    float lineSpacing_ = 0;
    float additionalKerning_ = 0;
    /// The kerning of each letter against the one before it, or null.
    std::unique_ptr<int[]> horizontalKernings_;
    bool lineBreakWithoutSpaces_ = false;
    float maxLineWidth_ = 0;
    Size labelDimensions_;
    float labelWidth_ = 0;
    float labelHeight_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    /// The height of all lines together.
    float textDesiredHeight_ = 0;
    std::vector<float> linesWidth_;
    std::vector<float> linesOffsetX_;
    /// How far above the bottom of the box the first line begins.
    float letterOffsetY_ = 0;
    /// Where letters are cut off above and below a box of fixed height.
    float tailoredTopY_ = 0;
    float tailoredBottomY_ = 0;
    /// Normal, Outline or Glow.
    LabelEffect currLabelEffect_ = LabelEffect::Normal;
    /// That of the outline or the glow.
    Color4F effectColor_;
    Color4B textColor_ = Color4B::WHITE;
    Color4F textColorF_ = Color4F::WHITE;
    QuadCommand quadCommand_;
    CustomCommand customCommand_;
    Mat4 shadowTransform_;
    int effectColorUniform_ = -1;
    int textColorUniform_ = -1;
    bool useDistanceField_ = false;
    bool useA8Shader_ = false;
    /// The shadow's transform is made again only when it moves, or when the label or a parent does.
    bool shadowDirty_ = false;
    bool shadowEnabled_ = false;
    /// In the parent's space.
    Size shadowOffset_;
    Color4F shadowColor4F_;
    Color3B shadowColor3B_;
    std::uint8_t shadowOpacity_ = 0;
    /// Set once the user chooses a blend function, which then stays.
    bool blendFuncDirty_ = false;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    /// Whether the last look at the label found it in view.
    bool insideBounds_ = true;
    bool isOpacityModifyRGB_ = false;
    /// The sprites handed out by `getLetter`, which are children too.
    std::unordered_map<int, LabelLetter*> letters_;
    /// The atlas cache's purge is heard before its reset.
    ScopedListener purgeListener_;
    ScopedListener resetListener_;
    bool enableWrap_ = true;
    float bmFontSize_ = -1;
    /// The size at which a bitmap font is shown, over the size at which it was drawn.
    float bmfontScale_ = 1;
    Overflow overflow_ = Overflow::None;
    /// The size to return to after shrinking.
    float requestedFontSize_ = 0;
    bool boldEnabled_ = false;
    RefPtr<DrawNode> underlineNode_;
    bool strikethroughEnabled_ = false;

private:
    template <class T>
    void change(T& field, const T& value) {
        contentDirty_ |= field != value;
        field = value;
    }

    /// The sprites of a system font, in drawing order.
    void forEachSprite(const auto& function) {
        for (Sprite* sprite : {shadowNode_.get(), textSprite_.get()})
            if (sprite)
                function(*sprite);
    }

    void reset();
    bool setCharMapAtlas(FontAtlas* atlas);
    /// Lets go of the atlas and of the batch nodes drawn from it.
    void releaseFontAtlas();
    bool setTTFConfigInternal(TTFConfig config);
    void setRenderingFontSize(float size);
    /// Of 0, the size at which the font was drawn; a negative size leaves it as it was.
    void setBMFontSize(const FontAtlas& atlas, float fontSize);
    /// Back to the size last asked for.
    void restoreFontSize();
    /// Back to the size last asked for where the label was shrunk by a point or more, and laid out at once.
    void rescaleWithRequestedFontSize();
    void scaleFontSizeDown(float fontSize);
    void onAtlasPurged(const EventCustom& event);
    void onAtlasReset(const EventCustom& event);

    void updateContentIfDirty() const;
    bool multilineTextWrap(std::size_t (*nextTokenLength)(std::u16string_view, std::size_t));
    void updateLabelLetters();
    void placeLetter(LabelLetter& letter, int index);
    void updateUnderline();
    /// The system font's text sprite, set by the platform from the definition.
    void createSpriteForSystemFont(const FontDefinition& definition);
    /// The shadow node, from the definition in the shadow's colour.
    void createShadowSpriteForSystemFont(const FontDefinition& definition);
    /// A sprite of the label's camera mask, global z order, blend and displayed colour, anchored at its corner.
    Sprite* systemFontSprite(Texture2D* texture) const;

    /// The text sprites of a system font, or the label's own quads where the camera sees it.
    void drawSelf(bool visibleByCamera, Renderer* renderer, std::uint32_t flags);
    void drawQuads();
    /// The custom command's callback.
    void onDraw(const Mat4& transform, bool transformUpdated);
    void onDrawShadow(GLProgram* program, const Color4F& color);

    /// What the custom command's callback is drawn with: it is bound once, so that a frame makes no function.
    Mat4 drawTransform_;
    bool drawTransformUpdated_ = false;
    /// Only ever compared: the atlas may be gone.
    const void* purgedAtlas_ = nullptr;
};

} // namespace rill
