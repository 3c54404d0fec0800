#include "engine/core/StringUtils.h"
#include "engine/core/Utf.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/text/Label.h"
#include "engine/text/LabelLetter.h"

#include <algorithm>
#include <utility>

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

bool breaksWords(char16_t character) {
    return character == u'\n' || StringUtils::isUnicodeSpace(character) || StringUtils::isCJKUnicode(character);
}

/// Marks that may not begin a line in Chinese and Japanese: they go along with the letter before them.
bool isClosingMark(char16_t character) {
    constexpr std::u16string_view kMarks =
        u"、。，．：；？！）」』】〕〉》］｝・ー…〜々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return kMarks.find(character) != std::u16string_view::npos;
}

std::size_t getFirstWordLen(std::u16string_view text, std::size_t start) {
    auto end = text.begin() + static_cast<std::ptrdiff_t>(start) + 1;
    if (!breaksWords(text[start]))
        end = std::find_if(end, text.end(), breaksWords);
    end = std::find_if_not(end, text.end(), isClosingMark);
    return static_cast<std::size_t>(end - text.begin()) - start;
}

std::size_t getFirstCharLen(std::u16string_view, std::size_t) {
    return 1;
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
    if (currentLabelType_ == LabelType::STRING_TEXTURE)
        numberOfLines_ = computeStringNumLines(utf8Text_);
    return numberOfLines_;
}

int Label::getStringLength() {
    lengthOfString_ = static_cast<int>(utf16Text_.size());
    return lengthOfString_;
}

void Label::updateContent() {
    if (systemFontDirty_) {
        releaseFontAtlas();
        purgedAtlas_ = nullptr;
        systemFontDirty_ = false;
    }
    textSprite_ = shadowNode_ = nullptr;
    bool finished = true;
    // A label whose atlas has been purged lays out nothing until the atlas comes back.
    if (fontAtlas_ || purgedAtlas_) {
        std::u16string utf16;
        if (StringUtils::UTF8ToUTF16(utf8Text_, utf16))
            utf16Text_ = std::move(utf16);
        horizontalKernings_.reset();
        if (fontAtlas_) {
            int count = 0;
            horizontalKernings_.reset(fontAtlas_->getFont().getHorizontalKerningForTextUTF16(utf16Text_, count));
        }
        finished = alignText();
    } else {
        const FontDefinition definition = getFontDefinition();
        createSpriteForSystemFont(definition);
        if (shadowEnabled_)
            createShadowSpriteForSystemFont(definition);
    }
    updateUnderline();
    if (finished)
        contentDirty_ = false;
}

bool Label::alignText() {
    // Nothing of the text before is left to count or to hand out.
    if (!fontAtlas_ || utf16Text_.empty()) {
        lengthOfString_ = numberOfLines_ = 0;
        setContentSize(Size::ZERO);
        return true;
    }
    fontAtlas_->prepareLetterDefinitions(utf16Text_);
    for (int page = static_cast<int>(batchNodes_.size()); page < fontAtlas_->getPageCount(); ++page) {
        SpriteBatchNode* batchNode = SpriteBatchNode::createWithTexture(fontAtlas_->getTexture(page));
        if (!batchNode) // A page that cannot be drawn ends the list, rather than leave a null node in it.
            break;
        isOpacityModifyRGB_ = batchNode->getTexture()->hasPremultipliedAlpha();
        // A blend function that the user set stays, even when the font has just grown a page.
        if (!blendFuncDirty_)
            blendFunc_ = batchNode->getBlendFunc();
        batchNode->setAnchorPoint(anchor::kTopLeft);
        batchNode->setPosition(Vec2::ZERO);
        batchNodes_.emplace_back(batchNode);
    }
    if (batchNodes_.empty())
        return true;
    reusedLetter_->setBatchNode(batchNodes_.front());

    lengthOfString_ = 0;
    textDesiredHeight_ = 0;
    linesWidth_.clear();
    if (maxLineWidth_ > 0 && !lineBreakWithoutSpaces_)
        multilineTextWrapByWord();
    else
        multilineTextWrapByChar();
    computeAlignmentOffset();

    if (overflow_ == Overflow::Shrink && getRenderingFontSize() > 0 && isVerticalClamp())
        shrinkLabelToContentSize([this] { return isVerticalClamp(); });
    if (!updateQuads()) {
        if (overflow_ == Overflow::Shrink)
            shrinkLabelToContentSize([this] { return isHorizontalClamp(); });
        return false;
    }
    updateLabelLetters();
    updateColor();
    return true;
}

