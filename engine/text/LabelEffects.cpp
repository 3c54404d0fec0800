#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/text/Label.h"
#include "engine/text/LabelLetter.h"

namespace rill {
namespace {

constexpr Size kBoldOffset{0.9f, 0};
constexpr float kBoldKerning = 1;
constexpr int kUnderlineZOrder = 100000;

void setUniform(GLProgram& program, int location, const Color4F& value) {
    program.setUniformLocationWith4f(location, value.r, value.g, value.b, value.a);
}

} // namespace

void Label::setTextColor(const Color4B& color) {
    // Elsewhere the colour is only a uniform, but for the underline, which is drawn in it.
    if (currentLabelType_ == LabelType::STRING_TEXTURE || underlineNode_)
        change(textColor_, color);
    textColor_ = color;
    textColorF_ = Color4F(color);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
    shadowDirty_ = shadowEnabled_ = true;
    shadowOffset_ = offset;
    shadowColor3B_ = Color3B(color);
    shadowOpacity_ = color.a;
    // A system font's shadow is a sprite of its own, made now where the text sprite is up to date.
    const Color4F colorF(color);
    if (!systemFontDirty_ && !contentDirty_ && textSprite_) {
        if (!shadowNode_) {
            createShadowSpriteForSystemFont(getFontDefinition());
        } else if (colorF != shadowColor4F_) {
            shadowNode_ = nullptr;
            createShadowSpriteForSystemFont(getFontDefinition());
        } else {
            shadowNode_->setPosition(offset.width, offset.height);
        }
    }
    shadowColor4F_ = colorF;
    if (currentLabelType_ == LabelType::BMFONT || currentLabelType_ == LabelType::CHARMAP)
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColor));
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    if (outlineSize <= 0 && currLabelEffect_ != LabelEffect::Outline)
        return;
    // The effect is set whether or not the colour and size are new: an outline disabled and then asked for again with
    // both as before would otherwise never come back.
    if (currentLabelType_ != LabelType::TTF) {
        change(currLabelEffect_, LabelEffect::Outline);
        change(effectColor_, Color4F(color));
        change(outlineSize_, static_cast<float>(outlineSize));
        return;
    }
    effectColor_ = Color4F(color);
    // As for every change of effect, the size asked for stays, so that a shrunk label can still grow back.
    if (outlineSize > 0 && outlineSize != fontConfig_.outlineSize) {
        fontConfig_.outlineSize = outlineSize;
        setTTFConfigInternal(fontConfig_);
    }
    outlineSize_ = static_cast<float>(outlineSize);
}

void Label::enableGlow(const Color4B& color) {
    if (currentLabelType_ != LabelType::TTF)
        return;
    if (!fontConfig_.distanceFieldEnabled) {
        TTFConfig config = fontConfig_;
        config.distanceFieldEnabled = true;
        config.outlineSize = 0;
        setTTFConfigInternal(config);
        contentDirty_ = true;
    }
    currLabelEffect_ = LabelEffect::Glow;
    effectColor_ = Color4F(color);
    updateShaderProgram();
}

void Label::enableBold() {
    if (boldEnabled_)
        return;
    enableShadow(Color4B::WHITE, kBoldOffset);
    if (currentLabelType_ != LabelType::STRING_TEXTURE)
        setAdditionalKerning(additionalKerning_ + kBoldKerning);
    // The content is rebuilt, so that a system font's shadow sprite is made in the text colour.
    change(boldEnabled_, true);
}

void Label::enableUnderline() {
    if (underlineNode_)
        return;
    underlineNode_ = DrawNode::create();
    addChild(underlineNode_, kUnderlineZOrder);
    contentDirty_ = true;
}

void Label::disableEffect() {
    disableEffect(LabelEffect::All);
}

