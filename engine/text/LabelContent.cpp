#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/Label.h"
#include "engine/text/LabelLetter.h"

#include <algorithm>

namespace rill {
namespace {

/// The thickness of an underline, as a share of a line's height.
constexpr float kUnderlineWeight = 1.0f / 6;

bool hasPicture(const FontLetterDefinition& glyph) {
    return glyph.width > 0 && glyph.height > 0;
}

Rect cellOf(const FontLetterDefinition& glyph) {
    return {glyph.U, glyph.V, glyph.width, glyph.height};
}

RefPtr<Texture2D> renderText(std::string_view text, const FontDefinition& definition) {
    const auto texture = makeRef<Texture2D>();
    return !text.empty() && texture->initWithString(text, definition) ? texture : nullptr;
}

/// A line feed at the very end begins no line.
int computeStringNumLines(std::string_view text) {
    return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end() - 1, '\n'));
}

} // namespace

// Laying out late is invisible to the caller, so the getters that need it stay const.
void Label::updateContentIfDirty() const {
    if (contentDirty_ || systemFontDirty_)
        const_cast<Label*>(this)->updateContent();
}

const Size& Label::getContentSize() const {
    updateContentIfDirty();
    return contentSize_;
}

Rect Label::getBoundingBox() const {
    updateContentIfDirty();
    return Node::getBoundingBox();
}

int Label::getStringNumLines() {
    updateContentIfDirty();
    if (font_.type != Type::SystemFont)
        return static_cast<int>(layout_.getLines().size());
    return computeStringNumLines(utf8Text_);
}

void Label::updateContent() {
    // Cleared at both ends: the work below both measures the label and changes its settings.
    contentDirty_ = false;
    if (std::exchange(systemFontDirty_, false)) {
        // From now on the label reports the sizes, and refuses the overflows, of a system-font label.
        font_.type = Type::SystemFont;
        font_.atlas.reset();
        quads_->reset();
        layout_.clear();
    }
    textSprite_ = shadowSprite_ = nullptr;
    if (font_.type == Type::SystemFont)
        updateSystemFontSprites();
    else
        alignText();
    updateLabelLetters();
    updateUnderline();
    updateColor();
    contentDirty_ = false;
}

void Label::alignText() {
    // A real font of the smaller size is hinted differently from the estimate, so it may have to shrink again.
    do {
        if (!font_.atlas) {
            setContentSize(Size::ZERO);
            return;
        }
        font_.atlas->prepareLetterDefinitions(utf16Text_);
        updateBMFontScale();
        format_.contentScale = director_->getContentScaleFactor();
        layout_.layOut(utf16Text_, *font_.atlas, format_);
    } while (overflow_ == Overflow::Shrink && shrinkLabelToContentSize());
    setContentSize(layout_.getContentSize());
    updateQuads();
}

/// Switches to the largest size at which scaled metrics fit, and tells whether that was a change. It goes no lower
/// than one point, at which a text that never fits still shows.
bool Label::shrinkLabelToContentSize() {
    if (font_.type == Type::CharMap || (!layout_.isVerticalClamp() && !layout_.hasClampedLetterThatFits()))
        return false;
    const float fullSize = getRenderingFontSize();
    float size = fullSize;
    while (size > 1 && (layout_.isVerticalClamp() || layout_.isHorizontalClamp()))
        layout_.layOut(utf16Text_, *font_.atlas, format_, --size / fullSize);
    if (size == fullSize)
        return false;
    setRenderingFontSize(size);
    return true;
}

void Label::updateQuads() {
    quads_->clear();
    const Texture2D* firstPage = font_.atlas->getTexture(0);
    look_.opacityModifyRGB = firstPage && firstPage->hasPremultipliedAlpha();
    // A blend function that the user set stays, even when the font has just grown a page.
    if (!look_.customBlendFunc)
        look_.blendFunc = look_.opacityModifyRGB ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;

    const bool clamps = overflow_ == Overflow::Clamp || overflow_ == Overflow::Shrink;
    for (int index = 0; index < std::ssize(layout_.getLetters()); ++index) {
        const TextLayout::Letter& letter = layout_.getLetters()[index];
        const Rect visible = layout_.getVisibleRect(letter);
        if (visible.size.width <= 0 || visible.size.height <= 0 || (clamps && layout_.isClamped(letter)))
            continue;
        // What is cut off is taken from the glyph in its own pixels, so that a bitmap font shown at another size loses
        // only what lies outside the box.
        Rect source = cellOf(letter.glyph);
        source.origin.y += (layout_.getLetterRect(letter).getMaxY() - visible.getMaxY()) / format_.letterScale;
        source.size.height = visible.size.height / format_.letterScale;
        Texture2D* page = font_.atlas->getTexture(letter.glyph.textureID);
        quads_->add(index, letter.glyph.textureID, page, makeQuad(visible, source, page->getContentSize(), {}));
    }
}