bool Label::multilineTextWrapByWord() {
    return multilineTextWrap(getFirstWordLen);
}

bool Label::multilineTextWrapByChar() {
    return multilineTextWrap(getFirstCharLen);
}

// A token that starts a line always stays there, however long it is, and spaces may hang past the end.
bool Label::multilineTextWrap(std::size_t (*nextTokenLength)(std::u16string_view, std::size_t)) {
    const int textLen = getStringLength();
    updateBMFontScale();
    const float contentScale = director_->getContentScaleFactor();
    const float lineStep = lineHeight_ * bmfontScale_ + lineSpacing_ * contentScale;
    int lineIndex = 0;
    float nextTokenX = 0;
    float nextTokenY = 0;
    float letterRight = 0;
    float longestLine = 0;
    float highestY = 0;
    float lowestY = 0;
    bool nextChangeSize = true;
    const auto nextLine = [&] {
        linesWidth_.push_back(letterRight);
        letterRight = 0;
        ++lineIndex;
        nextTokenX = 0;
        nextTokenY -= lineStep;
    };

    FontLetterDefinition glyph;
    for (int index = 0; index < textLen;) {
        if (const char16_t character = utf16Text_[index]; character == u'\n') {
            nextLine();
            recordPlaceholderInfo(index, character);
            ++index;
            continue;
        }
        const int tokenLen = static_cast<int>(nextTokenLength(utf16Text_, static_cast<std::size_t>(index)));
        float cursorX = nextTokenX;
        float tokenRight = letterRight;
        float tokenHighestY = highestY;
        float tokenLowestY = lowestY;
        bool wrapped = false;
        for (int letterIndex = index; letterIndex < index + tokenLen; ++letterIndex) {
            const char16_t character = utf16Text_[letterIndex];
            if (character == u'\r') {
                recordPlaceholderInfo(letterIndex, character);
                continue;
            }
            if (character == u'\b') {
                nextChangeSize = false;
                recordPlaceholderInfo(letterIndex, character);
                continue;
            }
            if (!fontAtlas_->getLetterDefinitionForChar(character, glyph)) {
                recordPlaceholderInfo(letterIndex, character);
                continue;
            }
            const float letterX = (cursorX + glyph.offsetX * bmfontScale_) / contentScale;
            if (enableWrap_ && maxLineWidth_ > 0 && nextTokenX > 0 &&
                letterX + glyph.width * bmfontScale_ > maxLineWidth_ && !StringUtils::isUnicodeSpace(character) &&
                nextChangeSize) {
                nextLine();
                wrapped = true;
                break;
            }
            const float letterY = (nextTokenY - glyph.offsetY * bmfontScale_) / contentScale;
            recordLetterInfo({letterX, letterY}, character, letterIndex, lineIndex);
            if (nextChangeSize) {
                const int kerning =
                    horizontalKernings_ && letterIndex < textLen - 1 ? horizontalKernings_[letterIndex + 1] : 0;
                cursorX += kerning + glyph.xAdvance * bmfontScale_ + additionalKerning_;
                tokenRight = letterX + glyph.width * bmfontScale_;
            }
            nextChangeSize = true;
            tokenHighestY = std::max(tokenHighestY, letterY);
            tokenLowestY = std::min(tokenLowestY, letterY - glyph.height * bmfontScale_);
        }
        if (wrapped)
            continue;
        nextTokenX = cursorX;
        letterRight = tokenRight;
        highestY = std::max(highestY, tokenHighestY);
        lowestY = std::min(lowestY, tokenLowestY);
        longestLine = std::max(longestLine, letterRight);
        index += tokenLen;
    }
    linesWidth_.push_back(letterRight);
    numberOfLines_ = lineIndex + 1;

    textDesiredHeight_ = static_cast<float>(numberOfLines_) * lineHeight_ * bmfontScale_ / contentScale;
    if (numberOfLines_ > 1)
        textDesiredHeight_ += static_cast<float>(numberOfLines_ - 1) * lineSpacing_;
    const Size contentSize(labelWidth_ > 0 ? labelWidth_ : longestLine,
                           labelHeight_ > 0 ? labelHeight_ : textDesiredHeight_);
    setContentSize(contentSize);
    tailoredTopY_ = highestY > 0 ? contentSize.height + highestY : contentSize.height;
    tailoredBottomY_ = lowestY < -textDesiredHeight_ ? textDesiredHeight_ + lowestY : 0;
    return true;
}