// The configuration forgets the effect too, or the next change of size would bring it back.
void Label::disableEffect(LabelEffect effect) {
    using enum LabelEffect;
    switch (effect) {
    case Normal:
        break;
    case Outline:
        if (currLabelEffect_ != Outline)
            break;
        if (currentLabelType_ == LabelType::TTF) {
            fontConfig_.outlineSize = 0;
            setTTFConfigInternal(fontConfig_);
        }
        currLabelEffect_ = Normal;
        contentDirty_ = true;
        break;
    case Shadow:
        if (!shadowEnabled_)
            break;
        shadowEnabled_ = false;
        shadowNode_.reset();
        updateShaderProgram();
        break;
    case Glow:
        if (currLabelEffect_ != Glow)
            break;
        currLabelEffect_ = Normal;
        updateShaderProgram();
        break;
    case Italics:
        fontConfig_.italics = false;
        setRotationSkewX(0);
        break;
    case Bold:
        fontConfig_.bold = false;
        if (std::exchange(boldEnabled_, false)) {
            // A system font was given no kerning by bold, so none is taken back.
            if (currentLabelType_ != LabelType::STRING_TEXTURE)
                setAdditionalKerning(additionalKerning_ - kBoldKerning);
            disableEffect(Shadow);
        }
        break;
    case Strikethrough:
        fontConfig_.strikethrough = strikethroughEnabled_ = false;
        [[fallthrough]];
    case Underline:
        fontConfig_.underline = false;
        if (underlineNode_)
            removeChild(underlineNode_);
        break;
    case All:
        for (const LabelEffect each : {Shadow, Glow, Outline, Italics, Bold, Underline, Strikethrough})
            disableEffect(each);
        break;
    }
}

void Label::updateShaderProgram() {
    using enum LabelEffect;
    std::string_view name; // Empty where the program stays.
    bool effectColor = false;
    switch (currLabelEffect_) {
    case Normal:
        name = useDistanceField_ ? shader::kLabelDistanceFieldNormal
               : useA8Shader_    ? shader::kLabelNormal
               : shadowEnabled_  ? shader::kPositionTextureColor
                                 : shader::kPositionTextureColorNoMVP;
        break;
    case Outline:
        name = shader::kLabelOutline;
        effectColor = true;
        break;
    case Glow:
        if (useDistanceField_) {
            name = shader::kLabelDistanceFieldGlow;
            effectColor = true;
        }
        break;
    default:
        return;
    }
    // The page of a bitmap font or a character map holds finished, coloured glyphs and no outline, so such a label
    // keeps drawing its texture's colours whatever the effect.
    if (currentLabelType_ == LabelType::BMFONT || currentLabelType_ == LabelType::CHARMAP)
        name = shadowEnabled_ ? shader::kPositionTextureColor : shader::kPositionTextureColorNoMVP;
    if (!name.empty())
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
    const GLProgram* program = getGLProgram();
    if (!program)
        return;
    textColorUniform_ = program->getUniformLocation("u_textColor");
    if (effectColor)
        effectColorUniform_ = program->getUniformLocation("u_effectColor");
}

void Label::setBlendFunc(const BlendFunc& blendFunc) {
    blendFunc_ = blendFunc;
    blendFuncDirty_ = true;
    forEachSprite([&](Sprite& sprite) { sprite.setBlendFunc(blendFunc); });
}

void Label::setGlobalZOrder(float order) {
    Node::setGlobalZOrder(order);
    forEachSprite([&](Sprite& sprite) { sprite.setGlobalZOrder(order); });
}

void Label::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    forEachSprite([&](Sprite& sprite) { sprite.setCameraMask(mask); });
}

void Label::setOpacityModifyRGB(bool modify) {
    if (std::exchange(isOpacityModifyRGB_, modify) != modify)
        updateColor();
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    // Even an empty label follows its parent, or a text that it is given later would show where the parent once was.
    updateContentIfDirty();
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    if (utf8Text_.empty() && children_.empty())
        return;
    // The node's transform with the shadow's offset added to its position, which lies in the parent's space. The node
    // itself is not moved there and back: that would leave it marked dirty, and every frame would work this out again.
    if (!utf8Text_.empty() && shadowEnabled_ && (std::exchange(shadowDirty_, false) || (flags & FLAGS_DIRTY_MASK))) {
        Mat4 shifted = getNodeToParentTransform();
        shifted.m[12] += shadowOffset_.width;
        shifted.m[13] += shadowOffset_.height;
        shadowTransform_ = parentTransform * shifted;
    }
    const bool visibleByCamera = isVisitableByVisitingCamera();
    if (children_.empty() && !textSprite_ && !visibleByCamera)
        return;

    const ModelViewScope scope(*this);
    if (children_.empty()) {
        drawSelf(visibleByCamera, renderer, flags);
        return;
    }
    sortAllChildren();
    ChildList::Walk walk(children_);
    visitChildrenBehind(walk, renderer, flags);
    drawSelf(visibleByCamera, renderer, flags);
    visitRemainingChildren(walk, renderer, flags);
}

