/*
 * Shows part of a sprite according to a percentage, as a radial sector or as a bar. A changed
 * percentage makes updateRadial or updateBar compute points in a unit square laid over the sprite,
 * and setVertex maps each through the sprite's quad to a position and a texture coordinate. draw
 * only queues a command; onDraw later issues the GL calls. The vertex array's presence and length
 * tell what shape it holds, so a change of type, direction or sprite has to free it.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace rill {

namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 6.2831855f;
constexpr int kBarVertices = 4;
constexpr int kReversedBarVertices = 8;
/// The four corners, two bits each: (x, y) of corner i are bits 2i + 1 and 2i, or read from the top end, reversed.
constexpr unsigned kCornerBits = 0x4B;

/// From `low` at 0 to `high` at 1.
float mix(float low, float high, float share) {
    return low * (1 - share) + high * share;
}

} // namespace

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

// Ends without vertices, because setSprite rebuilds only a shape that already exists. The first
// one comes when setPercentage is given a value other than 0.
bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setPercentage(0);
    freeVertexData();
    setAnchorPoint(anchor::kCenter);
    type_ = Type::Radial;
    reverseDirection_ = false;
    setMidpoint(anchor::kCenter);
    setBarChangeRate({1, 1});
    setSprite(sprite);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColor));
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    if (percentage == percentage_)
        return;
    // NaN fails the comparison and becomes 0 like the negatives; 150 becomes 100.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
    updateProgress();
}

void ProgressTimer::setType(Type type) {
    if (type == type_)
        return;
    // updateBar reuses any array it finds and writes at least four vertices, so a radial fan of
    // three must not be left to it. The new type gets its vertices at the next change of
    // percentage.
    freeVertexData();
    type_ = type;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // In the unit square (0, 0) is the sprite's bottom left corner and (1, 1) its top right.
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

// A reversed bar has more vertices than a plain one, so the shape is made afresh.
void ProgressTimer::setReverseDirection(bool reverse) {
    if (reverse == reverseDirection_)
        return;
    reverseDirection_ = reverse;
    if (vertexData_) {
        freeVertexData();
        updateProgress();
    }
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
    // The vertices were mapped through the former sprite's quad. With a null sprite they are freed
    // and not made again, so vertices never exist without a sprite.
    if (vertexData_) {
        freeVertexData();
        updateProgress();
    }
}

void ProgressTimer::freeVertexData() {
    vertexData_.reset();
    vertexDataCount_ = 0;
}

std::uint8_t ProgressTimer::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : Node::getOpacity();
}

// The sprite holds the opacity and colour; updateColor then copies the result from its quad into
// the vertices.
void ProgressTimer::setOpacity(std::uint8_t opacity) {
    if (sprite_)
        sprite_->setOpacity(opacity);
    updateColor();
}

const Color3B& ProgressTimer::getColor() const {
    return sprite_ ? sprite_->getColor() : Node::getColor();
}

void ProgressTimer::setColor(const Color3B& color) {
    if (sprite_)
        sprite_->setColor(color);
    updateColor();
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!vertexData_ || !sprite_)
        return;
    command_.init(globalZOrder_, transform, flags);
    // The command runs after this call has returned, when the transform passed in may be gone, so
    // it is kept in the node. The function captures this, so the node must still exist by then.
    drawTransform_ = transform;
    drawFlags_ = flags;
    command_.func = [this] { onDraw(drawTransform_, drawFlags_); };
    renderer->addCommand(&command_);
}

void ProgressTimer::updateColor() {
    if (!sprite_ || !vertexData_)
        return;
    const Color4B color = sprite_->getQuad().tl.colors;
    for (int i = 0; i < vertexDataCount_; ++i)
        vertexData_[i].colors = color;
}

void ProgressTimer::updateProgress() {
    if (type_ == Type::Radial)
        updateRadial();
    else if (type_ == Type::Bar)
        updateBar();
}

// The corners run clockwise from the top right: index 0 reads bits 1 and 0 for (1, 1), then come
// (1, 0), (0, 0) and (0, 1). Reversed, they run counter-clockwise from the top left, starting with
// bits 7 and 6 for (0, 1).
Vec2 ProgressTimer::boundaryTexCoord(int index) const {
    if (index < 0 || index > 3)
        return Vec2::ZERO;
    const int xBit = reverseDirection_ ? 7 - 2 * index : 2 * index + 1;
    const int yBit = reverseDirection_ ? 6 - 2 * index : 2 * index;
    return {static_cast<float>((kCornerBits >> xBit) & 1), static_cast<float>((kCornerBits >> yBit) & 1)};
}

// A fan around the midpoint, from twelve o'clock past the corners that the sector holds to where its hand meets the
// edge. While the hand stays on one edge, only that last point moves.
void ProgressTimer::updateRadial() {
    if (!sprite_)
        return;
    const float alpha = percentage_ / kFull;
    // The rotation below is counter-clockwise, so the plain direction uses what is left of the
    // turn. At 25 percent that is three quarters counter-clockwise, which points the hand to three
    // o'clock.
    const float angle = kFullTurn * (reverseDirection_ ? alpha : 1 - alpha);
    const Vec2 top{midpoint_.x, 1};
    const Vec2 arm = top - midpoint_;
    const Vec2 hand = midpoint_ + Vec2(std::cos(angle) * arm.x - std::sin(angle) * arm.y,
                                       std::sin(angle) * arm.x + std::cos(angle) * arm.y);

    Vec2 hit = top;
    int index = 0;
    // The index is the number of corners inside the sector. A full turn holds all four and ends at
    // the top again; at 0 the fan has three points and no area.
    if (alpha == 1) {
        index = 4;
    } else if (alpha != 0) {
        // The top edge is split where the sweep starts and ends; of two edges that the hand meets equally far out, the
        // earlier counts.
        float bestT = std::numeric_limits<float>::max();
        // Edge i joins corner i to the one before it, so a hit on it means that i corners have
        // been passed. Unreversed with a midpoint x of 0.25, edge 0 is the top from 1 to 0.25 and
        // edge 4 the rest of it.
        for (int i = 0; i <= 4; ++i) {
            Vec2 a = boundaryTexCoord(i % 4);
            Vec2 b = boundaryTexCoord((i + 3) % 4);
            if (i == 0)
                b = a + (b - a) * (1 - midpoint_.x);
            if (i == 4)
                a = a + (b - a) * (1 - midpoint_.x);
            float s = 0;
            float t = 0;
            if (!Vec2::isLineIntersect(a, b, midpoint_, hand, &s, &t))
                continue;
            // Both parts of the top edge lie on one line and give the same t, so only s can tell
            // which was met. The other edges need no such check, since the nearest line ahead of
            // the hand is the one it meets first.
            if ((i == 0 || i == 4) && (s < 0 || s > 1))
                continue;
            // A negative t lies behind the midpoint.
            if (t >= 0 && t < bestT) {
                bestT = t;
                index = i;
            }
        }
        hit = midpoint_ + (hand - midpoint_) * bestT;
    }

    // Midpoint, top, the corners passed and the hit. A centred midpoint at 25 percent has index 1,
    // so four vertices: the centre, (0.5, 1), (1, 1) and (1, 0.5).
    const int count = index + 3;
    const bool sameShape = count == vertexDataCount_;
    if (!sameShape) {
        vertexData_.reset(new (std::nothrow) V2F_C4B_T2F[static_cast<std::size_t>(count)]);
        vertexDataCount_ = vertexData_ ? count : 0;
        if (!vertexData_)
            return;
    }
    updateColor();
    if (!sameShape) {
        setVertex(0, midpoint_);
        setVertex(1, top);
        for (int i = 0; i < index; ++i)
            setVertex(i + 2, boundaryTexCoord(i));
    }
    setVertex(count - 1, hit);
}

// One strip, or, reversed, one on either side of the bar. A bar that would stick out slides back inside.
void ProgressTimer::updateBar() {
    if (!sprite_)
        return;
    const float alpha = percentage_ / kFull;
    // Half the bar's extent on each axis. A rate of 1 lets the axis follow the percentage and 0
    // keeps it full: at 25 percent with a rate of (1, 0) this is (0.125, 0.5).
    const Vec2 half =
        Vec2((1 - barChangeRate_.x) + alpha * barChangeRate_.x, (1 - barChangeRate_.y) + alpha * barChangeRate_.y) *
        0.5f;
    Vec2 low = midpoint_ - half;
    Vec2 high = midpoint_ + half;
    // Sliding keeps the bar's width. With a midpoint x of 0 and a half width of 0.125 it would
    // span -0.125 to 0.125, and becomes 0 to 0.25, so it grows from the left edge.
    for (auto axis : {&Vec2::x, &Vec2::y}) {
        if (low.*axis < 0) {
            high.*axis += -(low.*axis);
            low.*axis = 0;
        }
        if (high.*axis > 1) {
            low.*axis -= high.*axis - 1;
            high.*axis = 1;
        }
    }
    int first = 0;
    if (!reverseDirection_) {
        if (!vertexData_) {
            vertexData_.reset(new (std::nothrow) V2F_C4B_T2F[kBarVertices]);
            vertexDataCount_ = vertexData_ ? kBarVertices : 0;
        }
    } else {
        if (!vertexData_) {
            vertexData_.reset(new (std::nothrow) V2F_C4B_T2F[kReversedBarVertices]);
            vertexDataCount_ = vertexData_ ? kReversedBarVertices : 0;
            // The sprite's outer corners do not depend on the percentage, so they are written
            // once. The bar's own corners go between them, at 2 to 5.
            if (vertexData_) {
                setVertex(0, {0, 1});
                setVertex(1, {0, 0});
                setVertex(6, {1, 1});
                setVertex(7, {1, 0});
            }
        }
        first = 2;
    }
    if (!vertexData_)
        return;
    setVertex(first, {low.x, high.y});
    setVertex(first + 1, {low.x, low.y});
    setVertex(first + 2, {high.x, high.y});
    setVertex(first + 3, {high.x, low.y});
    updateColor();
}

void ProgressTimer::setVertex(int index, Vec2 alpha) {
    vertexData_[index].vertices = vertexFromAlphaPoint(alpha);
    vertexData_[index].texCoords = textureCoordFromAlphaPoint(alpha);
}

// Mixes between the bottom left and top right corners alone, which presumes an upright quad: from
// x 10 to 50, a share of 0.25 gives 20.
Vec2 ProgressTimer::vertexFromAlphaPoint(Vec2 alpha) const {
    if (!sprite_)
        return Vec2::ZERO;
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {mix(quad.bl.vertices.x, quad.tr.vertices.x, alpha.x), mix(quad.bl.vertices.y, quad.tr.vertices.y, alpha.y)};
}

Tex2F ProgressTimer::textureCoordFromAlphaPoint(Vec2 alpha) const {
    if (!sprite_)
        return {0, 0};
    // In a rotated texture rectangle u runs along the sprite's height and v along its width, so
    // the shares change places.
    if (sprite_->isTextureRectRotated())
        std::swap(alpha.x, alpha.y);
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {mix(quad.bl.texCoords.u, quad.tr.texCoords.u, alpha.x),
            mix(quad.bl.texCoords.v, quad.tr.texCoords.v, alpha.y)};
}

void ProgressTimer::onDraw(const Mat4& transform, std::uint32_t /*flags*/) {
    // The shape may have been freed between draw and now.
    if (!vertexData_)
        return;
    glProgramState_->apply(transform);
    GL::blendFunc(sprite_->getBlendFunc());
    GL::enableVertexAttribs(GL::kAttribPosColorTex);
    GL::bindTexture2D(sprite_->getTexture()->getName());

    // The attribute pointers are addresses in the node's own memory, which GL reads as such only
    // while no array buffer is bound.
    const auto* first = reinterpret_cast<const std::byte*>(vertexData_.get());
    constexpr auto kStride = static_cast<GLsizei>(sizeof(V2F_C4B_T2F));
    glVertexAttribPointer(GLProgram::kPositionLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          first + offsetof(V2F_C4B_T2F, vertices));
    glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          first + offsetof(V2F_C4B_T2F, texCoords));
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          first + offsetof(V2F_C4B_T2F, colors));

    Renderer& renderer = *director_->getRenderer();
    const auto drawArrays = [&renderer](GLenum mode, int from, int count) {
        glDrawArrays(mode, from, count);
        renderer.countDrawCall(static_cast<std::size_t>(count));
    };
    if (type_ == Type::Radial) {
        drawArrays(GL_TRIANGLE_FAN, 0, vertexDataCount_);
    } else if (type_ == Type::Bar && !reverseDirection_) {
        drawArrays(GL_TRIANGLE_STRIP, 0, vertexDataCount_);
    } else if (type_ == Type::Bar) {
        // Two strips of four, left and right of the bar. A single strip of eight would also fill
        // the gap between them.
        drawArrays(GL_TRIANGLE_STRIP, 0, vertexDataCount_ / 2);
        drawArrays(GL_TRIANGLE_STRIP, 4, vertexDataCount_ / 2);
    }
}

} // namespace rill
