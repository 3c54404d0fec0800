#pragma once

#include "engine/platform/FontDefinition.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/TTFConfig.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <memory>

namespace rill {

class DrawNode;
class EventCustom;
class GlyphQuads;
class LabelLetter;
class ScopedListener;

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
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top) {
        return withTTF(make<Label>(hAlignment, vAlignment), text, fontFilePath, fontSize, dimensions);
    }

    /// Null where the font cannot be loaded.
    static Label* createWithBMFont(std::string_view bmfontPath, std::string_view text,
                                   TextHAlignment hAlignment = TextHAlignment::Left, int maxLineWidth = 0,
                                   const Vec2& imageOffset = {}) {
        Label* label = make<Label>(hAlignment, TextVAlignment::Top);
        return label->initWithBMFont(bmfontPath, text, maxLineWidth, imageOffset) ? label : nullptr;
    }

    explicit Label(TextHAlignment hAlignment = TextHAlignment::Left, TextVAlignment vAlignment = TextVAlignment::Top);
    ~Label() override;

    /// The alignments are the constructor's; these two are not used.
    bool initWithTTF(std::string_view text, std::string_view fontFilePath, float fontSize,
                     const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                     TextVAlignment vAlignment = TextVAlignment::Top);
    bool initWithBMFont(std::string_view bmfontPath, std::string_view text, int maxLineWidth, const Vec2& imageOffset);

    /// A label just made, with its alignments, given a TrueType font and its text; null where the font file does not
    /// exist (the label is then left to the pool).
    template <std::derived_from<Label> L>
    static L* withTTF(L* label, std::string_view text, std::string_view fontFilePath, float fontSize,
                      const Size& dimensions = Size::ZERO) {
        return label->initWithTTF(text, fontFilePath, fontSize, dimensions) ? label : nullptr;
    }

    // The text.

    /// Malformed UTF-8 is stored, but an atlas font goes on showing the text before it.
    void setString(std::string_view text) override;
    const std::string& getString() const override { return utf8Text_; }
    /// In UTF-16 units, which is how `getLetter` counts too.
    int getStringLength() const { return static_cast<int>(utf16Text_.size()); }
    int getStringNumLines();

    /// A child that stands for one letter: its colour, opacity and transform are the letter's. Null for a system
    /// font, a control character, a character that the font lacks and an index outside the text.
    Sprite* getLetter(int index);

    // The font. Another atlas brings its own line height.

    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return font_.config; }
    /// A size of 0 is the one at which the font was drawn.
    bool setBMFontFilePath(std::string_view path, const Vec2& imageOffset = {}, float fontSize = 0);
    bool setCharMap(const std::string& plistFile);
    bool setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar);
    bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar);
    FontAtlas* getFontAtlas() const { return font_.atlas.get(); }

    /// Changing either switches the label to the system font.
    void setSystemFontName(std::string_view name);
    void setSystemFontSize(float size);
    const std::string& getSystemFontName() const { return font_.systemName; }
    float getSystemFontSize() const { return font_.systemSize; }
    void requestSystemFontRefresh() { systemFontDirty_ = true; }
    void setFontDefinition(const FontDefinition& definition);
    FontDefinition getFontDefinition() const;

    /// The size in use, which shrinking may have made less than the one asked for.
    float getRenderingFontSize() const;

    // Layout.

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, format_.vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return format_.hAlignment; }
    /// The box to wrap and align in; a side of 0 takes the size of the text. It also undoes any shrinking.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return format_.dimensions; }
    /// A system font neither clamps nor shrinks, and a character map does not shrink.
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    void enableWrap(bool enable);
    void setLineBreakWithoutSpace(bool enable) { change(format_.lineBreakWithoutSpaces, enable); }
    void setLineHeight(float height) { change(format_.lineHeight, height); }
    float getLineHeight() const;
    void setLineSpacing(float spacing) { change(format_.lineSpacing, spacing); }
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return format_.additionalKerning; }

    // Look. The node's colour and opacity multiply all of it.

    /// Bitmap and character-map fonts keep their own colours.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return look_.textColor; }
    /// That of the outline or the glow.
    const Color4B& getEffectColor() const { return look_.effectColor; }
    /// The offset is in the parent's space. Shadows are never blurred.
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius = 0);
    /// Without a size, this recolours an outline that is already there.
    void enableOutline(const Color4B& color, int outlineSize = -1);
    /// For TrueType fonts. It replaces an outline.
    void enableGlow(const Color4B& color);
    /// Draws the text twice, a little apart, which takes the place of the shadow.
    void enableBold();
    void enableUnderline();
    void disableEffect(LabelEffect effect = LabelEffect::All);
    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override { return look_.blendFunc; }

    /// Lays the text out now.
    virtual void updateContent();

    std::string getDescription() const override;
    const Size& getContentSize() const override;
    Rect getBoundingBox() const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setGlobalZOrder(float order) override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return look_.opacityModifyRGB; }
    using Node::draw;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void updateColor() override;