void Label::drawSelf(bool visibleByCamera, Renderer* renderer, std::uint32_t flags) {
    if (textSprite_) {
        if (shadowNode_)
            shadowNode_->visit(renderer, modelViewTransform_, flags);
        textSprite_->visit(renderer, modelViewTransform_, flags);
    } else if (visibleByCamera && !utf8Text_.empty()) {
        draw(renderer, modelViewTransform_, flags);
    }
}

void Label::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (batchNodes_.empty() || lengthOfString_ < 1)
        return;
    if (!isInView(renderer, transform, flags, insideBounds_))
        return;

    if (currentLabelType_ != LabelType::TTF && !shadowEnabled_) {
        for (const auto& [index, letter] : letters_)
            letter->updateTransform();
        const TextureAtlas& page = *batchNodes_.front()->getTextureAtlas();
        quadCommand_.init(globalZOrder_, page.getTexture()->getName(), glProgramState_, blendFunc_, page.getQuads(),
                          page.getTotalQuads(), transform, flags);
        renderer->addCommand(&quadCommand_);
    } else {
        drawTransform_ = transform;
        drawTransformUpdated_ = (flags & FLAGS_TRANSFORM_DIRTY) != 0;
        customCommand_.init(globalZOrder_, transform, flags);
        renderer->addCommand(&customCommand_);
    }
}

void Label::onDraw(const Mat4& transform, bool /*transformUpdated*/) {
    GLProgram* program = getGLProgram();
    program->use();
    GL::blendFunc(blendFunc_);
    if (shadowEnabled_)
        onDrawShadow(program, boldEnabled_ ? textColorF_ : shadowColor4F_);

    program->setUniformsForBuiltins(transform);
    for (const auto& [index, letter] : letters_)
        letter->updateTransform();
    if (currentLabelType_ == LabelType::TTF) {
        switch (currLabelEffect_) {
        case LabelEffect::Glow:
            setUniform(*program, effectColorUniform_, effectColor_);
            setUniform(*program, textColorUniform_, textColorF_);
            break;
        case LabelEffect::Outline:
            setUniform(*program, textColorUniform_, textColorF_);
            setUniform(*program, effectColorUniform_, effectColor_);
            drawQuads();
            // The bodies go on once more, over the outlines of their neighbours.
            setUniform(*program, effectColorUniform_, Color4F(effectColor_.r, effectColor_.g, effectColor_.b, 0));
            break;
        default:
            setUniform(*program, textColorUniform_, textColorF_);
            break;
        }
    }
    drawQuads();
}

void Label::drawQuads() {
    for (const RefPtr<SpriteBatchNode>& batchNode : batchNodes_)
        if (batchNode->getTextureAtlas()->getTotalQuads() > 0)
            batchNode->getTextureAtlas()->drawQuads();
}

void Label::onDrawShadow(GLProgram* program, const Color4F& color) {
    if (currentLabelType_ == LabelType::TTF) {
        setUniform(*program, textColorUniform_, color);
        if (currLabelEffect_ == LabelEffect::Outline || currLabelEffect_ == LabelEffect::Glow)
            setUniform(*program, effectColorUniform_, color);
        program->setUniformsForBuiltins(shadowTransform_);
        for (const auto& [index, letter] : letters_)
            letter->updateTransform();
        drawQuads();
        return;
    }
    // The quads take the shadow's colour and opacity for this pass, and get the label's back after it.
    const std::uint8_t opacity = displayedOpacity_;
    const Color3B colour = realColor_;
    displayedOpacity_ = static_cast<std::uint8_t>(color.a * 255);
    setColor(Color3B(Color4B(color)));
    program->setUniformsForBuiltins(shadowTransform_);
    for (const auto& [index, letter] : letters_)
        letter->updateTransform();
    drawQuads();
    displayedOpacity_ = opacity;
    setColor(colour);
}

} // namespace rill
