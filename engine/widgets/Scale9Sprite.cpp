/*
 * Draws a picture stretched to the node's size, either as one quad or as nine whose corner pieces
 * keep their size while there is room. Setting a picture or its insets ends in `updateWithSprite`,
 * which records the geometry and marks the mesh as stale. The next visit rebuilds it: texture
 * coordinates first, then corner positions, then the vertex and index arrays, and drawing queues
 * the result. The node owns those arrays and lends them to the picture's polygon record, so they
 * have to be withdrawn before the picture is replaced.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <new>

namespace rill::ui {
namespace {

/// A nine-patch image is framed by a pixel of markers. Sampling starts a little further in, to keep clear of them.
constexpr float kPatch9Frame = 2;
constexpr float kPatch9Start = 1.3f;

// A zero rectangle stands for one that was not given: the whole texture is then shown, or default
// insets are used. The size below works the same way for the original size.
bool isZero(const Rect& rect) {
    return rect.equals(Rect::ZERO);
}

bool isZero(const Size& size) {
    return size.equals(Size::ZERO);
}

// Converts points to pixels: with a factor of 2, an origin of 10 becomes 20.
Rect inPixels(const Rect& rect, float factor) {
    return {rect.origin.x * factor, rect.origin.y * factor, rect.size.width * factor, rect.size.height * factor};
}

} // namespace

Scale9Sprite::~Scale9Sprite() {
    cleanupSlicedSprites();
}

bool Scale9Sprite::initWithFile(std::string_view file, const Rect& rect, const Rect& capInsets) {
    if (file.empty())
        return false;
    return init(Sprite::create(file), rect, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture())
        return false;
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite)
        return false;
    // The offset and original size go along so that the mesh can leave room for the transparent
    // border that was trimmed from the frame.
    return init(sprite, frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame)
        return false;
    return initWithSpriteFrame(frame, capInsets);
}

// The batch node serves just as the source of the texture and must not be null.
bool Scale9Sprite::initWithBatchNode(SpriteBatchNode* batchNode, const Rect& rect, bool rotated,
                                     const Rect& capInsets) {
    return init(Sprite::createWithTexture(batchNode->getTexture()), rect, rotated, capInsets);
}

// A texture without nine-patch markers clears the mark, so that a node that showed one and now shows a plain picture
// neither crops it nor samples it off its corner.
bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                        const Rect& capInsets) {
    // Without a sprite the call succeeds and leaves the node as it is, so a true result does not
    // prove that there is a picture.
    if (!sprite)
        return true;
    const Texture2D* texture = sprite->getTexture();
    SpriteFrame* frame = sprite->getSpriteFrame();
    Rect insets = capInsets;
    const Rect marked = texture && texture->isContain9PatchInfo() ? texture->getSpriteFrameCapInset(frame) : Rect::ZERO;
    isPatch9_ = !isZero(marked);
    // Insets given by the caller win over those marked in the texture.
    if (isPatch9_ && isZero(capInsets))
        insets = marked;
    return updateWithSprite(sprite, rect, rotated, offset, originalSize, insets);
}

// A sprite without a texture counts as none, for there is nothing to draw it from. The colour is handed on at once, so
// that a sprite taken by a node already tinted shows the tint from its first frame.
bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
    // Has to come before the picture changes, since it looks at the current picture's record to
    // see whether it still borrows the arrays.
    cleanupSlicedSprites();
    if (const Texture2D* texture = sprite ? sprite->getTexture() : nullptr) {
        // Colours already multiplied by alpha must not be multiplied again when blended, so the
        // texture decides the function. This replaces one set earlier through `setBlendFunc`.
        blendFunc_ =
            texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        SpriteFrame* frame = sprite->getSpriteFrame();
        if (!frame)
            return false;
        // A picture already held stays and takes over the new frame alone. `setCapInsets` passes
        // that very picture in again, which works the same way.
        if (scale9Image_)
            scale9Image_->setSpriteFrame(frame);
        else
            scale9Image_ = sprite;
    } else {
        blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        scale9Image_ = nullptr;
    }
    if (!scale9Image_)
        return false;

    // From here on there is a picture. The original size falls back on the shown rectangle, which
    // then counts as untrimmed.
    const Rect shown = isZero(rect) ? Rect(Vec2::ZERO, scale9Image_->getTexture()->getContentSize()) : rect;
    const Size untrimmed = isZero(originalSize) ? shown.size : originalSize;
    spriteRect_ = shown;
    spriteFrameRotated_ = rotated;
    originalSize_ = untrimmed;
    preferredSize_ = untrimmed;
    offset_ = offset;
    capInsetsInternal_ = capInsets;

    scale9Image_->setAnchorPoint({0, 0});
    scale9Image_->setPosition(0, 0);
    sliceSpriteDirty_ = true;
    scale9Image_->setBlendFunc(blendFunc_);
    // A program already set on the node carries over to the picture; a node without one gets the
    // program of its current state.
    if (glProgramState_)
        scale9Image_->setGLProgramState(glProgramState_);
    else
        setState(brightState_);
    scale9Image_->updateDisplayedColor(displayedColor_);
    scale9Image_->updateDisplayedOpacity(displayedOpacity_);
    // The marker frame is no part of the visible size: a nine-patch of 34 by 34 gives a content
    // size of 32 by 32.
    setContentSize(untrimmed - (isPatch9_ ? Size(kPatch9Frame, kPatch9Frame) : Size::ZERO));
    return true;
}

// The picture's record only borrows the arrays, so it lets go of them as they are freed.
void Scale9Sprite::cleanupSlicedSprites() {
    // The comparison leaves alone a record that points at vertices of the picture's own.
    if (scale9Image_ && scale9Image_->getPolygonInfo().getVertices().data() == sliceVertices_)
        scale9Image_->getPolygonInfo().setTriangles({}, {});
    delete[] sliceVertices_;
    delete[] sliceIndices_;
    sliceVertices_ = nullptr;
    sliceIndices_ = nullptr;
}

void Scale9Sprite::setFlippedX(bool flipped) {
    // Read while the old flag still stands and set again under the new one, so the order of these
    // steps matters.
    const float scale = getScaleX();
    flippedX_ = flipped;
    setScaleX(scale);
}

void Scale9Sprite::setFlippedY(bool flipped) {
    const float scale = getScaleY();
    flippedY_ = flipped;
    setScaleY(scale);
}

// A null frame changes nothing, for there is no picture to take.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame)
        return;
    updateWithSprite(Sprite::createWithTexture(frame->getTexture()), frame->getRect(), frame->isRotated(),
                     frame->getOffset(), frame->getOriginalSize(), capInsets);
    // The insets are also kept as distances from the four edges. This follows the update, which
    // sets the original size: with a width of 100, a centre that starts at 30 and is 40 wide
    // leaves 30 on the right.
    insetLeft_ = capInsets.origin.x;
    insetTop_ = capInsets.origin.y;
    insetRight_ = originalSize_.width - insetLeft_ - capInsets.size.width;
    insetBottom_ = originalSize_.height - insetTop_ - capInsets.size.height;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    // `updateWithSprite` resets the content size to that of the picture, so the node's size is
    // saved here and restored at the end.
    const Size size = contentSize_;
    updateWithSprite(scale9Image_, spriteRect_, spriteFrameRotated_, offset_, originalSize_, capInsets);
    insetLeft_ = capInsets.origin.x;
    insetTop_ = capInsets.origin.y;
    insetRight_ = originalSize_.width - insetLeft_ - capInsets.size.width;
    insetBottom_ = originalSize_.height - insetTop_ - capInsets.size.height;
    setContentSize(size);
}

// The reverse of what `setCapInsets` does: the centre rectangle is rebuilt from the four edge
// distances. The call then derives all four distances anew.
void Scale9Sprite::updateCapInset() {
    setCapInsets({insetLeft_, insetTop_, originalSize_.width - insetLeft_ - insetRight_,
                  originalSize_.height - insetTop_ - insetBottom_});
}

void Scale9Sprite::setRenderingType(RenderingType type) {
    if (type == renderingType_)
        return;
    renderingType_ = type;
    // The mesh is not rebuilt at once but on the next visit, so several changes in between cost
    // one rebuild.
    sliceSpriteDirty_ = true;
}

void Scale9Sprite::setState(State state) {
    // The program goes to the node as well as to the picture, and the node's copy is what a later
    // picture inherits.
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
        state == State::Gray ? shader::kUIGrayScale : shader::kPositionTextureColorNoMVP));
    brightState_ = state;
}

void Scale9Sprite::setBlendFunc(const BlendFunc& blendFunc) {
    blendFunc_ = blendFunc;
    if (scale9Image_)
        scale9Image_->setBlendFunc(blendFunc);
}

void Scale9Sprite::setContentSize(const Size& size) {
    if (size.equals(contentSize_))
        return;
    Node::setContentSize(size);
    // `calculateVertices` stretches the mesh to this size. An unchanged size returns early and
    // keeps the mesh.
    preferredSize_ = size;
    sliceSpriteDirty_ = true;
}

void Scale9Sprite::setGLProgramState(GLProgramState* state) {
    Node::setGLProgramState(state);
    if (scale9Image_)
        scale9Image_->setGLProgramState(state);
}

void Scale9Sprite::setGLProgram(GLProgram* program) {
    Node::setGLProgram(program);
    if (scale9Image_)
        scale9Image_->setGLProgram(program);
}

void Scale9Sprite::setGlobalZOrder(float order) {
    Node::setGlobalZOrder(order);
    if (scale9Image_)
        scale9Image_->setGlobalZOrder(order);
}

void Scale9Sprite::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (scale9Image_)
        scale9Image_->setCameraMask(mask, applyToChildren);
}

// Colour

void Scale9Sprite::updateDisplayedColor(const Color3B& parentColor) {
    // A parent value of 255 leaves the channel as it is, and fractions are cut off: 200 under a
    // parent of 128 gives 100.
    const auto modulate = [](std::uint8_t own, std::uint8_t parents) {
        return static_cast<std::uint8_t>(own * static_cast<double>(parents) / 255.0);
    };
    // Derived from the node's real colour and not from the displayed one, so repeated calls do not
    // darken it further.
    displayedColor_ = {modulate(realColor_.r, parentColor.r), modulate(realColor_.g, parentColor.g),
                       modulate(realColor_.b, parentColor.b)};
    updateColor();
    // The picture gets the tint whether or not the cascade is on; that flag governs just the
    // children.
    if (scale9Image_)
        scale9Image_->updateDisplayedColor(displayedColor_);
    if (cascadeColorEnabled_)
        children_.forEach([this](Node* child) { child->updateDisplayedColor(displayedColor_); });
}

void Scale9Sprite::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Computed from the real opacity in the same way as a colour channel: 128 under a parent of
    // 128 gives 64.
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * static_cast<double>(parentOpacity) / 255.0);
    updateColor();
    if (scale9Image_)
        scale9Image_->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeOpacityEnabled_)
        children_.forEach([this](Node* child) { child->updateDisplayedOpacity(displayedOpacity_); });
}

// The picture keeps the node's own tint, which the node still shows: whitening it would draw the same node in two
// colours, white until its colour is next set and tinted after.
void Scale9Sprite::disableCascadeColor() {
    children_.forEach([](Node* child) { child->updateDisplayedColor(Color3B::WHITE); });
}

// The parent's share drops out of the node's own opacity, and 255 takes the node's share out of
// its children's.
void Scale9Sprite::disableCascadeOpacity() {
    displayedOpacity_ = realOpacity_;
    children_.forEach([](Node* child) { child->updateDisplayedOpacity(255); });
}

// The mesh

void Scale9Sprite::createSlicedSprites() {
    if (!scale9Image_ || !scale9Image_->getTexture())
        return;
    if (renderingType_ == RenderingType::Simple) {
        // Each step passes through `setCapInsets`, which writes all four distances back from the
        // original size. At the end the centre covers the whole picture, so for a picture of some
        // size the default thirds below do not apply.
        insetTop_ = 0;
        updateCapInset();
        insetBottom_ = 0;
        updateCapInset();
        insetLeft_ = 0;
        updateCapInset();
        insetRight_ = 0;
        updateCapInset();
        // The updates above drop a picture that has lost its texture, so it is checked again.
        if (!scale9Image_)
            return;
    }
    const float factor = director_->getContentScaleFactor();
    Slices slices;
    slices.capInsets = inPixels(capInsetsInternal_, factor);
    slices.textureRect = inPixels(spriteRect_, factor);
    slices.original = originalSize_ * factor;
    const Size trimmed = slices.original - slices.textureRect.size;
    // The offset is measured between the centres of the trimmed and the original picture. With an
    // original width of 100, a trimmed one of 80 and an offset of 5, the border is 10 + 5 = 15 on
    // the left and 20 - 15 = 5 on the right.
    slices.left = offset_.x * factor + trimmed.width / 2;
    slices.right = trimmed.width - slices.left;
    slices.bottom = offset_.y * factor + trimmed.height / 2;
    slices.top = trimmed.height - slices.bottom;
    if (isPatch9_)
        slices.original = slices.original - Size(kPatch9Frame, kPatch9Frame);
    // Without insets the picture is cut into even thirds: a width of 90 gives a left cap, a centre
    // and a right cap of 30 each. The marker frame is taken off first, so that it does not count
    // towards the thirds.
    if (isZero(slices.capInsets)) {
        const float width = slices.original.width / 3;
        const float height = slices.original.height / 3;
        slices.capInsets = {width, height, width, height};
    }
    // The number of grid lines on each axis: 2 make a single quad, and 4 make nine.
    slices.count = renderingType_ == RenderingType::Simple ? 2 : 4;
    // The first two calls fill the coordinates that `calculateTriangles` reads, so it has to come
    // last.
    calculateUV(slices);
    calculateVertices(slices);
    calculateTriangles(slices);
    if (!sliceVertices_)
        return;
    const auto count = static_cast<std::size_t>(slices.count);
    scale9Image_->getPolygonInfo().setTriangles({sliceVertices_, count * count},
                                                {sliceIndices_, (count - 1) * (count - 1) * kIndicesPerQuad});
}

// Works in pixels. The trimmed border is taken off each cap because the texture does not hold it.
// Where the border is wider than the cap, the excess comes out of the centre: a left cap of 10
// with a border of 15 gives -5, so the centre loses 5 and the cap becomes 0.
void Scale9Sprite::calculateUV(Slices& slices) const {
    const Rect& insets = slices.capInsets;
    const Size& original = slices.original;
    float leftW = insets.origin.x - slices.left;
    float rightW = original.width - insets.origin.x - insets.size.width - slices.right;
    float topH = insets.origin.y - slices.top;
    float bottomH = original.height - insets.origin.y - insets.size.height - slices.bottom;
    float centreW = insets.size.width;
    float centreH = insets.size.height;
    centreW += std::min(leftW, 0.0f) + std::min(rightW, 0.0f);
    centreH += std::min(topH, 0.0f) + std::min(bottomH, 0.0f);
    leftW = std::max(leftW, 0.0f);
    // The vertical lines are counted from the bottom cap in a rotated frame and from the top cap
    // otherwise, so just that one needs the limit. The opposite edge comes from the full height.
    if (spriteFrameRotated_)
        bottomH = std::max(bottomH, 0.0f);
    else
        topH = std::max(topH, 0.0f);

    Rect rect = slices.textureRect;
    if (isPatch9_)
        rect = {rect.origin.x + kPatch9Start, rect.origin.y + kPatch9Start, rect.size.width - kPatch9Frame,
                rect.size.height - kPatch9Frame};
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    const float w = rect.size.width;
    const float h = rect.size.height;
    const Texture2D* texture = scale9Image_->getTexture();
    const auto width = static_cast<float>(texture->getPixelsWide());
    const auto height = static_cast<float>(texture->getPixelsHigh());
    std::array<float, 4> u, v;
    if (spriteFrameRotated_) {
        // A rotated frame lies on its side in the texture: u runs along the picture's height from
        // its bottom, and v along its width from the left. The rectangle's size is that of the
        // upright picture, hence `h` goes with u.
        u = {x / width, (x + bottomH) / width, (x + bottomH + centreH) / width, (x + h) / width};
        v = {y / height, (y + leftW) / height, (y + leftW + centreW) / height, (y + w) / height};
    } else {
        u = {x / width, (x + leftW) / width, (x + leftW + centreW) / width, (x + w) / width};
        // Starts with the picture's bottom, to match the rows of vertices, while v grows
        // downwards. Three pieces of 30 pixels that fill a texture 90 high give 1, 2/3, 1/3 and 0.
        v = {(y + h) / height, (y + topH + centreH) / height, (y + topH) / height, y / height};
    }
    // A single quad needs just the outer lines, and the insets have no effect on it.
    if (slices.count == 2) {
        slices.u = {u[0], u[3]};
        slices.v = {v[0], v[3]};
    } else {
        slices.u = u;
        slices.v = v;
    }
}

// Works in points, so the pixel values are divided by the content scale factor. Row 0 is the
// bottom one.
void Scale9Sprite::calculateVertices(Slices& slices) const {
    const float factor = director_->getContentScaleFactor();
    const Size& size = preferredSize_;
    const Rect& insets = slices.capInsets;
    const Size& original = slices.original;
    const float leftTrim = slices.left / factor;
    const float topTrim = slices.top / factor;
    const float rightTrim = slices.right / factor;
    const float bottomTrim = slices.bottom / factor;
    if (slices.count == 2) {
        // The trimmed border stretches along with the picture. At twice an original width of 100,
        // borders of 15 and 5 become 30 and 10, and the quad runs from 30 to 190.
        const float scaleX = size.width / (original.width / factor);
        const float scaleY = size.height / (original.height / factor);
        slices.x = {leftTrim * scaleX, size.width - rightTrim * scaleX};
        slices.y = {bottomTrim * scaleY, size.height - topTrim * scaleY};
        return;
    }

    const float leftCap = insets.origin.x / factor;
    const float rightCap = (original.width - insets.origin.x - insets.size.width) / factor;
    const float topCap = insets.origin.y / factor;
    const float bottomCap = (original.height - insets.origin.y - insets.size.height) / factor;
    // The caps keep their size and the centre takes the rest. An original width of 100 with caps
    // of 30, shown 200 wide, leaves 140 for the centre and scales it by 3.5; without a border the
    // lines are 0, 30, 170 and 200.
    float fillW = size.width - leftCap - rightCap;
    float fillH = size.height - topCap - bottomCap;
    const float hScale = fillW / (insets.size.width / factor);
    const float vScale = fillH / (insets.size.height / factor);
    float leftW = leftCap - leftTrim;
    float rightW = rightCap - rightTrim;
    float topH = topCap - topTrim;
    float bottomH = bottomCap - bottomTrim;
    float x0 = leftTrim;
    float y0 = bottomTrim;
    // The border reaches past the cap into the centre, which is stretched, so the excess is
    // stretched too. With a cap of 10, a border of 15 and a scale of 2, the centre loses 10 and
    // the mesh starts at 15 + 5 = 20, which is the cap plus twice the excess of 5.
    if (leftW < 0) {
        fillW += leftW * hScale;
        x0 -= leftW * (hScale - 1);
        leftW = 0;
    }
    // The top, like the right side, needs no shift of the start: the lines are added up from the
    // bottom left, so a shorter centre is enough.
    if (topH < 0) {
        fillH += topH * vScale;
        topH = 0;
    }
    if (rightW < 0) {
        fillW += rightW * hScale;
        rightW = 0;
    }
    if (bottomH < 0) {
        fillH += bottomH * vScale;
        y0 -= bottomH * (vScale - 1);
        bottomH = 0;
    }

    // A negative rest means that the node is narrower than both caps together. The centre then
    // collapses and the caps shrink in proportion: two caps of 30 in a width of 40 are scaled by
    // 2/3, and the lines are 0, 20, 20 and 40.
    if (fillW >= 0) {
        const float x1 = x0 + leftW;
        const float x2 = x1 + fillW;
        slices.x = {x0, x1, x2, x2 + rightW};
    } else {
        const float shrink = size.width / (leftW + rightW);
        const float x1 = x0 + leftW * shrink;
        slices.x = {x0, x1, x1, x1 + rightW * shrink};
    }
    if (fillH >= 0) {
        const float y1 = y0 + bottomH;
        const float y2 = y1 + fillH;
        slices.y = {y0, y1, y2, y2 + topH};
    } else {
        const float shrink = size.height / (topH + bottomH);
        const float y1 = y0 + bottomH * shrink;
        slices.y = {y0, y1, y1, y1 + topH * shrink};
    }
}

void Scale9Sprite::calculateTriangles(const Slices& slices) {
    // Frees the previous mesh and empties the picture's record before the pointers are
    // overwritten.
    cleanupSlicedSprites();
    const int n = slices.count;
    const int vertexCount = n * n;
    const int indexCount = (n - 1) * (n - 1) * kIndicesPerQuad;
    sliceVertices_ = new (std::nothrow) V3F_C4B_T2F[vertexCount]();
    sliceIndices_ = new (std::nothrow) std::uint16_t[indexCount];
    // The allocations report failure as null. Whichever one succeeded is freed, and the null
    // pointers tell `createSlicedSprites` to stop.
    if (!sliceVertices_ || !sliceIndices_) {
        cleanupSlicedSprites();
        return;
    }

    const std::uint8_t opacity = scale9Image_->getDisplayedOpacity();
    // Where opacity modifies the colour, the channels are multiplied by it here: 200 at an opacity
    // of 128 becomes 100.
    const float weight = scale9Image_->isOpacityModifyRGB() ? opacity / 255.0f : 1;
    const Color3B& colour = scale9Image_->getDisplayedColor();
    const auto weighted = [weight](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * weight); };
    const Color4B vertexColour{weighted(colour.r), weighted(colour.g), weighted(colour.b), opacity};
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // In a rotated frame u follows the rows and v the columns, so the two indices change
            // places.
            const Tex2F texCoords =
                spriteFrameRotated_ ? Tex2F{slices.u[row], slices.v[column]} : Tex2F{slices.u[column], slices.v[row]};
            sliceVertices_[row * n + column] = {{slices.x[column], slices.y[row], 0}, vertexColour, texCoords};
        }
    }

    if (n == 2) {
        std::copy(kQuadIndices.begin(), kQuadIndices.end(), sliceIndices_);
        return;
    }
    // Four vertices make a row, so the cell at row 1, column 2 starts at vertex 6 and gives the
    // triangles 10, 6, 11 and 7, 11, 6. This numbering holds for the grid of four lines, hence the
    // separate indices for the single quad above.
    std::uint16_t* next = sliceIndices_;
    for (int row = 0; row < n - 1; ++row)
        for (int column = 0; column < n - 1; ++column)
            for (const int corner : {4, 0, 5, 1, 5, 0})
                *next++ = static_cast<std::uint16_t>(4 * row + column + corner);
}

// Drawing

void Scale9Sprite::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    if (sliceSpriteDirty_) {
        createSlicedSprites();
        // Cleared after the rebuild, because the simple type passes through `updateWithSprite`,
        // which sets the flag again; clearing it first would rebuild the mesh on each visit.
        sliceSpriteDirty_ = false;
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

// A picture whose texture was taken away, or whose mesh failed to build and so left its record empty, queues nothing.
void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!scale9Image_ || !scale9Image_->getTexture())
        return;
    if (!isInView(renderer, transform, flags, insideBounds_))
        return;
    const PolygonInfo& mesh = scale9Image_->getPolygonInfo();
    if (mesh.getIndices().empty())
        return;
    trianglesCommand_.init(scale9Image_->getGlobalZOrder(), scale9Image_->getTexture()->getName(),
                           scale9Image_->getGLProgramState(), scale9Image_->getBlendFunc(), mesh.getTriangles(),
                           transform, flags);
    // The renderer is given the address of the command, which is why it is a member and not a
    // local.
    renderer->addCommand(&trianglesCommand_);
}

} // namespace rill::ui
