// A label's text, font and format. LabelContent.cpp turns them into quads, and LabelEffects.cpp draws those.

#include "engine/text/Label.h"

#include "engine/core/StringUtils.h"
#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/FontFNT.h"
#include "engine/text/LabelLetter.h"

#include <cmath>
#include <limits>

namespace rill {
namespace {

// The slant is a skew of the whole node, so italics need no glyphs of their own. Setting the skew
// back to 0, as reset does, takes it away.
constexpr float kItalicsSlant = 12;

// The cast is unchecked, so call this only with an atlas that was made from a bitmap font file.
int originalSizeOf(const FontAtlas& bitmapAtlas) {
    return static_cast<const FontFNT&>(bitmapAtlas.getFont()).getOriginalFontSize();
}

} // namespace

Label::Label(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Node::setAnchorPoint(anchor::kCenter);
    letters_.max_load_factor(1.0f);
    reset();
    // The alignments are stored after reset, which puts them back to LEFT and TOP; stored earlier,
    // the arguments would be lost.
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // The callback reads the two members when the command runs, not when it is bound here, so they
    // must still hold the values of that draw.
    customCommand_.func = [this] { onDraw(drawTransform_, drawTransformUpdated_); };
    purgeListener_ = ScopedListener(EventListenerCustom::create(FontAtlas::CMD_PURGE_FONTATLAS,
                                                                [this](EventCustom* event) { onAtlasPurged(*event); }),
                                    1);
    // onAtlasReset depends on the address that onAtlasPurged notes, hence the later place in the
    // order.
    resetListener_ = ScopedListener(EventListenerCustom::create(FontAtlas::CMD_RESET_FONTATLAS,
                                                                [this](EventCustom* event) { onAtlasReset(*event); }),
                                    2);
}

// The Node base is destroyed after the members of this class, so children left to it would outlive
// the atlas. They are removed here first, then the sprite that writes into the batch nodes, then
// those nodes, all while fontAtlas_ is still held.
Label::~Label() {
    if (fontAtlas_) {
        removeAllChildrenWithCleanup(true);
        reusedLetter_ = nullptr;
        batchNodes_.clear();
    }
}

bool Label::initWithTTF(std::string_view text, std::string_view fontFilePath, float fontSize, const Size& dimensions,
                        TextHAlignment /*hAlignment*/, TextVAlignment /*vAlignment*/) {
    if (!FileUtils::getInstance()->isFileExist(fontFilePath))
        return false;
    // A file that exists but yields no atlas still returns true. The label has then been reset by
    // setTTFConfig, and neither the dimensions nor the text are applied to it.
    if (setTTFConfig({std::string(fontFilePath), fontSize})) {
        setDimensions(dimensions.width, dimensions.height);
        setString(text);
    }
    return true;
}

bool Label::initWithBMFont(std::string_view bmfontPath, std::string_view text, int maxLineWidth,
                           const Vec2& imageOffset) {
    if (!setBMFontFilePath(bmfontPath, imageOffset))
        return false;
    // Dimensions set earlier have already fixed the wrapping width through setDimensions, and they
    // win over the argument.
    if (labelWidth_ == 0)
        change(maxLineWidth_, static_cast<float>(maxLineWidth));
    setString(text);
    return true;
}

// Brings the label back to its state when new, from the constructor and whenever a font fails to
// load. Text, dimensions, alignment, effects and children all go, so a caller that wants to keep
// any of them must set them again. What is drawn from the atlas is dropped before the atlas
// itself.
void Label::reset() {
    textSprite_ = shadowNode_ = nullptr;
    removeAllChildrenWithCleanup(true);
    reusedLetter_ = nullptr;
    letters_.clear();
    batchNodes_.clear();
    lettersInfo_.clear();
    fontAtlas_.reset();

    currentLabelType_ = LabelType::STRING_TEXTURE;
    contentDirty_ = false;
    utf16Text_.clear();
    utf8Text_.clear();
    numberOfLines_ = 0;
    bmFontFilePath_.clear();
    fontConfig_ = {};
    outlineSize_ = 0;
    systemFontDirty_ = false;
    systemFont_ = "Helvetica";
    systemFontSize_ = 12;
    reusedRect_ = {};
    lengthOfString_ = 0;
    lineHeight_ = lineSpacing_ = additionalKerning_ = 0;
    lineBreakWithoutSpaces_ = false;
    maxLineWidth_ = 0;
    labelDimensions_ = {};
    labelWidth_ = labelHeight_ = 0;
    hAlignment_ = TextHAlignment::LEFT;
    vAlignment_ = TextVAlignment::TOP;
    textDesiredHeight_ = 0;
    linesWidth_.clear();
    linesOffsetX_.clear();
    letterOffsetY_ = tailoredTopY_ = tailoredBottomY_ = 0;
    currLabelEffect_ = LabelEffect::Normal;
    effectColor_ = {};
    textColor_ = Color4B::WHITE;
    textColorF_ = Color4F::WHITE;
    useDistanceField_ = useA8Shader_ = false;
    shadowDirty_ = shadowEnabled_ = false;
    shadowOffset_ = {};
    shadowColor4F_ = {};
    shadowColor3B_ = {};
    shadowOpacity_ = 0;
    blendFuncDirty_ = false;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    insideBounds_ = true;
    isOpacityModifyRGB_ = false;
    enableWrap_ = true;
    // Negative means that no bitmap font size has been chosen. Zero would not do, because
    // updateLetterSpriteScale scales letters to nothing at 0.
    bmFontSize_ = -1;
    bmfontScale_ = 1;
    overflow_ = Overflow::None;
    // At 0 there is no size to return to, and setDimensions then skips restoring one.
    requestedFontSize_ = 0;
    boldEnabled_ = false;
    strikethroughEnabled_ = false;
    purgedAtlas_ = nullptr;
    horizontalKernings_.reset();
    setColor(Color3B::WHITE);
    underlineNode_ = nullptr;
    setRotationSkewX(0);
}

void Label::setString(std::string_view text) {
    if (text == utf8Text_)
        return;
    // The bytes are stored before they are converted, so setting the same malformed text again
    // returns early above. The two lengths differ outside ASCII: "é" is two bytes here but one
    // unit in utf16Text_.
    utf8Text_ = text;
    StringUtils::UTF8ToUTF16(utf8Text_, utf16Text_);
    contentDirty_ = true;
}

std::string Label::getDescription() const {
    return StringUtils::format("<Label | Tag = %d, Label = >", tag_) + utf8Text_;
}

// The reused letter outlives the atlas, so it is detached before the batch node it may point to is
// dropped. Letters handed out by getLetter are not touched here; the caller has to deal with them.
void Label::releaseFontAtlas() {
    if (reusedLetter_)
        reusedLetter_->setBatchNode(nullptr);
    batchNodes_.clear();
    fontAtlas_.reset();
}

void Label::setFontAtlas(FontAtlas* atlas, bool distanceFieldEnabled, bool useA8Shader) {
    // Ownership is taken before anything else, so that the early return below also gives back the
    // caller's extra reference when the atlas is already in use.
    HeldFontAtlas held = HeldFontAtlas::adopt(atlas);
    if (atlas == fontAtlas_.get()) {
        // Asked for again, even the atlas in use undoes a pending switch to the system font: it is the later request.
        if (atlas)
            systemFontDirty_ = false;
        return;
    }
    releaseFontAtlas();
    fontAtlas_ = std::move(held);
    if (!reusedLetter_) {
        reusedLetter_ = Sprite::create();
        reusedLetter_->setOpacityModifyRGB(isOpacityModifyRGB_);
        // LetterInfo stores the top left corner of each glyph, so the sprite that writes the quads
        // is anchored there too.
        reusedLetter_->Node::setAnchorPoint(anchor::kTopLeft);
    }
    if (fontAtlas_) {
        lineHeight_ = fontAtlas_->getLineHeight();
        contentDirty_ = true;
        systemFontDirty_ = false;
    }
    useDistanceField_ = distanceFieldEnabled;
    useA8Shader_ = useA8Shader;
    // A TrueType label is left out because setTTFConfigInternal picks its effect after this call
    // and updates the program itself. For the other fonts an outline or glow ends here.
    if (currentLabelType_ != LabelType::TTF) {
        currLabelEffect_ = LabelEffect::Normal;
        updateShaderProgram();
    }
}

bool Label::setTTFConfig(const TTFConfig& config) {
    // Only this public way in records the requested size. Shrinking goes through
    // setTTFConfigInternal directly, which leaves the size to return to untouched.
    requestedFontSize_ = config.fontSize;
    return setTTFConfigInternal(config);
}

// The config is taken by value because callers may pass fontConfig_ itself, which reset clears on
// failure and which is overwritten on success.
bool Label::setTTFConfigInternal(TTFConfig config) {
    FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(&config);
    if (!atlas) {
        reset();
        return false;
    }
    // The type is set before setFontAtlas, which branches on it.
    currentLabelType_ = LabelType::TTF;
    setFontAtlas(atlas, config.distanceFieldEnabled, true);
    fontConfig_ = config;
    if (config.outlineSize > 0) {
        // An outlined font uses neither the distance field nor the A8 shader, which overrides the
        // flags just passed to setFontAtlas. The stored config is changed as well, so a later
        // change of size starts from the same choice.
        fontConfig_.distanceFieldEnabled = useDistanceField_ = useA8Shader_ = false;
        currLabelEffect_ = LabelEffect::Outline;
    } else {
        currLabelEffect_ = LabelEffect::Normal;
    }
    updateShaderProgram();

    // The style flags only switch things on. A config without one of them leaves a style set
    // earlier in place.
    if (config.italics)
        setRotationSkewX(kItalicsSlant);
    if (config.bold)
        enableBold();
    if (config.underline)
        enableUnderline();
    if (config.strikethrough && !strikethroughEnabled_) {
        enableUnderline();
        change(strikethroughEnabled_, true);
    }
    return true;
}

bool Label::setBMFontFilePath(std::string_view path, const Vec2& imageOffset, float fontSize) {
    FontAtlas* atlas = FontAtlasCache::getFontAtlasFNT(std::string(path), imageOffset);
    if (!atlas) {
        reset();
        return false;
    }
    // The size is read from the new atlas while the caller's reference is still in hand, since
    // setFontAtlas takes that reference over.
    setBMFontSize(*atlas, fontSize);
    bmFontFilePath_ = path;
    currentLabelType_ = LabelType::BMFONT;
    setFontAtlas(atlas, false, false);
    return true;
}

// A new size is laid out anew even where the atlas stays the same.
void Label::setBMFontSize(const FontAtlas& atlas, float fontSize) {
    // Size 0 means the size at which the font was drawn, in points: one drawn at 32 with a content
    // scale of 2 gets 16. A negative size matches neither branch and keeps the present one.
    if (std::abs(fontSize) < std::numeric_limits<float>::epsilon())
        change(bmFontSize_, originalSizeOf(atlas) / director_->getContentScaleFactor());
    else if (fontSize > 0)
        change(bmFontSize_, fontSize);
}

// A bitmap font that names no size of its own is shown as drawn, at scale 1, rather than dividing by 0.
void Label::updateBMFontScale() {
    const int original = currentLabelType_ == LabelType::BMFONT ? originalSizeOf(*fontAtlas_) : 0;
    // For example, size 24 at a content scale of 2 in a font drawn at 32 gives 24 * 2 / 32 = 1.5.
    // The atlas must be held when the label is of the bitmap type, because it is dereferenced
    // above.
    bmfontScale_ = original > 0 ? bmFontSize_ * director_->getContentScaleFactor() / original : 1;
}

// As a plain node: the filtering of the page that the letter shows is the atlas's to choose.
void Label::updateLetterSpriteScale(Sprite* sprite) const {
    // The factor is the one last computed by updateBMFontScale, so that has to run after a change
    // of size and before letters are scaled.
    if (currentLabelType_ == LabelType::BMFONT && bmFontSize_ > 0)
        sprite->Node::setScale(bmfontScale_);
    else
        sprite->Node::setScale(std::abs(bmFontSize_) < std::numeric_limits<float>::epsilon() ? 0.0f : 1.0f);
}

bool Label::setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar) {
    return setCharMapAtlas(FontAtlasCache::getFontAtlasCharMap(imageFile, itemWidth, itemHeight, firstChar));
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar) {
    return setCharMapAtlas(FontAtlasCache::getFontAtlasCharMap(texture, itemWidth, itemHeight, firstChar));
}