Sprite* Label::getLetter(int index) {
    updateContentIfDirty();
    const std::span letters = layout_.getLetters();
    if (!font_.atlas || index < 0 || index >= std::ssize(letters) || !letters[index].glyph.validDefinition)
        return nullptr;
    RefPtr<LabelLetter>& letter = letters_[index];
    if (!letter) {
        letter = LabelLetter::create();
        // A letter without a picture, such as a space, starts without a texture.
        if (hasPicture(letters[index].glyph))
            placeLetter(*letter, index);
        // The letter shows the label's colour and opacity, and is itself opaque: given the label's opacity as its own,
        // it would take it twice and stand fainter than its neighbours on a translucent label.
        letter->updateDisplayedOpacity(displayedOpacity_);
        letter->updateDisplayedColor(displayedColor_);
        addChild(letter);
    }
    return letter;
}

void Label::placeLetter(LabelLetter& letter, int index) {
    const TextLayout::Letter& placed = layout_.getLetters()[index];
    letter.setTexture(font_.atlas->getTexture(placed.glyph.textureID));
    if (hasPicture(placed.glyph))
        letter.setTextureRect(cellOf(placed.glyph));
    letter.setPosition(layout_.getLetterRect(placed).center());
    updateLetterSpriteScale(letter);
}

void Label::updateLabelLetters() {
    while (!letters_.empty() && letters_.rbegin()->first >= std::ssize(layout_.getLetters()))
        removeChild(letters_.rbegin()->second);
    if (font_.atlas)
        for (const auto& [index, letter] : letters_)
            placeLetter(*letter, index);
}

void Label::updateUnderline() {
    if (!underline_)
        return;
    underline_->clear();
    const auto drawLine = [this](const Rect& line, const Color4F& color) {
        const float thickness = line.size.height * kUnderlineWeight;
        const float y = look_.strikethrough ? line.center().y : line.getMinY();
        const Vec2 corners[] = {{line.getMinX(), y - thickness / 2},
                                {line.getMaxX(), y - thickness / 2},
                                {line.getMaxX(), y + thickness / 2},
                                {line.getMinX(), y + thickness / 2}};
        underline_->drawPolygon(corners, 4, color, 0, color);
    };
    if (textSprite_)
        drawLine({Vec2(), contentSize_}, Color4F(displayedColor_));
    const std::span lines = layout_.getLines();
    // Each line is struck where its text stands in the box, whatever the vertical alignment.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float height = layout_.getTextHeight() / lines.size();
        drawLine({lines[i].offsetX, layout_.getTextTop() - (i + 1) * height, lines[i].width, height},
                 Color4F(look_.textColor));
    }
}

void Label::updateSystemFontSprites() {
    textSprite_ = createSpriteForSystemFont(renderText(utf8Text_, getFontDefinition()));
    setContentSize(textSprite_ ? textSprite_->getContentSize() : Size::ZERO);
    if (textSprite_ && look_.shadow)
        createShadowSpriteForSystemFont();
}

Sprite* Label::createSpriteForSystemFont(Texture2D* texture) const {
    if (!texture)
        return nullptr;
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setCameraMask(cameraMask_);
    sprite->setGlobalZOrder(globalZOrder_);
    if (look_.customBlendFunc)
        sprite->setBlendFunc(look_.blendFunc);
    return sprite;
}

void Label::createShadowSpriteForSystemFont() {
    FontDefinition definition = getFontDefinition();
    // Bold is a second copy of the text in its own colour, as on the atlas path; in the white of its shadow it would
    // fringe a dark text.
    const Color4B color = look_.bold ? look_.textColor : look_.shadowColor;
    RefPtr<Texture2D> texture = textSprite_->getTexture();
    if (definition.stroke.enabled || color != look_.textColor) {
        definition.fontFillColor = definition.stroke.color = Color3B(color);
        definition.fontAlpha = definition.stroke.alpha = color.a;
        texture = renderText(utf8Text_, definition);
    }
    shadowSprite_ = createSpriteForSystemFont(texture);
    if (shadowSprite_)
        shadowSprite_->setPosition(look_.shadowOffset);
}

void Label::updateColor() {
    quads_->setColor(vertexColor(displayedColor_, displayedOpacity_, look_.opacityModifyRGB));
    const auto inherit = [this](Sprite& sprite) {
        sprite.updateDisplayedColor(displayedColor_);
        sprite.updateDisplayedOpacity(displayedOpacity_);
    };
    forEachSprite(inherit);
    for (const auto& [index, letter] : letters_)
        inherit(*letter);
    if (textSprite_)
        updateUnderline();
}

} // namespace rill