void Label::recordLetterInfo(const Vec2& point, char16_t utf16Char, int letterIndex, int lineIndex) {
    if (letterIndex >= std::ssize(lettersInfo_))
        lettersInfo_.resize(static_cast<std::size_t>(letterIndex) + 1);
    FontLetterDefinition glyph;
    LetterInfo& info = lettersInfo_[static_cast<std::size_t>(letterIndex)];
    info.lineIndex = lineIndex;
    info.utf16Char = utf16Char;
    info.valid = fontAtlas_->getLetterDefinitionForChar(utf16Char, glyph);
    info.positionX = point.x;
    info.positionY = point.y;
}

void Label::recordPlaceholderInfo(int letterIndex, char16_t utf16Char) {
    if (letterIndex >= std::ssize(lettersInfo_))
        lettersInfo_.resize(static_cast<std::size_t>(letterIndex) + 1);
    LetterInfo& info = lettersInfo_[static_cast<std::size_t>(letterIndex)];
    info.utf16Char = utf16Char;
    info.valid = false;
}

void Label::computeAlignmentOffset() {
    linesOffsetX_.clear();
    const float width = contentSize_.width;
    for (const float lineWidth : linesWidth_) {
        switch (hAlignment_) {
        case TextHAlignment::LEFT:
            linesOffsetX_.push_back(0);
            break;
        case TextHAlignment::CENTER:
            linesOffsetX_.push_back((width - lineWidth) * 0.5f);
            break;
        case TextHAlignment::RIGHT:
            linesOffsetX_.push_back(width - lineWidth);
            break;
        }
    }
    switch (vAlignment_) {
    case TextVAlignment::TOP:
        letterOffsetY_ = contentSize_.height;
        break;
    case TextVAlignment::CENTER:
        letterOffsetY_ = (contentSize_.height + textDesiredHeight_) * 0.5f;
        break;
    case TextVAlignment::BOTTOM:
        letterOffsetY_ = textDesiredHeight_;
        break;
    }
}

