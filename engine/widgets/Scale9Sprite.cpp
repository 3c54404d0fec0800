#include "engine/widgets/Scale9Sprite.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/text/GlyphQuads.h"
#include "engine/widgets/SliceAxis.h"

namespace rill::ui {
namespace {

/// A nine-patch image is framed by a pixel of markers. Sampling starts a little further in, to keep clear of them.
constexpr Size kPatch9Frame{2, 2};
constexpr Vec2 kPatch9Start{1.3f, 1.3f};

constexpr auto kSliceIndices = [] {
    std::array<std::uint16_t, 9 * kIndicesPerQuad> indices{};
    auto next = indices.begin();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (const int corner : {4, 0, 5, 1, 5, 0})
                *next++ = static_cast<std::uint16_t>(4 * row + column + corner);
    return indices;
}();

} // namespace

bool Scale9Sprite::initWithFile(std::string_view file, const Rect& rect, const Rect& capInsets) {
    return !file.empty() && init(Sprite::create(file), rect, false, {}, rect.size, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Sprite* sprite = frame && frame->getTexture() ? Sprite::createWithSpriteFrame(frame) : nullptr;
    return sprite &&
           init(sprite, frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

bool Scale9Sprite::initWithBatchNode(SpriteBatchNode* batchNode, const Rect& rect, bool rotated,
                                     const Rect& capInsets) {
    return init(Sprite::createWithTexture(batchNode->getTexture()), rect, rotated, {}, rect.size, capInsets);
}

// A texture without nine-patch markers clears the mark, so that a node that showed one and now shows a plain picture
// neither crops it nor samples it off its corner.
bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                        const Rect& capInsets) {
    if (!sprite)
        return true;
    const Texture2D* texture = sprite->getTexture();
    const bool marked = texture && texture->isContain9PatchInfo();
    const Rect markedInsets = marked ? texture->getSpriteFrameCapInset(sprite->getSpriteFrame()) : Rect::ZERO;
    isPatch9_ = markedInsets != Rect::ZERO;
    return updateWithSprite(sprite, rect, rotated, offset, originalSize,
                            capInsets == Rect::ZERO ? markedInsets : capInsets);
}

// A sprite without a texture counts as none, for there is nothing to draw it from. The colour is handed on at once, so
// that a sprite taken by a node already tinted shows the tint from its first frame.
bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
    vertexCount_ = 0;
    Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) {
        blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        sprite_ = nullptr;
        return false;
    }
    blendFunc_ = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    SpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame)
        return false;
    if (sprite_)
        sprite_->setSpriteFrame(frame);
    else
        sprite_ = sprite;

    sprite_->getTexture()->setAntiAliasTexParameters(); // Stretched, like a scaled sprite, so smoothed as one is.
    spriteRect_ = rect == Rect::ZERO ? Rect(Vec2(), sprite_->getTexture()->getContentSize()) : rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize == Size::ZERO ? spriteRect_.size : originalSize;
    capInsets_ = capInsets;
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition(0, 0);
    meshDirty_ = true;
    sprite_->setBlendFunc(blendFunc_);
    if (glProgramState_)
        sprite_->setGLProgramState(glProgramState_);
    else
        setState(brightState_);
    updateColor();
    setContentSize(originalSize_ - (isPatch9_ ? kPatch9Frame : Size::ZERO));
    return true;
}

void Scale9Sprite::setFlippedX(bool flipped) {
    const float scale = getScaleX();
    flippedX_ = flipped;
    setScaleX(scale);
}

void Scale9Sprite::setFlippedY(bool flipped) {
    const float scale = getScaleY();
    flippedY_ = flipped;
    setScaleY(scale);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame)
        return;
    updateWithSprite(Sprite::createWithTexture(frame->getTexture()), frame->getRect(), frame->isRotated(),
                     frame->getOffset(), frame->getOriginalSize(), capInsets);
    deriveInsets(capInsets);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size size = contentSize_;
    updateWithSprite(sprite_, spriteRect_, rotated_, offset_, originalSize_, capInsets);
    deriveInsets(capInsets);
    setContentSize(size);
}

void Scale9Sprite::deriveInsets(const Rect& capInsets) {
    insetLeft_ = capInsets.origin.x;
    insetTop_ = capInsets.origin.y;
    insetRight_ = originalSize_.width - insetLeft_ - capInsets.size.width;
    insetBottom_ = originalSize_.height - insetTop_ - capInsets.size.height;
}

void Scale9Sprite::updateCapInset() {
    setCapInsets({insetLeft_, insetTop_, originalSize_.width - insetLeft_ - insetRight_,
                  originalSize_.height - insetTop_ - insetBottom_});
}

