// A label's text, font and format. LabelContent.cpp turns them into quads, and LabelEffects.cpp draws those.

#include "engine/text/Label.h"

#include "engine/core/StringUtils.h"
#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/FontFNT.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/LabelLetter.h"

#include <cmath>
#include <limits>

namespace rill {
namespace {

constexpr float kItalicsSlant = 12;

int originalSizeOf(const FontAtlas& bitmapAtlas) {
    return static_cast<const FontFNT&>(bitmapAtlas.getFont()).getOriginalFontSize();
}

} // namespace

Label::Label(TextHAlignment hAlignment, TextVAlignment vAlignment)
    : format_{.hAlignment = hAlignment, .vAlignment = vAlignment}, quads_(std::make_unique<GlyphQuads>()) {
    Node::setAnchorPoint(anchor::kCenter);
    customCommand_.func = [this] { onDraw(); };
    // The purge is heard before the reset.
    atlasListeners_.emplace_back(EventListenerCustom::create(FontAtlas::CMD_PURGE_FONTATLAS,
                                                             [this](EventCustom* event) { onAtlasPurged(*event); }),
                                 1);
    atlasListeners_.emplace_back(EventListenerCustom::create(FontAtlas::CMD_RESET_FONTATLAS,
                                                             [this](EventCustom* event) { onAtlasReset(*event); }),
                                 2);
}

Label::~Label() = default;

bool Label::initWithTTF(std::string_view text, std::string_view fontFilePath, float fontSize, const Size& dimensions,
                        TextHAlignment /*hAlignment*/, TextVAlignment /*vAlignment*/) {
    if (!FileUtils::getInstance()->isFileExist(fontFilePath))
        return false;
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
    if (format_.dimensions.width == 0)
        change(format_.maxLineWidth, static_cast<float>(maxLineWidth));
    setString(text);
    return true;
}

void Label::reset() {
    removeAllChildrenWithCleanup(true);
    textSprite_ = shadowSprite_ = nullptr;
    quads_->reset();
    layout_.clear();
    utf8Text_.clear();
    utf16Text_.clear();
    font_ = {};
    format_ = {};
    overflow_ = Overflow::None;
    look_ = {};
    contentDirty_ = systemFontDirty_ = false;
    setColor(Color3B::WHITE);
    setRotationSkewX(0);
}

void Label::setString(std::string_view text) {
    if (text == utf8Text_)
        return;
    utf8Text_ = text;
    StringUtils::UTF8ToUTF16(utf8Text_, utf16Text_);
    contentDirty_ = true;
}

std::string Label::getDescription() const {
    return StringUtils::format("<Label | Tag = %d, Label = >", tag_) + utf8Text_;
}

bool Label::setFontAtlas(Type type, HeldFontAtlas atlas) {
    if (!atlas) {
        reset();
        return false;
    }
    if (atlas != font_.atlas) {
        quads_->reset();
        format_.lineHeight = atlas->getLineHeight();
        font_.atlas = std::move(atlas);
        contentDirty_ = true;
    }
    font_.type = type;
    // Asked for again, even the atlas in use undoes a pending switch to the system font: it is the later request.
    systemFontDirty_ = false;
    if (type != Type::TTF) {
        look_.effect = LabelEffect::Normal;
        updateShaderProgram();
    }
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    font_.requestedSize = config.fontSize;
    return setTTFConfigInternal(config);
}

bool Label::setTTFConfigInternal(TTFConfig config) {
    if (!setFontAtlas(Type::TTF, HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasTTF(&config))))
        return false;
    config.distanceFieldEnabled = config.usesDistanceField();
    font_.config = config;
    look_.effect = config.outlineSize > 0 ? LabelEffect::Outline : LabelEffect::Normal;
    updateShaderProgram();

    if (config.italics)
        setRotationSkewX(kItalicsSlant);
    if (config.bold)
        enableBold();
    if (config.underline || config.strikethrough)
        enableUnderline();
    if (config.strikethrough)
        change(look_.strikethrough, true);
    return true;
}