bool Label::updateQuads() {
    for (const RefPtr<SpriteBatchNode>& batchNode : batchNodes_)
        batchNode->getTextureAtlas()->removeAllQuads();
    // What is cut off is taken from the glyph in its own pixels, so that a bitmap font shown at another size loses
    // only what lies outside the box.
    const float toGlyph = bmfontScale_ > 0 ? 1 / bmfontScale_ : 0;
    FontLetterDefinition glyph;
    for (int index = 0; index < lengthOfString_; ++index) {
        LetterInfo& info = lettersInfo_[static_cast<std::size_t>(index)];
        // A letter cut away entirely owns no quad, and its sprite then writes none.
        info.atlasIndex = Sprite::kNoAtlasIndex;
        if (!info.valid)
            continue;
        fontAtlas_->getLetterDefinitionForChar(info.utf16Char, glyph);
        reusedRect_ = cellOf(glyph);
        float py = info.positionY + letterOffsetY_;
        if (labelHeight_ > 0) {
            if (py > tailoredTopY_) {
                const float clip = py - tailoredTopY_;
                reusedRect_.origin.y += clip * toGlyph;
                reusedRect_.size.height -= clip * toGlyph;
                py -= clip;
            }
            // Measured from what is left of the glyph, or a letter cut at the top would show what lies below it.
            if (py - reusedRect_.size.height * bmfontScale_ < tailoredBottomY_)
                reusedRect_.size.height = py < tailoredBottomY_ ? 0 : (py - tailoredBottomY_) * toGlyph;
        }
        const float lineOffsetX = linesOffsetX_[static_cast<std::size_t>(info.lineIndex)];
        if (labelWidth_ > 0) {
            const float px = info.positionX + glyph.width / 2 * bmfontScale_ + lineOffsetX;
            const bool clamped =
                (px > contentSize_.width || px < 0) &&
                (!enableWrap_ || linesWidth_[static_cast<std::size_t>(info.lineIndex)] > contentSize_.width);
            if (clamped && overflow_ == Overflow::Clamp) {
                reusedRect_.size.width = 0;
            } else if (clamped && overflow_ == Overflow::Shrink) {
                // A letter without a picture, such as a hanging space, is no reason to shrink.
                if (contentSize_.width > glyph.width && glyph.width > 0)
                    return false;
                reusedRect_.size.width = 0;
            }
        }
        if (reusedRect_.size.width > 0 && reusedRect_.size.height > 0) {
            reusedLetter_->setTextureRect(reusedRect_, false, reusedRect_.size);
            reusedLetter_->setPosition(info.positionX + lineOffsetX, py);
            updateLetterSpriteScale(reusedLetter_);
            SpriteBatchNode& batchNode = *batchNodes_[static_cast<std::size_t>(glyph.textureID)];
            const int atlasIndex = batchNode.getTextureAtlas()->getTotalQuads();
            if (batchNode.insertQuadFromSprite(reusedLetter_, atlasIndex))
                info.atlasIndex = atlasIndex;
        }
    }
    return true;
}

bool Label::isVerticalClamp() const {
    return contentSize_.height < textDesiredHeight_;
}

bool Label::isHorizontalClamp() const {
    if (labelWidth_ <= 0)
        return false;
    FontLetterDefinition glyph;
    for (int index = 0; index < lengthOfString_; ++index) {
        const LetterInfo& info = lettersInfo_[static_cast<std::size_t>(index)];
        if (!info.valid)
            continue;
        fontAtlas_->getLetterDefinitionForChar(info.utf16Char, glyph);
        const auto line = static_cast<std::size_t>(info.lineIndex);
        if (enableWrap_ && linesWidth_[line] <= contentSize_.width)
            continue;
        // A hanging space shows nothing, so it is no reason to shrink; a letter that its line's alignment pushes out
        // to the left is, or the label would be cut there at every size.
        const float centre = info.positionX + glyph.width / 2 * bmfontScale_;
        const float placed = centre + linesOffsetX_[line];
        if (glyph.width > 0 && (centre > contentSize_.width || placed < 0 || placed > contentSize_.width))
            return true;
    }
    return false;
}

// Each trial size is measured with scaled copies of the glyphs' metrics; a real font is made only of the one chosen.
void Label::shrinkLabelToContentSize(const std::function<bool()>& predicate) {
    const float fontSize = getRenderingFontSize();
    FontAtlas& atlas = *fontAtlas_;
    const auto saved = atlas.letterDefinitions_;
    const float unscaledLineHeight = lineHeight_;
    int i = 0;
    bool untouched = true;
    while (predicate()) {
        ++i;
        const float size = fontSize - static_cast<float>(i);
        if (size <= 0) {
            untouched = false;
            break;
        }
        atlas.letterDefinitions_ = saved;
        atlas.scaleFontLetterDefinition(size / fontSize);
        setLineHeight(unscaledLineHeight * size / fontSize);
        linesWidth_.clear();
        if (maxLineWidth_ > 0 && !lineBreakWithoutSpaces_)
            multilineTextWrapByWord();
        else
            multilineTextWrapByChar();
        computeAlignmentOffset();
        untouched = false;
    }
    setLineHeight(unscaledLineHeight);
    atlas.letterDefinitions_ = saved;
    if (!untouched && fontSize - static_cast<float>(i) >= 0)
        scaleFontSizeDown(fontSize - static_cast<float>(i));
}

