#include "engine/scene/ProgressTimer.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace rill {

namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 6.2831855f;
constexpr std::size_t kStripLength = 4;
/// The corners of the sprite in the order a sweep passes them from twelve o'clock, clockwise or counter-clockwise.
constexpr std::array kCornersClockwise{anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft};
constexpr std::array kCornersCounterClockwise{anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight,
                                              anchor::kTopRight};

/// Where the hand of a sweep meets the edge of the unit square, and how many corners lie before it.
struct SweepEnd {
    Vec2 point;
    std::size_t cornersPassed = 0;
};

/// The hand runs from `centre` through `top` turned by `angle` radians counter-clockwise. The top edge is split at
/// `top`, where the sweep starts and ends; of two edges that the hand meets equally far out, the earlier counts.
/// `split` is the share of the top edge from the first corner to `top`.
SweepEnd sweep(const std::array<Vec2, 4>& corners, Vec2 centre, float split, float alpha, float angle) {
    const Vec2 top{centre.x, 1};
    if (alpha == 0)
        return {top, 0};
    if (alpha == 1)
        return {top, corners.size()};
    const Vec2 arm = top - centre;
    const Vec2 hand = centre + Vec2(std::cos(angle) * arm.x - std::sin(angle) * arm.y,
                                    std::sin(angle) * arm.x + std::cos(angle) * arm.y);
    float nearest = std::numeric_limits<float>::max();
    std::size_t edge = 0;
    for (std::size_t i = 0; i <= corners.size(); ++i) {
        Vec2 from = corners[i % corners.size()];
        Vec2 to = corners[(i + corners.size() - 1) % corners.size()];
        if (i == 0)
            to = from + (to - from) * split;
        if (i == corners.size())
            from = from + (to - from) * split;
        float along = 0;
        float out = 0;
        if (!Vec2::isLineIntersect(from, to, centre, hand, &along, &out))
            continue;
        if ((i == 0 || i == corners.size()) && (along < 0 || along > 1))
            continue;
        if (out >= 0 && out < nearest) {
            nearest = out;
            edge = i;
        }
    }
    return {centre + (hand - centre) * nearest, edge};
}

} // namespace

ProgressTimer::ProgressTimer() {
    vertices_.reserve(2 * kStripLength);
    command_.func = [this] { onDraw(); };
}

ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint(anchor::kCenter);
    setSprite(sprite);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColor));
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    if (percentage == percentage_)
        return;
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
    updateProgress();
}

void ProgressTimer::setType(Type type) {
    if (std::exchange(type_, type) != type)
        vertices_.clear();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverseDirection_ = reverse;
    if (!vertices_.empty())
        updateProgress();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
    if (!vertices_.empty())
        updateProgress();
}

void ProgressTimer::setColor(const Color3B& color) {
    if (sprite_)
        sprite_->setColor(color);
    updateColor();
}

const Color3B& ProgressTimer::getColor() const {
    return sprite_ ? sprite_->getColor() : Node::getColor();
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
    if (sprite_)
        sprite_->setOpacity(opacity);
    updateColor();
}

std::uint8_t ProgressTimer::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : Node::getOpacity();
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (vertices_.empty())
        return;
    drawTransform_ = transform;
    command_.init(globalZOrder_, transform, flags);
    renderer->addCommand(&command_);
}

void ProgressTimer::updateColor() {
    for (V2F_C4B_T2F& vertex : vertices_)
        vertex.colors = sprite_->getQuad().tl.colors;
}

// Built whole each time, so that a midpoint changed since the last build never leaves the fan's centre behind.
void ProgressTimer::updateProgress() {
    vertices_.clear();
    if (!sprite_)
        return;
    if (type_ == Type::Radial)
        updateRadial(percentage_ / kFull);
    else
        updateBar(percentage_ / kFull);
    updateColor();
}

// A fan around the midpoint.
void ProgressTimer::updateRadial(float alpha) {
    const auto& corners = reverseDirection_ ? kCornersCounterClockwise : kCornersClockwise;
    // Counter-clockwise, the top edge is walked from its left end, so the split lies at the midpoint's own share.
    const float split = reverseDirection_ ? midpoint_.x : 1 - midpoint_.x;
    const SweepEnd end = sweep(corners, midpoint_, split, alpha, kFullTurn * (reverseDirection_ ? alpha : 1 - alpha));
    addVertex(midpoint_);
    addVertex({midpoint_.x, 1});
    for (const Vec2 corner : std::span(corners).first(end.cornersPassed))
        addVertex(corner);
    addVertex(end.point);
}

// One strip, or, reversed, one on either side of the bar. A bar that would stick out slides back inside.
void ProgressTimer::updateBar(float alpha) {
    const Vec2 half =
        Vec2((1 - barChangeRate_.x) + alpha * barChangeRate_.x, (1 - barChangeRate_.y) + alpha * barChangeRate_.y) *
        0.5f;
    Vec2 low = midpoint_ - half;
    Vec2 high = midpoint_ + half;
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
    const auto addUpright = [this](float x, float y0, float y1) {
        addVertex({x, y1});
        addVertex({x, y0});
    };
    if (reverseDirection_)
        addUpright(0, 0, 1);
    addUpright(low.x, low.y, high.y);
    addUpright(high.x, low.y, high.y);
    if (reverseDirection_)
        addUpright(1, 0, 1);
}

void ProgressTimer::addVertex(Vec2 alphaPoint) {
    vertices_.push_back({vertexFromAlphaPoint(alphaPoint), {}, textureCoordFromAlphaPoint(alphaPoint)});
}

namespace {

/// From `low` at 0 to `high` at 1.
float mix(float low, float high, float share) {
    return low * (1 - share) + high * share;
}

} // namespace

Vec2 ProgressTimer::vertexFromAlphaPoint(Vec2 point) const {
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {mix(quad.bl.vertices.x, quad.tr.vertices.x, point.x), mix(quad.bl.vertices.y, quad.tr.vertices.y, point.y)};
}

Tex2F ProgressTimer::textureCoordFromAlphaPoint(Vec2 point) const {
    if (sprite_->isTextureRectRotated())
        std::swap(point.x, point.y);
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {mix(quad.bl.texCoords.u, quad.tr.texCoords.u, point.x),
            mix(quad.bl.texCoords.v, quad.tr.texCoords.v, point.y)};
}

void ProgressTimer::onDraw() {
    if (vertices_.empty())
        return;
    glProgramState_->apply(drawTransform_);
    GL::blendFunc(sprite_->getBlendFunc());
    GL::bindTexture2D(sprite_->getTexture()->getName());

    Renderer& renderer = *director_->getRenderer();
    const std::span<const V2F_C4B_T2F> vertices = vertices_;
    if (type_ == Type::Radial) {
        renderer.drawVertices(DrawMode::TriangleFan, vertices);
        return;
    }
    for (std::size_t first = 0; first < vertices.size(); first += kStripLength)
        renderer.drawVertices(DrawMode::TriangleStrip, vertices.subspan(first, kStripLength));
}

} // namespace rill