void Scale9Sprite::setRenderingType(RenderingType type) {
    meshDirty_ |= type != renderingType_;
    renderingType_ = type;
}

void Scale9Sprite::setState(State state) {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
        state == State::Gray ? shader::kUIGrayScale : shader::kPositionTextureColorNoMVP));
    brightState_ = state;
}

void Scale9Sprite::setBlendFunc(const BlendFunc& blendFunc) {
    blendFunc_ = blendFunc;
    if (sprite_)
        sprite_->setBlendFunc(blendFunc);
}

void Scale9Sprite::setContentSize(const Size& size) {
    if (size.equals(contentSize_))
        return;
    Node::setContentSize(size);
    meshDirty_ = true;
}

void Scale9Sprite::setGLProgramState(GLProgramState* state) {
    Node::setGLProgramState(state);
    if (sprite_)
        sprite_->setGLProgramState(state);
}

void Scale9Sprite::setGLProgram(GLProgram* program) {
    Node::setGLProgram(program);
    if (sprite_)
        sprite_->setGLProgram(program);
}

void Scale9Sprite::setGlobalZOrder(float order) {
    Node::setGlobalZOrder(order);
    if (sprite_)
        sprite_->setGlobalZOrder(order);
}

void Scale9Sprite::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (sprite_)
        sprite_->setCameraMask(mask, applyToChildren);
}

// Switching the colour cascade off resets the children only: the picture keeps the node's own tint, which it shows.
void Scale9Sprite::updateColor() {
    if (sprite_) {
        sprite_->updateDisplayedColor(displayedColor_);
        sprite_->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Scale9Sprite::createSlicedSprites() {
    if (!sprite_ || !sprite_->getTexture())
        return;
    const bool simple = renderingType_ == RenderingType::Simple;
    if (simple) {
        insetTop_ = insetBottom_ = insetLeft_ = insetRight_ = 0;
        updateCapInset();
    }
    const float pixel = 1 / director_->getContentScaleFactor();
    const Size size = originalSize_ - (isPatch9_ ? kPatch9Frame * pixel : Size::ZERO);
    const Rect centre =
        capInsets_ == Rect::ZERO ? Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3) : capInsets_;
    const Size trim = (originalSize_ - spriteRect_.size) / 2;
    const SliceAxis across{size.width, centre.origin.x, centre.size.width, trim.width + offset_.x,
                           trim.width - offset_.x};
    const SliceAxis up{size.height, size.height - centre.getMaxY(), centre.size.height, trim.height + offset_.y,
                       trim.height - offset_.y};

    const SliceAxis::Cuts x = across.stretchedCuts(contentSize_.width);
    const SliceAxis::Cuts y = up.stretchedCuts(contentSize_.height);
    const SliceAxis::Cuts s = across.sourceCuts();
    const SliceAxis::Cuts t = up.sourceCuts();
    const Vec2 corner = spriteRect_.origin + (isPatch9_ ? kPatch9Start * pixel : Vec2());
    const Size image = sprite_->getTexture()->getContentSize();
    const int step = simple ? kCuts - 1 : 1;
    vertexCount_ = 0;
    for (int row = 0; row < kCuts; row += step) {
        for (int column = 0; column < kCuts; column += step) {
            const Vec2 texel = corner + (rotated_ ? Vec2(t[row], s[column]) : Vec2(s[column], t.back() - t[row]));
            vertices_[vertexCount_++] = {{x[column], y[row], 0}, {}, {texel.x / image.width, texel.y / image.height}};
        }
    }
}

void Scale9Sprite::updateVertexColor() {
    const Color4B color =
        vertexColor(sprite_->getDisplayedColor(), sprite_->getDisplayedOpacity(), sprite_->isOpacityModifyRGB());
    for (V3F_C4B_T2F& vertex : vertices_)
        vertex.colors = color;
}

void Scale9Sprite::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    if (meshDirty_) {
        createSlicedSprites();
        meshDirty_ = false;
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

// The box is tested against the camera at every draw, so that a change of size alone is seen at once.
void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!sprite_ || !sprite_->getTexture() || !renderer->checkVisibility(transform, contentSize_))
        return;
    updateVertexColor();
    std::span<const std::uint16_t> indices = kSliceIndices;
    if (vertexCount_ == kVerticesPerQuad)
        indices = kQuadIndices;
    command_.init(globalZOrder_, sprite_->getTexture()->getName(), sprite_->getGLProgramState(),
                  sprite_->getBlendFunc(),
                  {vertices_.data(), indices.data(), vertexCount_, static_cast<int>(indices.size())}, transform, flags);
    renderer->addCommand(&command_);
}

} // namespace rill::ui