Sprite* Label::getLetter(int index) {
    if (currentLabelType_ == LabelType::STRING_TEXTURE || systemFontDirty_)
        return nullptr;
    updateContentIfDirty();
    if (textSprite_ || !fontAtlas_ || index < 0 || index >= lengthOfString_ ||
        !lettersInfo_[static_cast<std::size_t>(index)].valid)
        return nullptr;
    if (const auto found = letters_.find(index); found != letters_.end() && found->second)
        return found->second;

    const LetterInfo& info = lettersInfo_[static_cast<std::size_t>(index)];
    FontLetterDefinition glyph;
    fontAtlas_->getLetterDefinitionForChar(info.utf16Char, glyph);
    LabelLetter* letter = nullptr;
    if (!hasPicture(glyph)) {
        letter = LabelLetter::create();
    } else {
        letter = LabelLetter::createWithTexture(fontAtlas_->getTexture(glyph.textureID), cellOf(glyph));
        letter->Sprite::setVisible(false);
        letter->setTextureAtlas(batchNodes_[static_cast<std::size_t>(glyph.textureID)]->getTextureAtlas());
        letter->setAtlasIndex(info.atlasIndex);
    }
    placeLetter(*letter, index);
    // The letter shows the label's colour and opacity, and is itself opaque: given the label's opacity as its own,
    // it would take it twice and stand fainter than its neighbours on a translucent label.
    letter->updateDisplayedOpacity(displayedOpacity_);
    letter->updateDisplayedColor(displayedColor_);
    addChild(letter);
    letters_[index] = letter;
    return letter;
}

// At the letter's scale too: else a letter of a bitmap font shown at another size would take the size at which the
// font was drawn.
void Label::placeLetter(LabelLetter& letter, int index) {
    const LetterInfo& info = lettersInfo_[static_cast<std::size_t>(index)];
    FontLetterDefinition glyph;
    fontAtlas_->getLetterDefinitionForChar(info.utf16Char, glyph);
    letter.setPosition(info.positionX + glyph.width / 2 + linesOffsetX_[static_cast<std::size_t>(info.lineIndex)],
                       info.positionY - glyph.height / 2 + letterOffsetY_);
    updateLetterSpriteScale(&letter);
}

void Label::updateLabelLetters() {
    std::vector<LabelLetter*> gone;
    for (const auto& [index, letter] : letters_)
        if (index >= lengthOfString_)
            gone.push_back(letter);
    for (LabelLetter* letter : gone)
        removeChild(letter, true);

    for (const auto& [index, letter] : letters_) {
        const LetterInfo& info = lettersInfo_[static_cast<std::size_t>(index)];
        FontLetterDefinition glyph;
        fontAtlas_->getLetterDefinitionForChar(info.utf16Char, glyph);
        letter->setTexture(fontAtlas_->getTexture(glyph.textureID));
        // A character that the font lacks now has no quad to keep up to date.
        if (!info.valid || !hasPicture(glyph)) {
            letter->setTextureAtlas(nullptr);
        } else {
            letter->setTextureRect(cellOf(glyph), false, cellOf(glyph).size);
            letter->setTextureAtlas(batchNodes_[static_cast<std::size_t>(glyph.textureID)]->getTextureAtlas());
            letter->setAtlasIndex(info.atlasIndex);
        }
        placeLetter(*letter, index);
        // The label's own quads have just been written over its letters' own.
        letter->setDirty(true);
    }
}

void Label::updateColor() {
    if (batchNodes_.empty())
        return;
    Color3B color = displayedColor_;
    if (isOpacityModifyRGB_) {
        const auto fade = [this](std::uint8_t channel) {
            return static_cast<std::uint8_t>(channel * displayedOpacity_ / 255);
        };
        color = {fade(color.r), fade(color.g), fade(color.b)};
    }
    const Color4B vertexColor(color, displayedOpacity_);
    for (const RefPtr<SpriteBatchNode>& batchNode : batchNodes_) {
        TextureAtlas& atlas = *batchNode->getTextureAtlas();
        for (int index = 0; index < atlas.getTotalQuads(); ++index) {
            V3F_C4B_T2F_Quad quad = std::as_const(atlas).getQuads()[index];
            quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = vertexColor;
            atlas.updateQuad(quad, index);
        }
    }
}