bool Label::setBMFontFilePath(std::string_view path, const Vec2& imageOffset, float fontSize) {
    if (!setFontAtlas(Type::BMFont,
                      HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasFNT(std::string(path), imageOffset))))
        return false;
    // A negative size is taken as 0 too: kept, it would scale the letters by less than nothing. The size is the one
    // that a shrunk label grows back to, as for the other fonts.
    font_.requestedSize = fontSize > 0 ? fontSize : originalSizeOf(*font_.atlas) / director_->getContentScaleFactor();
    change(font_.bitmapSize, font_.requestedSize);
    return true;
}

// A bitmap font that gives no size of its own is shown as drawn.
void Label::updateBMFontScale() {
    const int original = font_.type == Type::BMFont ? originalSizeOf(*font_.atlas) : 0;
    format_.letterScale = original > 0 ? font_.bitmapSize * director_->getContentScaleFactor() / original : 1;
}

// As a plain node: the filtering of the page that the letter shows is the atlas's to choose.
void Label::updateLetterSpriteScale(Sprite& sprite) const {
    if (font_.type == Type::BMFont && font_.bitmapSize > 0)
        sprite.Node::setScale(format_.letterScale);
    else
        sprite.Node::setScale(std::abs(font_.bitmapSize) < std::numeric_limits<float>::epsilon() ? 0.0f : 1.0f);
}

bool Label::setCharMap(const std::string& plistFile) {
    return setFontAtlas(Type::CharMap, HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(plistFile)));
}

bool Label::setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar) {
    return setFontAtlas(Type::CharMap, HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(
                                           imageFile, itemWidth, itemHeight, firstChar)));
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar) {
    return setFontAtlas(Type::CharMap, HeldFontAtlas::adopt(FontAtlasCache::getFontAtlasCharMap(
                                           texture, itemWidth, itemHeight, firstChar)));
}

void Label::setSystemFontName(std::string_view name) {
    systemFontDirty_ |= name != font_.systemName;
    font_.systemName = name;
}

void Label::setSystemFontSize(float size) {
    if (size == font_.systemSize)
        return;
    font_.systemSize = font_.requestedSize = size;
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
    if (const auto& shadow = definition.shadow; shadow.enabled)
        enableShadow(Color4B(Color4F(0, 0, 0, shadow.opacity)), shadow.offset, static_cast<int>(shadow.blur));
}

FontDefinition Label::getFontDefinition() const {
    FontDefinition definition{.fontName = font_.systemName,
                              .fontSize = static_cast<int>(font_.systemSize),
                              .alignment = format_.hAlignment,
                              .vertAlignment = format_.vAlignment,
                              .dimensions = format_.dimensions,
                              .fontFillColor = Color3B(look_.textColor),
                              .fontAlpha = look_.textColor.a};
    if (look_.effect == LabelEffect::Outline && look_.outlineSize > 0)
        definition.stroke = {true, Color3B(look_.effectColor), look_.effectColor.a,
                             static_cast<float>(look_.outlineSize)};
    return definition;
}

float Label::getRenderingFontSize() const {
    switch (font_.type) {
    case Type::TTF:
        return font_.config.fontSize;
    case Type::BMFont:
        return font_.bitmapSize;
    case Type::CharMap:
        return getLineHeight();
    case Type::SystemFont:
        break;
    }
    return font_.systemSize;
}

void Label::setRenderingFontSize(float size) {
    if (font_.type == Type::BMFont) {
        change(font_.bitmapSize, size);
    } else if (font_.type == Type::TTF) {
        const LabelEffect effect = look_.effect;
        TTFConfig config = font_.config;
        config.fontSize = size;
        if (setTTFConfigInternal(config) && effect == LabelEffect::Glow)
            enableGlow(look_.effectColor);
    }
}

