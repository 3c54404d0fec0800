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
    if (font_.type == Type::SystemFont || underline_)
        change(look_.textColor, color);
    look_.textColor = color;
    look_.textColorF = Color4F(color);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
    contentDirty_ |= font_.type == Type::SystemFont && (!look_.shadow || color != look_.shadowColor);
    look_.shadow = true;
    look_.shadowColor = color;
    look_.shadowOffset = {offset.width, offset.height};
    shadowDirty_ = true;
    if (shadowSprite_)
        shadowSprite_->setPosition(look_.shadowOffset);
    updateShaderProgram();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    if (outlineSize <= 0 && look_.effect != LabelEffect::Outline)
        return;
    if (font_.type != Type::TTF) {
        change(look_.effect, LabelEffect::Outline);
        change(look_.effectColor, color);
        change(look_.outlineSize, outlineSize);
        return;
    }
    look_.effectColor = color;
    look_.outlineSize = outlineSize;
    // As for every change of effect, the size asked for stays, so that a shrunk label can still grow back.
    if (outlineSize > 0 && outlineSize != font_.config.outlineSize) {
        font_.config.outlineSize = outlineSize;
        setTTFConfigInternal(font_.config);
    }
}

void Label::enableGlow(const Color4B& color) {
    if (font_.type != Type::TTF)
        return;
    if (!font_.config.distanceFieldEnabled) {
        font_.config.distanceFieldEnabled = true;
        font_.config.outlineSize = 0;
        if (!setTTFConfigInternal(font_.config))
            return;
    }
    look_.effect = LabelEffect::Glow;
    look_.effectColor = color;
    updateShaderProgram();
}

void Label::enableBold() {
    if (look_.bold)
        return;
    enableShadow(Color4B::WHITE, kBoldOffset);
    setAdditionalKerning(additionalKerning_ + kBoldKerning);
    change(look_.bold, true);
}

void Label::enableUnderline() {
    if (underline_)
        return;
    underline_ = DrawNode::create();
    addChild(underline_, kUnderlineZOrder);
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
        if (look_.effect != Outline)
            break;
        change(look_.effect, Normal);
        font_.config.outlineSize = 0;
        if (font_.type == Type::TTF)
            setTTFConfigInternal(font_.config);
        break;
    case Shadow:
        look_.shadow = false;
        shadowSprite_.reset();
        break;
    case Glow:
        if (look_.effect == Glow)
            look_.effect = Normal;
        break;
    case Italics:
        font_.config.italics = false;
        setRotationSkewX(0);
        break;
    case Bold:
        font_.config.bold = false;
        if (std::exchange(look_.bold, false)) {
            setAdditionalKerning(additionalKerning_ - kBoldKerning);
            disableEffect(Shadow);
        }
        break;
    case Strikethrough:
        font_.config.strikethrough = look_.strikethrough = false;
        [[fallthrough]];
    case Underline:
        font_.config.underline = false;
        if (underline_)
            removeChild(underline_);
        break;
    case All:
        for (const LabelEffect each : {Shadow, Glow, Outline, Italics, Bold, Underline, Strikethrough})
            disableEffect(each);
        break;
    }
    updateShaderProgram();
}

void Label::updateShaderProgram() {
    if (font_.type == Type::SystemFont)
        return;
    std::string_view name = shader::kLabelNormal;
    // The page of a bitmap font or a character map holds finished, coloured glyphs and no outline, so such a label
    // keeps drawing its texture's colours whatever the effect.
    if (font_.type != Type::TTF)
        name = look_.shadow ? shader::kPositionTextureColor : shader::kPositionTextureColorNoMVP;
    else if (look_.effect == LabelEffect::Outline)
        name = shader::kLabelOutline;
    else if (look_.effect == LabelEffect::Glow)
        name = shader::kLabelDistanceFieldGlow;
    else if (look_.useDistanceField)
        name = shader::kLabelDistanceFieldNormal;
    else if (!look_.useA8Shader)
        name = look_.shadow ? shader::kPositionTextureColor : shader::kPositionTextureColorNoMVP;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
    textColorUniform_ = getGLProgram()->getUniformLocation("u_textColor");
    effectColorUniform_ = getGLProgram()->getUniformLocation("u_effectColor");
}

void Label::setBlendFunc(const BlendFunc& blendFunc) {
    look_.blendFunc = blendFunc;
    look_.customBlendFunc = true;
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
    if (std::exchange(look_.opacityModifyRGB, modify) != modify)
        updateColor();
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    // Even an empty label follows its parent, or a text that it is given later would show where the parent once was.
    updateContentIfDirty();
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    if (look_.shadow && (std::exchange(shadowDirty_, false) || (flags & FLAGS_DIRTY_MASK))) {
        Mat4 shifted = getNodeToParentTransform();
        shifted.m[12] += look_.shadowOffset.x;
        shifted.m[13] += look_.shadowOffset.y;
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

    if (font_.type != Type::TTF && !look_.shadow) {
        const TextureAtlas& page = *batchNodes_.front()->getTextureAtlas();
        quadCommand_.init(globalZOrder_, page.getTexture()->getName(), glProgramState_, look_.blendFunc,
                          page.getQuads(), page.getTotalQuads(), transform, flags);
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
    GL::blendFunc(look_.blendFunc);
    if (look_.shadow)
        onDrawShadow(program);

    program.setUniformsForBuiltins(drawTransform_);
    setUniform(program, textColorUniform_, look_.textColorF);
    setUniform(program, effectColorUniform_, look_.effectColor);
    drawQuads();
    // The bodies go on once more, over the outlines of their neighbours.
    if (font_.type == Type::TTF && look_.effect == LabelEffect::Outline) {
        setUniform(program, effectColorUniform_, Color4B(Color3B(look_.effectColor), 0));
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
        const Color3B rgb = look_.opacityModifyRGB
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
    const Color4B color = look_.bold ? look_.textColor : look_.shadowColor;
    program.setUniformsForBuiltins(shadowTransform_);
    if (font_.type != Type::TTF) {
        drawSilhouette(color);
        return;
    }
    setUniform(program, textColorUniform_, color);
    // A bold letter is the same letter again, outline and all.
    setUniform(program, effectColorUniform_, look_.bold ? look_.effectColor : color);
    drawQuads();
}

} // namespace rill
