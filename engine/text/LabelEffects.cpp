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

void setUniform(GLProgram& program, int location, Color4B color) {
    setUniform(program, location, Color4F(color));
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
    const bool recoloured = Color3B(color) != shadowColor3B_ || color.a != shadowOpacity_;
    contentDirty_ |= currentLabelType_ == LabelType::STRING_TEXTURE && (!shadowEnabled_ || recoloured);
    shadowDirty_ = shadowEnabled_ = true;
    shadowOffset_ = offset;
    shadowColor3B_ = Color3B(color);
    shadowOpacity_ = color.a;
    shadowColor4F_ = Color4F(color);
    if (shadowNode_)
        shadowNode_->setPosition(shadowOffset_.width, shadowOffset_.height);
    updateShaderProgram();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    if (outlineSize <= 0 && currLabelEffect_ != LabelEffect::Outline)
        return;
    if (currentLabelType_ != LabelType::TTF) {
        change(currLabelEffect_, LabelEffect::Outline);
        change(effectColor_, Color4F(color));
        change(outlineSize_, static_cast<float>(outlineSize));
        return;
    }
    effectColor_ = Color4F(color);
    outlineSize_ = static_cast<float>(outlineSize);
    // As for every change of effect, the size asked for stays, so that a shrunk label can still grow back.
    if (outlineSize > 0 && outlineSize != fontConfig_.outlineSize) {
        fontConfig_.outlineSize = outlineSize;
        setTTFConfigInternal(fontConfig_);
    }
}

void Label::enableGlow(const Color4B& color) {
    if (currentLabelType_ != LabelType::TTF)
        return;
    if (!fontConfig_.distanceFieldEnabled) {
        fontConfig_.distanceFieldEnabled = true;
        fontConfig_.outlineSize = 0;
        if (!setTTFConfigInternal(fontConfig_))
            return;
    }
    currLabelEffect_ = LabelEffect::Glow;
    effectColor_ = Color4F(color);
    updateShaderProgram();
}

void Label::enableBold() {
    if (boldEnabled_)
        return;
    enableShadow(Color4B::WHITE, kBoldOffset);
    setAdditionalKerning(additionalKerning_ + kBoldKerning);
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
        change(currLabelEffect_, Normal);
        fontConfig_.outlineSize = 0;
        if (currentLabelType_ == LabelType::TTF)
            setTTFConfigInternal(fontConfig_);
        break;
    case Shadow:
        shadowEnabled_ = false;
        shadowNode_.reset();
        break;
    case Glow:
        if (currLabelEffect_ == Glow)
            currLabelEffect_ = Normal;
        break;
    case Italics:
        fontConfig_.italics = false;
        setRotationSkewX(0);
        break;
    case Bold:
        fontConfig_.bold = false;
        if (std::exchange(boldEnabled_, false)) {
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
    updateShaderProgram();
}

void Label::updateShaderProgram() {
    if (currentLabelType_ == LabelType::STRING_TEXTURE)
        return;
    std::string_view name = shader::kLabelNormal;
    // The page of a bitmap font or a character map holds finished, coloured glyphs and no outline, so such a label
    // keeps drawing its texture's colours whatever the effect.
    if (currentLabelType_ != LabelType::TTF)
        name = shadowEnabled_ ? shader::kPositionTextureColor : shader::kPositionTextureColorNoMVP;
    else if (currLabelEffect_ == LabelEffect::Outline)
        name = shader::kLabelOutline;
    else if (currLabelEffect_ == LabelEffect::Glow)
        name = shader::kLabelDistanceFieldGlow;
    else if (useDistanceField_)
        name = shader::kLabelDistanceFieldNormal;
    else if (!useA8Shader_)
        name = shadowEnabled_ ? shader::kPositionTextureColor : shader::kPositionTextureColorNoMVP;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
    textColorUniform_ = getGLProgram()->getUniformLocation("u_textColor");
    effectColorUniform_ = getGLProgram()->getUniformLocation("u_effectColor");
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
    if (shadowEnabled_ && (std::exchange(shadowDirty_, false) || (flags & FLAGS_DIRTY_MASK))) {
        Mat4 shifted = getNodeToParentTransform();
        shifted.m[12] += shadowOffset_.width;
        shifted.m[13] += shadowOffset_.height;
        shadowTransform_ = parentTransform * shifted;
    }
    const ModelViewScope scope(*this);
    visitContents(renderer, flags);
}

void Label::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    forEachSprite([&](Sprite& sprite) { sprite.visit(renderer, transform, flags); });
    if (batchNodes_.empty() || lengthOfString_ < 1)
        return;
    if (!isInView(renderer, transform, flags, insideBounds_))
        return;
    for (const auto& [index, letter] : letters_)
        letter->updateTransform();

    if (currentLabelType_ != LabelType::TTF && !shadowEnabled_) {
        const TextureAtlas& page = *batchNodes_.front()->getTextureAtlas();
        quadCommand_.init(globalZOrder_, page.getTexture()->getName(), glProgramState_, blendFunc_, page.getQuads(),
                          page.getTotalQuads(), transform, flags);
        renderer->addCommand(&quadCommand_);
    } else {
        drawTransform_ = transform;
        customCommand_.init(globalZOrder_, transform, flags);
        renderer->addCommand(&customCommand_);
    }
}