void Label::restoreFontSize() {
    switch (font_.type) {
    case Type::SystemFont:
        setSystemFontSize(font_.requestedSize);
        break;
    case Type::BMFont:
    case Type::TTF:
        setRenderingFontSize(font_.requestedSize);
        contentDirty_ = true;
        break;
    case Type::CharMap:
        break;
    }
}

void Label::rescaleWithRequestedFontSize() {
    if (font_.requestedSize - getRenderingFontSize() >= 1)
        scaleFontSizeDown(font_.requestedSize);
}

void Label::scaleFontSizeDown(float fontSize) {
    if (font_.type == Type::SystemFont) {
        setSystemFontSize(fontSize);
    } else if (font_.type == Type::BMFont) {
        // A bitmap font of no size would have no letters to scale: it is taken at a tenth of a point, and not laid
        // out until asked.
        const bool none = std::abs(fontSize) < std::numeric_limits<float>::epsilon();
        setRenderingFontSize(none ? 0.1f : fontSize);
        contentDirty_ = true;
        if (none)
            return;
    } else if (font_.type == Type::TTF) {
        setRenderingFontSize(fontSize);
    }
    updateContent();
}

void Label::onAtlasPurged(const EventCustom& event) {
    if (font_.type != Type::TTF || !font_.atlas || event.getUserData() != font_.atlas.get())
        return;
    purgedAtlas_ = font_.atlas.get();
    for (const auto& [index, letter] : letters_)
        letter->setTexture(nullptr);
    quads_->reset();
    font_.atlas.reset();
}

void Label::onAtlasReset(const EventCustom& event) {
    if (font_.type != Type::TTF || event.getUserData() != (font_.atlas ? font_.atlas.get() : purgedAtlas_))
        return;
    font_.atlas.reset();
    // The size asked for stays as it was, so that a shrunk label can still grow back.
    setRenderingFontSize(font_.config.fontSize);
    updateContentIfDirty();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    change(format_.hAlignment, hAlignment);
    change(format_.vAlignment, vAlignment);
}

void Label::setDimensions(float width, float height) {
    const Size dimensions(width, overflow_ == Overflow::ResizeHeight ? 0 : height);
    if (dimensions == format_.dimensions)
        return;
    format_.dimensions = dimensions;
    format_.maxLineWidth = width;
    contentDirty_ = true;
    if (overflow_ == Overflow::Shrink && font_.requestedSize > 0)
        restoreFontSize();
}

void Label::setOverflow(Overflow overflow) {
    const bool unsupported = font_.type == Type::SystemFont
                                 ? overflow == Overflow::Clamp || overflow == Overflow::Shrink
                                 : font_.type == Type::CharMap && overflow == Overflow::Shrink;
    if (overflow == overflow_ || unsupported)
        return;
    if (overflow == Overflow::ResizeHeight) {
        setDimensions(format_.dimensions.width, 0);
        enableWrap(true);
    }
    overflow_ = overflow;
    rescaleWithRequestedFontSize();
    contentDirty_ = true;
}

void Label::enableWrap(bool enable) {
    if (enable == format_.wrap || overflow_ == Overflow::ResizeHeight || font_.type == Type::SystemFont)
        return;
    format_.wrap = enable;
    rescaleWithRequestedFontSize();
    contentDirty_ = true;
}

float Label::getLineHeight() const {
    return textSprite_ ? 0 : format_.lineHeight * format_.letterScale;
}

void Label::setAdditionalKerning(float space) {
    if (font_.type != Type::SystemFont)
        change(format_.additionalKerning, space);
}

void Label::removeChild(Node* child, bool cleanup) {
    // A letter without its sprite goes back to its place and colour in the text.
    contentDirty_ |= std::erase_if(letters_, [child](const auto& entry) { return entry.second == child; }) > 0;
    if (child == underline_)
        underline_.reset();
    Node::removeChild(child, cleanup);
}

void Label::removeAllChildrenWithCleanup(bool cleanup) {
    contentDirty_ |= !letters_.empty();
    letters_.clear();
    underline_.reset();
    Node::removeAllChildrenWithCleanup(cleanup);
}

} // namespace rill