bool Label::setCharMap(const std::string& plistFile) {
    return setCharMapAtlas(FontAtlasCache::getFontAtlasCharMap(plistFile));
}

bool Label::setCharMapAtlas(FontAtlas* atlas) {
    if (!atlas) {
        reset();
        return false;
    }
    // Set first, so that setFontAtlas sees a font that is not TrueType and chooses the shader
    // program itself.
    currentLabelType_ = LabelType::CHARMAP;
    setFontAtlas(atlas, false, false);
    return true;
}

void Label::setSystemFontName(std::string_view name) {
    // An equal name returns before the flag is set, so it does not bring an atlas font back to the
    // system font. requestSystemFontRefresh sets the flag without this test.
    if (name == systemFont_)
        return;
    systemFont_ = name;
    systemFontDirty_ = true;
}

void Label::setSystemFontSize(float size) {
    if (size == systemFontSize_)
        return;
    // The requested size moves along with the system size, so restoreFontSize returns to the size
    // set last.
    systemFontSize_ = requestedFontSize_ = size;
    systemFontDirty_ = true;
}

void Label::setFontDefinition(const FontDefinition& definition) {
    setSystemFontName(definition.fontName);
    setSystemFontSize(definition.fontSize);
    setAlignment(definition.alignment, definition.vertAlignment);
    setDimensions(definition.dimensions.width, definition.dimensions.height);
    setTextColor(Color4B(definition.fontFillColor, definition.fontAlpha));
    if (const auto& stroke = definition.stroke; stroke.enabled && stroke.size > 0)
        enableOutline(Color4B(stroke.color, stroke.alpha), static_cast<int>(stroke.size));
    // Only the opacity of the shadow is taken from the definition; its colour is black here.
    if (const auto& shadow = definition.shadow; shadow.enabled)
        enableShadow(Color4B(Color4F(0, 0, 0, shadow.opacity)), shadow.offset, static_cast<int>(shadow.blur));
}