private:
    enum class Type { TTF, BMFont, CharMap, SystemFont };

    struct FontChoice {
        Type type = Type::SystemFont;
        /// Given back through the atlas cache on every change of font, in `reset` and with the label.
        HeldFontAtlas atlas;
        TTFConfig config;
        float bitmapSize = -1;
        std::string systemName = "Helvetica";
        float systemSize = 12;
        /// The size to return to after shrinking.
        float requestedSize = 0;
    };

    struct Look {
        Color4B textColor = Color4B::WHITE;
        /// Normal, Outline or Glow.
        LabelEffect effect = LabelEffect::Normal;
        Color4B effectColor;
        int outlineSize = 0;
        bool shadow = false;
        Color4B shadowColor;
        Vec2 shadowOffset;
        bool bold = false;
        bool strikethrough = false;
        BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        bool customBlendFunc = false;
        bool opacityModifyRGB = false;
    };

    template <class T>
    void change(T& field, const T& value) {
        contentDirty_ |= field != value;
        field = value;
    }

    /// The sprites of a system font, in drawing order.
    void forEachSprite(const auto& function) {
        for (Sprite* sprite : {shadowSprite_.get(), textSprite_.get()})
            if (sprite)
                function(*sprite);
    }

    void reset();
    bool setFontAtlas(Type type, HeldFontAtlas atlas);
    bool setTTFConfigInternal(TTFConfig config);
    void setRenderingFontSize(float size);
    /// Back to the size last asked for.
    void restoreFontSize();
    /// Back to the size last asked for where the label was shrunk by a point or more, and laid out at once.
    void rescaleWithRequestedFontSize();
    void scaleFontSizeDown(float fontSize);
    void updateBMFontScale();
    void updateLetterSpriteScale(Sprite& sprite) const;
    void onAtlasPurged(const EventCustom& event);
    void onAtlasReset(const EventCustom& event);

    void updateContentIfDirty() const;
    void alignText();
    bool shrinkLabelToContentSize();
    void updateQuads();
    void updateLabelLetters();
    void placeLetter(LabelLetter& letter, int index);
    void updateUnderline();
    void updateSystemFontSprites();
    Sprite* createSpriteForSystemFont(Texture2D* texture) const;
    void createShadowSpriteForSystemFont();

    void updateShaderProgram();
    void onDraw();
    void onDrawShadow(GLProgram& program);

    std::string utf8Text_;
    std::u16string utf16Text_;
    FontChoice font_;
    TextFormat format_;
    Overflow overflow_ = Overflow::None;
    Look look_;
    bool contentDirty_ = false;
    bool systemFontDirty_ = false;

    TextLayout layout_;
    std::unique_ptr<GlyphQuads> quads_;
    std::map<int, RefPtr<LabelLetter>> letters_;
    RefPtr<Sprite> textSprite_;
    RefPtr<Sprite> shadowSprite_;
    RefPtr<DrawNode> underline_;

    QuadCommand quadCommand_;
    CustomCommand customCommand_;
    Mat4 drawTransform_;
    Mat4 shadowTransform_;
    /// The shadow's transform is made again only when it moves, or when the label or a parent does.
    bool shadowDirty_ = false;
    /// Whether the last look at the label found it in view.
    bool insideBounds_ = true;
    int textColorUniform_ = -1;
    int effectColorUniform_ = -1;

    /// Only ever compared: the atlas may be gone.
    const void* purgedAtlas_ = nullptr;
    std::vector<ScopedListener> atlasListeners_;
};

} // namespace rill