void Label::onDraw() {
    GLProgram& program = *getGLProgram();
    program.use();
    GL::blendFunc(blendFunc_);
    if (shadowEnabled_)
        onDrawShadow(program);

    program.setUniformsForBuiltins(drawTransform_);
    setUniform(program, textColorUniform_, textColorF_);
    setUniform(program, effectColorUniform_, effectColor_);
    drawQuads();
    // The bodies go on once more, over the outlines of their neighbours.
    if (currentLabelType_ == LabelType::TTF && currLabelEffect_ == LabelEffect::Outline) {
        setUniform(program, effectColorUniform_, Color4F(effectColor_.r, effectColor_.g, effectColor_.b, 0));
        drawQuads();
    }
}

void Label::forEachQuad(const auto& function) {
    for (const RefPtr<SpriteBatchNode>& batchNode : batchNodes_) {
        TextureAtlas& atlas = *batchNode->getTextureAtlas();
        V3F_C4B_T2F_Quad* quads = atlas.getQuads();
        for (int index = 0; index < atlas.getTotalQuads(); ++index)
            function(quads[index]);
    }
}

void Label::drawQuads() {
    for (const RefPtr<SpriteBatchNode>& batchNode : batchNodes_)
        if (batchNode->getTextureAtlas()->getTotalQuads() > 0)
            batchNode->getTextureAtlas()->drawQuads();
}

void Label::drawSilhouette(Color4B color) {
    const auto fade = [](std::uint8_t value, std::uint8_t opacity) {
        return static_cast<std::uint8_t>(value * opacity / 255);
    };
    savedColors_.clear();
    forEachQuad([&](V3F_C4B_T2F_Quad& quad) {
        savedColors_.push_back(quad.tl.colors);
        const std::uint8_t opacity = fade(color.a, quad.tl.colors.a);
        const Color3B rgb = isOpacityModifyRGB_
                                ? Color3B(fade(color.r, opacity), fade(color.g, opacity), fade(color.b, opacity))
                                : Color3B(color);
        quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = Color4B(rgb, opacity);
    });
    drawQuads();
    auto saved = savedColors_.begin();
    forEachQuad(
        [&](V3F_C4B_T2F_Quad& quad) { quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = *saved++; });
}

void Label::onDrawShadow(GLProgram& program) {
    const Color4B color = boldEnabled_ ? textColor_ : Color4B(shadowColor3B_, shadowOpacity_);
    program.setUniformsForBuiltins(shadowTransform_);
    if (currentLabelType_ != LabelType::TTF) {
        drawSilhouette(color);
        return;
    }
    setUniform(program, textColorUniform_, color);
    // A bold letter is the same letter again, outline and all.
    setUniform(program, effectColorUniform_, boldEnabled_ ? effectColor_ : Color4F(color));
    drawQuads();
}

} // namespace rill
