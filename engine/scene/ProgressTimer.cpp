#include "engine/scene/ProgressTimer.h"

#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace rill {

namespace {

constexpr float kFull = 100;
constexpr std::size_t kStripLength = 4;
constexpr std::array kCornersClockwise{anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft};

/// Where the hand of a clockwise sweep meets the edge of the unit square.
struct SweepEnd {
    Vec2 point;
    std::size_t cornersPassed = 0;
};

/// How many steps it takes from `start` to leave the range 0 to 1.
float stepsToEdge(float start, float step) {
    if (step == 0)
        return std::numeric_limits<float>::infinity();
    return ((step > 0 ? 1 : 0) - start) / step;
}

SweepEnd sweep(Vec2 centre, float share) {
    if (share <= 0 || share >= 1)
        return {{centre.x, 1}, share <= 0 ? 0 : kCornersClockwise.size()};
    const float angle = 2 * kPi * share;
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    const float toSide = stepsToEdge(centre.x, hand.x);
    const float toTopOrBottom = stepsToEdge(centre.y, hand.y);
    const bool firstHalf = share < 0.5f;
    // A hand that meets a corner ends on the edge that comes first clockwise, so the corner is not added twice.
    const bool sideComesFirst = (hand.x > 0) != (hand.y > 0);
    if (toSide < toTopOrBottom || (toSide == toTopOrBottom && sideComesFirst))
        return {centre + hand * toSide, firstHalf ? 1U : 3U};
    return {centre + hand * toTopOrBottom, hand.y < 0 ? 2U : firstHalf ? 0U : 4U};
}

/// One axis of a bar: centred on `midpoint`, and slid back inside where it would stick out.
std::pair<float, float> barExtent(float midpoint, float changeRate, float share) {
    const float length = (1 - changeRate) + share * changeRate;
    const float start = std::min(std::max(midpoint - length / 2, 0.0f), 1 - length);
    return {start, start + length};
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

// A fan around the midpoint. The counter-clockwise sweep is the clockwise one in a mirror.
void ProgressTimer::updateRadial(float share) {
    const auto mirrored = [this](Vec2 point) { return reverseDirection_ ? Vec2(1 - point.x, point.y) : point; };
    const SweepEnd end = sweep(mirrored(midpoint_), share);
    addVertex(midpoint_);
    addVertex({midpoint_.x, 1});
    for (const Vec2 corner : std::span(kCornersClockwise).first(end.cornersPassed))
        addVertex(mirrored(corner));
    addVertex(mirrored(end.point));
}

// One strip, or, reversed, one on either side of the bar.
void ProgressTimer::updateBar(float share) {
    const auto [left, right] = barExtent(midpoint_.x, barChangeRate_.x, share);
    const auto [bottom, top] = barExtent(midpoint_.y, barChangeRate_.y, share);
    const auto addUpright = [this](float x, float y0, float y1) {
        addVertex({x, y1});
        addVertex({x, y0});
    };
    if (reverseDirection_)
        addUpright(0, 0, 1);
    addUpright(left, bottom, top);
    addUpright(right, bottom, top);
    if (reverseDirection_)
        addUpright(1, 0, 1);
}

void ProgressTimer::addVertex(Vec2 alphaPoint) {
    vertices_.push_back({vertexFromAlphaPoint(alphaPoint), {}, textureCoordFromAlphaPoint(alphaPoint)});
}

Vec2 ProgressTimer::vertexFromAlphaPoint(Vec2 point) const {
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {std::lerp(quad.bl.vertices.x, quad.tr.vertices.x, point.x),
            std::lerp(quad.bl.vertices.y, quad.tr.vertices.y, point.y)};
}

Tex2F ProgressTimer::textureCoordFromAlphaPoint(Vec2 point) const {
    if (sprite_->isTextureRectRotated())
        std::swap(point.x, point.y);
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    return {std::lerp(quad.bl.texCoords.u, quad.tr.texCoords.u, point.x),
            std::lerp(quad.bl.texCoords.v, quad.tr.texCoords.v, point.y)};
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