FontDefinition Label::getFontDefinition() const {
    // A fractional size is cut to a whole one, so 12.5 becomes 12. The shadow is not filled in, as
    // it is a sprite of its own with its own colour.
    FontDefinition definition{.fontName = systemFont_,
                              .fontSize = static_cast<int>(systemFontSize_),
                              .alignment = hAlignment_,
                              .vertAlignment = vAlignment_,
                              .dimensions = {labelWidth_, labelHeight_},
                              .fontFillColor = Color3B(textColor_),
                              .fontAlpha = textColor_.a};
    if (currLabelEffect_ == LabelEffect::Outline && outlineSize_ > 0) {
        const Color4B stroke(effectColor_);
        definition.stroke = {true, Color3B(stroke), stroke.a, outlineSize_};
    }
    return definition;
}

float Label::getRenderingFontSize() const {
    switch (currentLabelType_) {
    case LabelType::TTF:
        return fontConfig_.fontSize;
    case LabelType::BMFONT:
        return bmFontSize_;
    case LabelType::CHARMAP:
        // A character map has no font size, so its line height stands in for one.
        return getLineHeight();
    case LabelType::STRING_TEXTURE:
        break;
    }
    return systemFontSize_;
}

// A bitmap font keeps its atlas, and with it the offset of its image, which loading the file again would lose. A
// glowing TrueType font glows on at the new size.
void Label::setRenderingFontSize(float size) {
    if (currentLabelType_ == LabelType::BMFONT) {
        if (fontAtlas_)
            setBMFontSize(*fontAtlas_, size);
    } else if (currentLabelType_ == LabelType::TTF) {
        // Noted first, because setTTFConfigInternal sets the effect to Normal or Outline. An
        // outline needs no such care: its size travels in the config.
        const LabelEffect effect = currLabelEffect_;
        TTFConfig config = fontConfig_;
        config.fontSize = size;
        if (setTTFConfigInternal(config) && effect == LabelEffect::Glow)
            enableGlow(Color4B(effectColor_));
    }
}

