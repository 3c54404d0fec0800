#include "engine/scene/DrawNode.h"

#include "engine/director/Director.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

namespace rill {

namespace {

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 normalOf(Vec2 from, Vec2 to) {
    return perpendicular(to - from).getNormalized();
}

/// From a corner to where the lines at distance 1 from its two edges meet.
Vec2 mitre(Vec2 previous, Vec2 corner, Vec2 next) {
    const Vec2 before = normalOf(previous, corner);
    const Vec2 after = normalOf(corner, next);
    const float divisor = before.dot(after) + 1;
    // Edges that double back never meet.
    return divisor < kSmall ? after : (before + after) / divisor;
}

GLProgram& builtinProgram(std::string_view key) {
    return *GLProgramCache::getInstance()->getGLProgram(key);
}

} // namespace

void DrawNode::Shapes::add(std::initializer_list<Corner> corners, const Color4F& color) {
    for (const auto& [position, distance] : corners)
        vertices.push_back({position, Color4B(color), {distance.x, distance.y}});
    dirty = true;
}

DrawNode::DrawNode(int lineWidth) : lineWidth_(lineWidth), defaultLineWidth_(lineWidth) {
    triangles_.command.func = [this] { onDraw(drawTransform_); };
    points_.command.func = [this] { onDrawGLPoint(drawTransform_); };
    lines_.command.func = [this] { onDrawGLLine(drawTransform_); };
}

DrawNode::~DrawNode() = default;

bool DrawNode::init() {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionLengthTextureColor));
    return true;
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    const auto at = [&](Vec2 distance) { return Corner{centre + distance * radius, distance}; };
    triangles_.add({at({-1, -1}), at({-1, 1}), at({1, 1}), at({-1, -1}), at({1, 1}), at({1, -1})}, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 side = normalOf(from, to);
    const Vec2 back = perpendicular(side);
    const auto at = [radius](Vec2 end, Vec2 distance) { return Corner{end + distance * radius, distance}; };
    // The cap beyond `to`, the body and the cap beyond `from`, each between two of these cross-sections.
    const std::array<std::pair<Vec2, Vec2>, 4> sections{{{to, -back}, {to, {}}, {from, {}}, {from, back}}};
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const auto [end0, along0] = sections[i - 1];
        const auto [end1, along1] = sections[i];
        triangles_.add({at(end0, along0 - side), at(end0, along0 + side), at(end1, along1 - side),
                        at(end1, along1 + side), at(end0, along0 + side), at(end1, along1 - side)},
                       color);
    }
}

void DrawNode::drawPolygon(std::span<const Vec2> points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (points.size() < 3)
        return;
    for (std::size_t i = 2; i < points.size(); ++i)
        triangles_.add({{points[0], {}}, {points[i - 1], {}}, {points[i], {}}}, fillColor);
    if (borderWidth > 0 && borderColor.a > 0)
        drawBorder(points, borderWidth, borderColor);
}

void DrawNode::drawPoint(const Vec2& centre, float size, const Color4F& color) {
    points_.add({{centre, {size, 0}}}, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    lines_.add({{origin, {}}, {destination, {}}}, color);
}

void DrawNode::clear() {
    for (Shapes* shapes : {&triangles_, &points_, &lines_}) {
        shapes->vertices.clear();
        shapes->dirty = true;
    }
    lineWidth_ = defaultLineWidth_;
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    drawTransform_ = transform;
    for (Shapes* shapes : {&triangles_, &points_, &lines_}) {
        if (shapes->vertices.empty())
            continue;
        shapes->command.init(globalZOrder_, transform, flags);
        renderer->addCommand(&shapes->command);
    }
}

void DrawNode::drawBorder(std::span<const Vec2> points, float width, const Color4F& color) {
    const auto point = [points](std::size_t index) { return points[index % points.size()]; };
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const Vec2 start = point(i);
        const Vec2 end = point(i + 1);
        const Vec2 startReach = mitre(point(i - 1), start, end) * width;
        const Vec2 endReach = mitre(start, end, point(i + 2)) * width;
        const Vec2 normal = normalOf(start, end);
        const Corner startRight{start - startReach, -normal};
        const Corner endLeft{end + endReach, normal};
        triangles_.add(
            {startRight, {end - endReach, -normal}, endLeft, startRight, {start + startReach, normal}, endLeft}, color);
    }
}

void DrawNode::onDraw(const Mat4& transform) {
    drawShapes(triangles_, *getGLProgram(), transform);
}

void DrawNode::onDrawGLLine(const Mat4& transform) {
    glLineWidth(static_cast<float>(std::max(lineWidth_, 1))); // GL refuses a width of 0 or less.
    drawShapes(lines_, builtinProgram(shader::kPositionLengthTextureColor), transform);
}

void DrawNode::onDrawGLPoint(const Mat4& transform) {
    drawShapes(points_, builtinProgram(shader::kPositionColorTexAsPointsize), transform);
}

void DrawNode::drawShapes(Shapes& shapes, GLProgram& program, const Mat4& transform) {
    program.use();
    program.setUniformsForBuiltins(transform);
    GL::blendFunc(blendFunc_);
    if (!shapes.buffer)
        shapes.buffer = std::make_unique<GeometryBuffer>(VertexLayout::of<V2F_C4B_T2F>());
    if (std::exchange(shapes.dirty, false))
        shapes.buffer->setVertices(std::as_bytes(std::span(shapes.vertices)));
    shapes.buffer->drawArrays(shapes.mode, shapes.vertices.size());
    director_->getRenderer()->countDrawCall(shapes.vertices.size());
}

} // namespace rill