void Label::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    forEachSprite([this](Sprite& sprite) { sprite.updateDisplayedOpacity(displayedOpacity_); });
    for (const auto& [index, letter] : letters_)
        letter->updateDisplayedOpacity(displayedOpacity_);
}

void Label::updateDisplayedColor(const Color3B& parentColor) {
    const Color3B before = displayedColor_;
    Node::updateDisplayedColor(parentColor);
    forEachSprite([this](Sprite& sprite) { sprite.updateDisplayedColor(displayedColor_); });
    for (const auto& [index, letter] : letters_)
        letter->updateDisplayedColor(displayedColor_);
    // A system font's underline is drawn in the displayed colour.
    contentDirty_ |= underlineNode_ && displayedColor_ != before;
}

void Label::updateUnderline() {
    if (!underlineNode_)
        return;
    underlineNode_->clear();
    // A band of the line's width rather than a wide GL line: a GL line is as wide in window pixels whatever the
    // window's scale or the label's, and many desktop drivers draw no line wider than one pixel.
    const auto drawLine = [this](const Rect& line, const Color4F& color) {
        const float thickness = line.size.height * kUnderlineWeight;
        const float y = strikethroughEnabled_ ? line.center().y : line.getMinY();
        const Vec2 corners[] = {{line.getMinX(), y - thickness / 2},
                                {line.getMaxX(), y - thickness / 2},
                                {line.getMaxX(), y + thickness / 2},
                                {line.getMinX(), y + thickness / 2}};
        underlineNode_->drawPolygon(corners, 4, color, 0, color);
    };
    if (textSprite_)
        drawLine({Vec2(), contentSize_}, Color4F(displayedColor_));
    if (!fontAtlas_ || utf16Text_.empty())
        return;
    // Each line is struck where its text stands in the box, whatever the vertical alignment.
    const float height = textDesiredHeight_ / static_cast<float>(numberOfLines_);
    for (int i = 0; i < numberOfLines_ && i < std::ssize(linesWidth_); ++i) {
        const auto line = static_cast<std::size_t>(i);
        drawLine({linesOffsetX_[line], letterOffsetY_ - static_cast<float>(i + 1) * height, linesWidth_[line], height},
                 Color4F(textColor_));
    }
}

void Label::createSpriteForSystemFont(const FontDefinition& definition) {
    currentLabelType_ = LabelType::STRING_TEXTURE;
    textSprite_ = systemFontSprite(renderText(utf8Text_, definition));
    setContentSize(textSprite_ ? textSprite_->getContentSize() : Size::ZERO);
}

void Label::createShadowSpriteForSystemFont(const FontDefinition& definition) {
    // Bold is a second copy of the text in its own colour, as on the atlas path; in the white of its shadow it would
    // fringe a dark text.
    const Color4B color = boldEnabled_ ? textColor_ : Color4B(shadowColor3B_, shadowOpacity_);
    RefPtr<Texture2D> texture = textSprite_ ? textSprite_->getTexture() : nullptr;
    if (definition.stroke.enabled || definition.fontFillColor != Color3B(color) || definition.fontAlpha != color.a) {
        FontDefinition shadow = definition;
        shadow.fontFillColor = shadow.stroke.color = Color3B(color);
        shadow.fontAlpha = shadow.stroke.alpha = color.a;
        texture = renderText(utf8Text_, shadow);
    }
    shadowNode_ = systemFontSprite(texture);
    if (shadowNode_)
        shadowNode_->setPosition(shadowOffset_.width, shadowOffset_.height);
}

Sprite* Label::systemFontSprite(Texture2D* texture) const {
    if (!texture)
        return nullptr;
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setCameraMask(cameraMask_);
    sprite->setGlobalZOrder(globalZOrder_);
    sprite->setAnchorPoint({0, 0});
    if (blendFuncDirty_)
        sprite->setBlendFunc(blendFunc_);
    sprite->updateDisplayedColor(displayedColor_);
    sprite->updateDisplayedOpacity(displayedOpacity_);
    return sprite;
}

} // namespace rill