void Label::restoreFontSize() {
    switch (currentLabelType_) {
    case LabelType::STRING_TEXTURE:
        setSystemFontSize(requestedFontSize_);
        break;
    case LabelType::BMFONT:
    case LabelType::TTF:
        setRenderingFontSize(requestedFontSize_);
        // Marked by hand, since setFontAtlas returns without marking anything when the size leads
        // to the same atlas.
        contentDirty_ = true;
        break;
    case LabelType::CHARMAP:
        break;
    }
}

void Label::rescaleWithRequestedFontSize() {
    // Asked for 30 and shown at 22, the label goes back to 30. A difference below one point, such
    // as 30 against 29.5, is left alone.
    if (requestedFontSize_ - getRenderingFontSize() >= 1)
        scaleFontSizeDown(requestedFontSize_);
}

// Despite its name this sets whatever size it is given, and rescaleWithRequestedFontSize uses it
// to go back up. Except for a bitmap font of size 0, the content is updated before it returns.
void Label::scaleFontSizeDown(float fontSize) {
    if (currentLabelType_ == LabelType::STRING_TEXTURE) {
        setSystemFontSize(fontSize);
    } else if (currentLabelType_ == LabelType::BMFONT) {
        // A bitmap font of no size would have no letters to scale: it is taken at a tenth of a point, and not laid
        // out until asked.
        const bool none = std::abs(fontSize) < std::numeric_limits<float>::epsilon();
        // Passing 0 on would have the opposite effect, as setBMFontSize takes it for the full size
        // at which the font was drawn.
        setRenderingFontSize(none ? 0.1f : fontSize);
        contentDirty_ = true;
        if (none)
            return;
    } else if (currentLabelType_ == LabelType::TTF) {
        setRenderingFontSize(fontSize);
    }
    updateContent();
}

