/*
 * Builds the picture a sprite shows and queues it for drawing. The initialisers lead to the form
 * of `initWithTexture` that takes a texture, a rectangle and a rotation; it resets the state, sets
 * the texture, then the rectangle. From these the sprite derives a quad of corners, texture
 * coordinates and colours, which a mesh may replace. The order matters: coordinates are fractions
 * of the texture's size, and corners depend on the content size, the rectangle and the flips.
 * Alone, the sprite hands its triangles to the renderer; in a batch, changes mostly set a dirty
 * flag or go to the atlas.
 */
#include "engine/scene/Sprite.h"

#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrameCache.h"

#include <array>
#include <utility>

namespace rill {

namespace {

using FileInitialiser = bool (Sprite::*)(std::string_view);
using FileRectInitialiser = bool (Sprite::*)(std::string_view, const Rect&);
using TextureInitialiser = bool (Sprite::*)(Texture2D*, const Rect&, bool);

// An empty name gives null without asking the cache, so callers have a single failure to test for.
Texture2D* loadTexture(std::string_view filename) {
    return filename.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(filename);
}

// Looked up by its key first, so that sprites without a picture share one texture for as long as
// the cache keeps it.
Texture2D* whiteTexture() {
    constexpr std::string_view kKey = "/rill_2x2_white_image";
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (Texture2D* texture = cache->getTextureForKey(kKey))
        return texture;
    // Four pixels of four bytes each; with every byte at 0xFF they are opaque white.
    std::array<std::uint8_t, 16> pixels{};
    pixels.fill(0xFF);
    Image image;
    return image.initWithRawData(pixels, 2, 2) ? cache->addImage(&image, kKey) : nullptr;
}

// In points, like the rectangles a sprite takes. A null texture gives an empty rectangle, and so a
// quad without area.
Rect wholeOf(const Texture2D* texture) {
    return {Vec2::ZERO, texture ? texture->getContentSize() : Size::ZERO};
}

Rect scaled(const Rect& rect, float factor) {
    return {rect.origin * factor, rect.size * factor};
}

} // namespace

// Making

Sprite* Sprite::create(std::string_view filename) {
    // The initialiser is overloaded, so the pointer's type has to choose which one `make`
    // receives.
    return make<Sprite>(FileInitialiser{&Sprite::initWithFile}, filename);
}

Sprite* Sprite::create(std::string_view filename, const Rect& rect) {
    return make<Sprite>(FileRectInitialiser{&Sprite::initWithFile}, filename, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make<Sprite>(static_cast<bool (Sprite::*)(Texture2D*)>(&Sprite::initWithTexture), texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make<Sprite>(TextureInitialiser{&Sprite::initWithTexture}, texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return make<Sprite>(&Sprite::initWithSpriteFrameName, name);
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

// The null texture becomes the white one, but the empty rectangle keeps the quad without area
// until a rectangle is set.
bool Sprite::init() {
    initWithTexture(nullptr, Rect::ZERO);
    return true;
}

bool Sprite::initWithFile(std::string_view filename) {
    if (filename.empty())
        return false;
    fileName_ = filename;
    fileType_ = FileType::Image;
    Texture2D* texture = loadTexture(filename);
    // The null test has to come first: `initWithTexture` would accept a null texture and show
    // white, and a missing file would pass for a loaded one.
    return texture && initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithFile(std::string_view filename, const Rect& rect) {
    if (filename.empty())
        return false;
    fileName_ = filename;
    fileType_ = FileType::Image;
    Texture2D* texture = loadTexture(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    return initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    const bool initialised = Node::init();
    if (initialised) {
        // Cleared directly, before `setTexture` below, which ignores a new texture while a batch
        // node is set.
        batchNode_ = nullptr;
        recursiveDirty_ = false;
        setDirty(false);
        opacityModifyRGB_ = true;
        blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
        flippedX_ = flippedY_ = false;
        Node::setAnchorPoint(anchor::kCenter);
        offsetPosition_ = Vec2::ZERO;
        quad_ = {};
        quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = Color4B::WHITE;
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP));
        setTexture(texture);
        // The rectangle's own size serves as the untrimmed size, so the sprite becomes exactly as
        // large as the part it shows.
        setTextureRect(rect, rotated, rect.size);
        setBatchNode(nullptr);
        // The vertices take the displayed colour, so that a sprite tinted before it was initialised is drawn tinted.
        Sprite::updateColor();
    }
    // Both flags end up set whatever happened above, so that the first `updateTransform` in a
    // batch writes the quad.
    recursiveDirty_ = true;
    setDirty(true);
    return initialised;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return false;
    // Only a base to start from: `setSpriteFrame` then sets the rectangle again with the frame's
    // rotation, trim and original size, and adds its mesh or anchor if it has them.
    const bool initialised = initWithTexture(frame->getTexture(), frame->getRect());
    setSpriteFrame(frame);
    return initialised;
}

bool Sprite::initWithSpriteFrameName(std::string_view name) {
    if (name.empty())
        return false;
    fileName_ = name;
    fileType_ = FileType::SpriteFrame;
    // An unknown name arrives as a null frame, which makes the initialiser fail.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithPolygon(const PolygonInfo& info) {
    Texture2D* texture = loadTexture(info.getFilename());
    if (!texture || !initWithTexture(texture))
        return false;
    // After `initWithTexture`, which makes the plain quad the mesh and would discard this one.
    setPolygonInfo(info);
    // The mesh's rectangle is in pixels and the content size in points: 200 pixels at a scale
    // factor of 2 make 100 points.
    setContentSize(info.getRect().size / director_->getContentScaleFactor());
    return true;
}

std::string Sprite::getDescription() const {
    const Texture2D* texture = batchNode_ ? batchNode_->getTexture() : texture_.get();
    return StringUtils::format("<Sprite | Tag = %d, TextureID = %d>", tag_,
                               texture ? static_cast<int>(texture->getName()) : 0);
}

// The texture and the part of it that is shown

void Sprite::setTexture(Texture2D* texture) {
    if (!texture)
        texture = whiteTexture();
    // In a batch the batch node's texture is the one drawn. Setting the same texture again stops
    // here too, which keeps a blend function chosen by the caller.
    if (batchNode_ || texture == texture_)
        return;
    texture_ = texture;
    updateBlendFunc();
}

void Sprite::setTexture(std::string_view filename) {
    Texture2D* texture = loadTexture(filename);
    setTexture(texture);
    // A whole image has no trimmed border. This precedes `setTextureRect`, which works the quad's
    // offset out from it.
    unflippedOffsetPositionFromCenter_ = Vec2::ZERO;
    setTextureRect(wholeOf(texture));
}

// Replaces a blend function set by the caller, since the blending must match whether the texture's
// colours are already multiplied by alpha.
void Sprite::updateBlendFunc() {
    const bool premultiplied = texture_ && texture_->hasPremultipliedAlpha();
    blendFunc_ = alphaBlendFor(premultiplied);
    // Through the setter either way: colours premultiplied for the old texture are taken back for the new one.
    setOpacityModifyRGB(premultiplied);
}

// Each step feeds a later one: the coordinates read the rotation, the offset needs the content
// size and the rectangle, and the corners need the offset.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    updateOffsetPosition();
    // In a batch the corners wait for the next `updateTransform`. Alone they stay in the sprite's
    // own space, because the transform travels with the draw command.
    if (batchNode_)
        setDirty(true);
    else
        placeQuad(Mat4::IDENTITY, 0);
    // Makes the quad the drawn mesh again, so a mesh of the sprite's own must be set after this.
    polygonInfo_.setQuad(&quad_);
}

// Trimming leaves a picture smaller than its frame. With a content size of 100 by 100, a rectangle
// of 60 by 40 and a trim of (5, 0), the offset is (5 + 20, 0 + 30) = (25, 30). Flipped in x it is
// (-5 + 20, 30) = (15, 30), which leaves 25 on the right, where the left had 25 before.
void Sprite::updateOffsetPosition() {
    const Vec2 trim = unflippedOffsetPositionFromCenter_;
    offsetPosition_ =
        Vec2(flippedX_ ? -trim.x : trim.x, flippedY_ ? -trim.y : trim.y) + (contentSize_ - rect_.size).center();
}

void Sprite::placeQuad(const Mat4& transform, float z) {
    const auto corner = [&](const Vec2& fraction) {
        const Vec2 local = offsetPosition_ + rect_.size.at(fraction);
        const Vec3 placed = transform.transformPoint({local.x, local.y, 0});
        // The given depth replaces the transformed one, so all four corners lie at the same `z`.
        return Vec3(placed.x, placed.y, z);
    };
    quad_.tl.vertices = corner(anchor::kTopLeft);
    quad_.bl.vertices = corner(anchor::kBottomLeft);
    quad_.tr.vertices = corner(anchor::kTopRight);
    quad_.br.vertices = corner(anchor::kBottomRight);
}

void Sprite::setTextureCoords(const Rect& rect) {
    const Texture2D* texture = batchNode_ ? batchNode_->getTexture() : texture_.get();
    if (!texture)
        return;
    // The rectangle comes in points, while the texture is measured in pixels.
    const Rect pixels = scaled(rect, director_->getContentScaleFactor());
    const Size whole = texture->getContentSizeInPixels();
    // `across` and `down` run over the upright picture, from 0 at its top left corner to 1.
    const auto coordinates = [&](float across, float down) {
        // The flip applies before the rotation, so it mirrors the picture as seen, even where the
        // texture holds it turned.
        const float x = (flippedX_ ? 1 - across : across) * pixels.size.width;
        const float y = (flippedY_ ? 1 - down : down) * pixels.size.height;
        // A rotated picture lies turned clockwise in the texture, while its rectangle keeps the
        // upright size. With origin (10, 20) and size 30 by 50, it covers 50 by 30 texels: its top
        // left corner is read at (10 + 50, 20) = (60, 20), its top right at (60, 50) and its
        // bottom left at (10, 20).
        const Vec2 texel = pixels.origin + (rectRotated_ ? Vec2(pixels.size.height - y, x) : Vec2(x, y));
        return Tex2F{texel.x / whole.width, texel.y / whole.height};
    };
    quad_.tl.texCoords = coordinates(0, 0);
    quad_.bl.texCoords = coordinates(0, 1);
    quad_.tr.texCoords = coordinates(1, 0);
    quad_.br.texCoords = coordinates(1, 1);
}

// The mesh takes the sprite's flips and colour at once, so that a mesh frame shown on a flipped or tinted sprite does
// not come up unflipped and white.
void Sprite::setPolygonInfo(const PolygonInfo& info) {
    polygonInfo_ = info;
    mirrorVertices(flippedX_, flippedY_);
    updateColor();
}

void Sprite::setFlippedX(bool flipped) {
    // Mirroring twice restores the mesh, so it may run only when the flag really changes.
    if (std::exchange(flippedX_, flipped) != flipped)
        mirrorVertices(true, false);
}

void Sprite::setFlippedY(bool flipped) {
    if (std::exchange(flippedY_, flipped) != flipped)
        mirrorVertices(false, true);
}

// Reflects the mesh about the middle of the content size: at a width of 100, a vertex at x = 10
// moves to 90. The content size must therefore already be the one the mesh belongs to.
void Sprite::mirrorVertices(bool horizontally, bool vertically) {
    for (V3F_C4B_T2F& vertex : polygonInfo_.getVertices()) {
        if (horizontally)
            vertex.vertices.x = contentSize_.width - vertex.vertices.x;
        if (vertically)
            vertex.vertices.y = contentSize_.height - vertex.vertices.y;
    }
    // The offset takes the flip at once, so that a batched sprite, whose corners are placed from it, shows a trimmed
    // frame where the sprite on its own shows it.
    updateOffsetPosition();
    if (textureAtlas_)
        setDirty(true);
}

// Frames

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    spriteFrame_ = frame;
    // Stored before `setTextureRect`, which derives the quad's offset from it.
    unflippedOffsetPositionFromCenter_ = frame->getOffset();
    // The texture precedes the rectangle, whose coordinates are divided by the texture's size.
    if (Texture2D* texture = frame->getTexture(); texture != texture_)
        setTexture(texture);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // After the rectangle, which puts the plain quad back. A frame without a mesh thus removes the
    // one before it.
    if (frame->hasPolygonInfo())
        setPolygonInfo(frame->getPolygonInfo());
    // A frame without an anchor of its own leaves the sprite's present anchor in place.
    if (frame->hasAnchorPoint())
        Node::setAnchorPoint(frame->getAnchorPoint());
}

void Sprite::setSpriteFrame(std::string_view name) {
    if (!name.empty())
        setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setDisplayFrameWithAnimationName(std::string_view animationName, std::size_t frameIndex) {
    const Animation* animation = AnimationCache::getInstance()->getAnimation(animationName);
    if (animation && frameIndex < animation->getFrames().size())
        setSpriteFrame(animation->getFrames()[frameIndex]->getSpriteFrame());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (spriteFrame_)
        return spriteFrame_;
    const float scale = director_->getContentScaleFactor();
    // Converts points back to pixels: a width of 50 at a scale factor of 2 is passed as 100. The
    // new frame is not kept, so each call without a set frame makes another.
    return SpriteFrame::createWithTexture(texture_, scaled(rect_, scale), rectRotated_,
                                          unflippedOffsetPositionFromCenter_ * scale, contentSize_ * scale);
}

// Compares values rather than frame objects, so another frame with an equal rectangle, texture
// name and trim offset counts as displayed. A missing texture has the name 0.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    const auto nameOf = [](const Texture2D* texture) { return texture ? texture->getName() : 0; };
    return frame && frame->getRect().equals(rect_) && nameOf(frame->getTexture()) == nameOf(texture_) &&
           frame->getOffset().equals(unflippedOffsetPositionFromCenter_);
}

// Colour

void Sprite::setOpacityModifyRGB(bool modify) {
    if (std::exchange(opacityModifyRGB_, modify) != modify)
        updateColor();
}

Color4B Sprite::getVertexColor() const {
    // With premultiplied colour, a red of 200 at opacity 128 becomes 200 * 128 / 255, cut down to
    // 100. Otherwise red stays 200 and the alpha alone carries the opacity.
    const float weight = opacityModifyRGB_ ? displayedOpacity_ / 255.0f : 1;
    const auto weighted = [weight](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * weight); };
    return {weighted(displayedColor_.r), weighted(displayedColor_.g), weighted(displayedColor_.b), displayedOpacity_};
}

void Sprite::updateColor() {
    const Color4B color = getVertexColor();
    // The quad is coloured even under a mesh, for the time when it is drawn again.
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = color;
    for (V3F_C4B_T2F& vertex : polygonInfo_.getVertices())
        vertex.colors = color;
    if (!batchNode_)
        return;
    // Without a place in the atlas there is nothing to overwrite yet, so the colour waits for the
    // quad's next rewrite. With one, the quad goes there at once.
    if (atlasIndex_ == kNoAtlasIndex)
        setDirty(true);
    else
        textureAtlas_->updateQuad(quad_, atlasIndex_);
}

// The transform. Each setter marks the quad for a batch to rewrite; scaling and rotating also smooth the texture.

void Sprite::setScaleX(float scale) {
    Node::setScaleX(scale);
    markDirtyRecursively();
    smoothTexture();
}

void Sprite::setScaleY(float scale) {
    Node::setScaleY(scale);
    markDirtyRecursively();
    smoothTexture();
}

void Sprite::setScale(float scale) {
    Node::setScale(scale);
    markDirtyRecursively();
    smoothTexture();
}

void Sprite::setScale(float x, float y) {
    Node::setScale(x, y);
    markDirtyRecursively();
    smoothTexture();
}

void Sprite::setPosition(const Vec2& position) {
    Node::setPosition(position);
    markDirtyRecursively();
}

void Sprite::setPosition(float x, float y) {
    Node::setPosition(x, y);
    markDirtyRecursively();
}

void Sprite::setPositionZ(float z) {
    Node::setPositionZ(z);
    markDirtyRecursively();
}

void Sprite::setSkewX(float degrees) {
    Node::setSkewX(degrees);
    markDirtyRecursively();
}

void Sprite::setSkewY(float degrees) {
    Node::setSkewY(degrees);
    markDirtyRecursively();
}

void Sprite::setAnchorPoint(const Vec2& anchor) {
    // The anchor shifts the picture against its position, so corners already placed in a batch no
    // longer fit.
    Node::setAnchorPoint(anchor);
    markDirtyRecursively();
}

void Sprite::setRotation(float degrees) {
    Node::setRotation(degrees);
    markDirtyRecursively();
    smoothTexture();
}

void Sprite::setRotationSkewX(float degrees) {
    Node::setRotationSkewX(degrees);
    markDirtyRecursively();
}

void Sprite::setRotationSkewY(float degrees) {
    Node::setRotationSkewY(degrees);
    markDirtyRecursively();
}

// Scaled or turned texels no longer line up with screen pixels, and linear filtering blends them.
// Nothing here switches the filter back when the sprite returns to its plain size or angle.
void Sprite::smoothTexture() {
    if (texture_)
        texture_->setAntiAliasTexParameters();
}

// Drawing

void Sprite::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!texture_ || !glProgramState_)
        return;
    // A sprite out of view queues nothing.
    if (!isInView(renderer, transform, flags, insideBounds_))
        return;
    // The sprite owns this single command and the queue receives its address. The sprite must
    // therefore live until the renderer has run, and a second draw before then would overwrite the
    // first. `Scene` renders after each camera's visit, which lets every camera reuse it.
    trianglesCommand_.init(globalZOrder_, texture_->getName(), glProgramState_, blendFunc_, polygonInfo_.getTriangles(),
                           transform, flags);
    renderer->addCommand(&trianglesCommand_);
}

} // namespace rill