// A purged label keeps only the address of its atlas, to know the reset that brings the atlas back. Until then it
// lays out nothing: the atlas that it gave back may be gone.
void Label::onAtlasPurged(const EventCustom& event) {
    if (currentLabelType_ != LabelType::TTF || !fontAtlas_ || event.getUserData() != fontAtlas_.get())
        return;
    // Noted before the release, after which fontAtlas_ no longer knows the address.
    purgedAtlas_ = fontAtlas_.get();
    for (const auto& [index, letter] : letters_)
        letter->setTexture(nullptr);
    releaseFontAtlas();
}

void Label::onAtlasReset(const EventCustom& event) {
    // A label that still holds its atlas is matched by that one, and a purged label by the address
    // it kept.
    if (currentLabelType_ != LabelType::TTF || event.getUserData() != (fontAtlas_ ? fontAtlas_.get() : purgedAtlas_))
        return;
    // Given back already where it was purged; else it goes back now, as a change of font gives it back.
    purgedAtlas_ = nullptr;
    // Without the release, getting the same atlas back would end in the early return of
    // setFontAtlas, and the batch nodes and the layout would stay as they were.
    releaseFontAtlas();
    setTTFConfig(fontConfig_);
    // The indices are copied out because a change to letters_ inside getLetter could invalidate
    // the iterator of a direct loop. After a failed reload reset has emptied letters_, and nothing
    // is done.
    std::vector<int> indices;
    for (const auto& [index, letter] : letters_)
        indices.push_back(index);
    for (const int index : indices)
        getLetter(index);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    change(hAlignment_, hAlignment);
    change(vAlignment_, vAlignment);
}

void Label::setDimensions(float width, float height) {
    // Dropped before the comparison, so a box of 200 by 50 counts as 200 by 0 and changes nothing
    // if that is already set.
    if (overflow_ == Overflow::ResizeHeight)
        height = 0;
    if (width == labelWidth_ && height == labelHeight_)
        return;
    labelWidth_ = width;
    labelHeight_ = height;
    labelDimensions_ = {width, height};
    maxLineWidth_ = width;
    contentDirty_ = true;
    // The new box may have room for larger letters, so shrinking starts over from the requested
    // size.
    if (overflow_ == Overflow::Shrink && requestedFontSize_ > 0)
        restoreFontSize();
}

void Label::setOverflow(Overflow overflow) {
    // An unsupported mode is ignored without notice, and the present one stays.
    const bool unsupported = currentLabelType_ == LabelType::STRING_TEXTURE
                                 ? overflow == Overflow::Clamp || overflow == Overflow::Shrink
                                 : currentLabelType_ == LabelType::CHARMAP && overflow == Overflow::Shrink;
    if (overflow == overflow_ || unsupported)
        return;
    // Both calls come before overflow_ changes, because enableWrap does nothing once the mode is
    // ResizeHeight. Wrapping turned off earlier could then no longer be turned on.
    if (overflow == Overflow::ResizeHeight) {
        setDimensions(labelDimensions_.width, 0);
        enableWrap(true);
    }
    overflow_ = overflow;
    // This may lay the text out at once, so the new mode has to be in place by now.
    rescaleWithRequestedFontSize();
    contentDirty_ = true;
}

void Label::enableWrap(bool enable) {
    // Under ResizeHeight wrapping stays on, whatever is asked.
    if (enable == enableWrap_ || overflow_ == Overflow::ResizeHeight || currentLabelType_ == LabelType::STRING_TEXTURE)
        return;
    enableWrap_ = enable;
    rescaleWithRequestedFontSize();
    contentDirty_ = true;
}

float Label::getLineHeight() const {
    // The platform sets the lines of a system font, so there is no height to report. Otherwise the
    // stored height is scaled: setLineHeight(40) at a bitmap scale of 0.5 reads back as 20.
    return textSprite_ ? 0 : lineHeight_ * bmfontScale_;
}

void Label::setAdditionalKerning(float space) {
    if (currentLabelType_ != LabelType::STRING_TEXTURE)
        change(additionalKerning_, space);
}

// An underline taken away is forgotten too, so that enableUnderline can bring it back.
void Label::removeChild(Node* child, bool cleanup) {
    // letters_ holds plain pointers, so the entry goes before Node::removeChild can free the
    // sprite.
    std::erase_if(letters_, [child](const auto& entry) { return entry.second == child; });
    if (child == underlineNode_)
        underlineNode_.reset();
    Node::removeChild(child, cleanup);
}

void Label::removeAllChildrenWithCleanup(bool cleanup) {
    // The plain pointers are dropped before the children they point to.
    letters_.clear();
    underlineNode_.reset();
    Node::removeAllChildrenWithCleanup(cleanup);
}

} // namespace rill
