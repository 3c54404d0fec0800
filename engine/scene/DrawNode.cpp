/*
 * Collects dots, segments, polygons, lines and points as vertices and draws them in up to three GL
 * calls. The draw methods append to one of three arrays, for triangles, lines and points, and mark
 * it dirty. `draw` queues a command for each array that isn't empty; when the renderer runs it,
 * `drawBuffer` uploads the array if it is dirty and draws it. Shapes stay from frame to frame
 * until `clear`. `init` must come first, as it makes the GL buffers and therefore needs a GL
 * context.
 */
#include "engine/scene/DrawNode.h"

#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rill {

namespace {

constexpr int kTriangleCapacity = 512;
constexpr int kPointCapacity = 64;
constexpr int kLineCapacity = 256;
constexpr GLsizei kStride = sizeof(V2F_C4B_T2F);

// A quarter turn anticlockwise that keeps the length: (1, 0) becomes (0, 1).
Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The three attributes, read from the array buffer that is bound.
void pointAttributes() {
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, vertices)));
    // The colour bytes are normalised, so that 255 reaches the program as 1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, colors)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, texCoords)));
}

/// Where the lines at distance 1 from a corner's two edges meet, seen from the corner; `before` and `after` are the
/// edges' unit normals.
Vec2 mitre(Vec2 before, Vec2 after) {
    // For a right angle with normals (1, 0) and (0, 1) the divisor is 1 and the result (1, 1). On
    // a straight run the normals are equal, the divisor is 2, and the result is the normal itself.
    const double divisor = static_cast<double>(before.dot(after)) + 1;
    // Edges that double back never meet: the reach of the second edge stands in for a point at infinity.
    if (divisor < kSmall)
        return after;
    return (before + after) * static_cast<float>(1 / divisor);
}

/// Grows `capacity` by itself or by what is needed, whichever is more, where there is not room enough, and moves the
/// vertices into an array of that size.
void grow(int& capacity, int count, int needed, std::unique_ptr<V2F_C4B_T2F[]>& vertices) {
    if (capacity >= count + needed)
        return;
    // Doubling keeps repeated appends cheap. With a capacity of 512, 510 vertices held and 6
    // needed, 516 is too many and the capacity becomes 1024; from 0 it becomes just what is
    // needed. The array moves, so a pointer taken before this call must not be used after it.
    capacity += std::max(capacity, needed);
    auto grown = std::make_unique<V2F_C4B_T2F[]>(static_cast<std::size_t>(capacity));
    std::copy_n(vertices.get(), count, grown.get());
    vertices = std::move(grown);
}

/// Appends one vertex; the room has been made.
void put(V2F_C4B_T2F* vertices, int& count, const Vec2& position, const Color4B& color, const Vec2& texCoord) {
    vertices[static_cast<std::size_t>(count++)] = {position, color, {texCoord.x, texCoord.y}};
}

} // namespace

void DrawNode::ensureCapacity(int needed) {
    grow(trianglesCapacity_, trianglesCount_, needed, triangles_);
}

void DrawNode::ensureCapacityGLPoint(int needed) {
    grow(pointsCapacity_, pointsCount_, needed, points_);
}

void DrawNode::ensureCapacityGLLine(int needed) {
    grow(linesCapacity_, linesCount_, needed, lines_);
}

DrawNode::DrawNode(int lineWidth) : lineWidth_(lineWidth), defaultLineWidth_(lineWidth) {}

DrawNode::~DrawNode() {
    // A name is 0 where `init` has not run, and there is nothing to delete.
    for (GLName* vbo : {&vboTriangles_, &vboLines_, &vboPoints_})
        if (*vbo != 0)
            glDeleteBuffers(1, vbo);
    if (Configuration::getInstance()->supportsShareableVAO()) {
        // GL falls back to vertex array 0 by itself when the bound one is deleted. Binding 0
        // through `GL::` first keeps that change from going unseen there.
        GL::bindVAO(0);
        for (GLName* vao : {&vaoTriangles_, &vaoLines_, &vaoPoints_})
            if (*vao != 0)
                glDeleteVertexArrays(1, vao);
    }
}

bool DrawNode::init() {
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionLengthTextureColor));

    // The arrays must exist before the table below is filled, because it copies their pointers and
    // capacities.
    ensureCapacity(kTriangleCapacity);
    ensureCapacityGLPoint(kPointCapacity);
    ensureCapacityGLLine(kLineCapacity);

    const bool withVaos = Configuration::getInstance()->supportsShareableVAO();
    const struct {
        GLName& vao;
        GLName& vbo;
        int capacity;
        const V2F_C4B_T2F* vertices;
    } kinds[] = {
        {vaoTriangles_, vboTriangles_, trianglesCapacity_, triangles_.get()},
        {vaoLines_, vboLines_, linesCapacity_, lines_.get()},
        {vaoPoints_, vboPoints_, pointsCapacity_, points_.get()},
    };
    // `vao` and `vbo` are references to the members, so the names that GL generates land in them.
    for (const auto& [vao, vbo, capacity, vertices] : kinds) {
        if (withVaos) {
            glGenVertexArrays(1, &vao);
            GL::bindVAO(vao);
        }
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStride) * capacity, vertices, GL_STREAM_DRAW);
        if (withVaos) {
            for (GLuint attribute : {0u, 1u, 2u})
                glEnableVertexAttribArray(attribute);
            // A vertex array remembers the enabled attributes and, for each, the buffer bound at
            // this moment. That is why the buffer is bound first, and why drawing later needs only
            // the vertex array.
            pointAttributes();
            GL::bindVAO(0);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    trianglesDirty_ = pointsDirty_ = linesDirty_ = true;
    return true;
}

// Two triangles form a square of side 2 * `radius`. The texture coordinates run from -1 to 1 with
// 0 at the centre, so their length is the distance from the centre in radii. For centre (10, 20)
// and radius 5, the first corner is at (5, 15) with coordinates (-1, -1).
void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    constexpr int kVertices = 6;
    ensureCapacity(kVertices);
    const Color4B bytes(color);
    const auto corner = [&](float x, float y) {
        put(triangles_.get(), trianglesCount_, centre + Vec2(x, y) * radius, bytes, {x, y});
    };
    corner(-1, -1);
    corner(-1, 1);
    corner(1, 1);
    corner(-1, -1);
    corner(1, 1);
    corner(1, -1);
    trianglesDirty_ = true;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    constexpr int kVertices = 18;
    ensureCapacity(kVertices);
    const Vec2 a = from;
    const Vec2 b = to;
    // `n` points across the segment and `t` from `to` back towards `from`. For (0, 0) to (10, 0)
    // with radius 1, `n` is (0, 1) and `t` is (-1, 0). Then `q0` and `q1` are (11, -1) and (11,
    // 1), `q2` to `q5` are the body's corners at x = 10 and x = 0, and `q6` and `q7` are (-1, -1)
    // and (-1, 1).
    const Vec2 n = perpendicular(b - a).getNormalized();
    const Vec2 t = perpendicular(n);
    const Vec2 nw = n * radius;
    const Vec2 tw = t * radius;
    const Vec2 q0 = b - (nw + tw);
    const Vec2 q1 = b + (nw - tw);
    const Vec2 q2 = b - nw;
    const Vec2 q3 = b + nw;
    const Vec2 q4 = a - nw;
    const Vec2 q5 = a + nw;
    const Vec2 q6 = a - (nw - tw);
    const Vec2 q7 = a + (nw + tw);

    const Color4B bytes(color);
    // Each vertex pairs a position with its offset from the centre line in radii. That is one unit
    // long along the sides of the body and longer at the outer corners of the caps, which lets a
    // program round off the ends.
    const auto triangle = [&](std::pair<Vec2, Vec2> first, std::pair<Vec2, Vec2> second, std::pair<Vec2, Vec2> third) {
        for (const auto& [position, texCoord] : {first, second, third})
            put(triangles_.get(), trianglesCount_, position, bytes, texCoord);
    };
    // The cap beyond `to`, the body, and the cap beyond `from`.
    triangle({q0, -(n + t)}, {q1, n - t}, {q2, -n});
    triangle({q3, n}, {q1, n - t}, {q2, -n});
    triangle({q3, n}, {q4, -n}, {q2, -n});
    triangle({q3, n}, {q4, -n}, {q5, n});
    triangle({q6, t - n}, {q4, -n}, {q5, n});
    triangle({q6, t - n}, {q7, n + t}, {q5, n});
    trianglesDirty_ = true;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // Fewer than three points make no shape.
    if (!points || count < 3)
        return;
    const bool outline = borderWidth > 0 && borderColor.a > 0;
    // The fill takes `count` - 2 triangles and the border two for each edge. Four points with an
    // outline make 2 + 8 = 10 triangles, or 30 vertices, which is 3 * (3 * 4 - 2).
    const int total = outline ? 3 * (3 * count - 2) : 3 * (count - 2);
    ensureCapacity(total);

    const Color4B fill(fillColor);
    // A fan around `points[0]`, which fits a convex outline.
    for (int i = 0; i < count - 2; ++i)
        for (const Vec2& corner : {points[0], points[i + 1], points[i + 2]})
            put(triangles_.get(), trianglesCount_, corner, fill, {});

    if (outline) {
        struct Extrusion {
            Vec2 offset;
            Vec2 normal;
        };
        // For each point, `offset` leads to the mitred corner of the border, and `normal` belongs
        // to the edge that leaves the point.
        std::vector<Extrusion> extrusions(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Adding `count` keeps the index from going negative: of four points, the one before 0
            // is 3.
            const Vec2 previous = points[(i - 1 + count) % count];
            const Vec2 next = points[(i + 1) % count];
            const Vec2 k1 = perpendicular(points[i] - previous).getNormalized();
            const Vec2 k2 = perpendicular(next - points[i]).getNormalized();
            extrusions[static_cast<std::size_t>(i)] = {mitre(k1, k2), k2};
        }
        const Color4B border(borderColor);
        // One quad for each edge, the last leading back to point 0. Neighbouring quads share the
        // offsets of their common point, so they meet without a gap. The border reaches
        // `borderWidth` to both sides of the edge: at the corner (0, 0) of an anticlockwise
        // square, with offset (1, 1) and width 0.5, it runs from (-0.5, -0.5) to (0.5, 0.5).
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const Extrusion& here = extrusions[static_cast<std::size_t>(i)];
            const Extrusion& there = extrusions[static_cast<std::size_t>(j)];
            const Vec2 minusI = points[i] - here.offset * borderWidth;
            const Vec2 minusJ = points[j] - there.offset * borderWidth;
            const Vec2 plusI = points[i] + here.offset * borderWidth;
            const Vec2 plusJ = points[j] + there.offset * borderWidth;
            // Taken after `ensureCapacity`, which may have replaced the array.
            V2F_C4B_T2F* vertices = triangles_.get();
            put(vertices, trianglesCount_, minusI, border, -here.normal);
            put(vertices, trianglesCount_, minusJ, border, -here.normal);
            put(vertices, trianglesCount_, plusJ, border, here.normal);
            put(vertices, trianglesCount_, minusI, border, -here.normal);
            put(vertices, trianglesCount_, plusI, border, here.normal);
            put(vertices, trianglesCount_, plusJ, border, here.normal);
        }
    }
    trianglesDirty_ = true;
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    ensureCapacityGLLine(2);
    const Color4B bytes(color);
    put(lines_.get(), linesCount_, origin, bytes, {});
    put(lines_.get(), linesCount_, destination, bytes, {});
    linesDirty_ = true;
}

void DrawNode::drawPoint(const Vec2& centre, float size, const Color4F& color) {
    ensureCapacityGLPoint(1);
    put(points_.get(), pointsCount_, centre, Color4B(color),
        {size, 0}); // The program takes the point's size from its texture coordinate.
    pointsDirty_ = true;
}

void DrawNode::clear() {
    // Only the counts go back to 0. The arrays keep their size, so redrawing a similar shape each
    // frame allocates nothing here.
    trianglesCount_ = pointsCount_ = linesCount_ = 0;
    trianglesDirty_ = pointsDirty_ = linesDirty_ = true;
    lineWidth_ = defaultLineWidth_;
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    // Kept in members because the commands run later, when the arguments are gone.
    drawTransform_ = transform;
    drawFlags_ = flags;
    const struct {
        int count;
        CustomCommand& command;
        void (DrawNode::*onDraw)(const Mat4&, std::uint32_t);
    } kinds[] = {
        {trianglesCount_, triangleCommand_, &DrawNode::onDraw},
        {pointsCount_, pointCommand_, &DrawNode::onDrawGLPoint},
        {linesCount_, lineCommand_, &DrawNode::onDrawGLLine},
    };
    // Triangles are queued first, then points, then lines, whatever the order in which the shapes
    // were added.
    for (const auto& [count, command, onDraw] : kinds) {
        if (count == 0)
            continue;
        command.init(globalZOrder_, transform, flags);
        // The counts and arrays are read when the command runs, so a shape added after this call
        // but before then is drawn too.
        command.func = [this, onDraw] { (this->*onDraw)(drawTransform_, drawFlags_); };
        renderer->addCommand(&command);
    }
}

// Triangles use the node's own program. Lines and points fetch theirs from the cache, so changing
// the node's program leaves them as they are.
void DrawNode::onDraw(const Mat4& transform, std::uint32_t /*flags*/) {
    drawBuffer(vaoTriangles_, vboTriangles_, trianglesCapacity_, trianglesCount_, triangles_.get(), trianglesDirty_,
               *getGLProgram(), transform, DrawMode::Triangles);
}

void DrawNode::onDrawGLLine(const Mat4& transform, std::uint32_t /*flags*/) {
    GLProgram& program = *GLProgramCache::getInstance()->getGLProgram(shader::kPositionLengthTextureColor);
    drawBuffer(vaoLines_, vboLines_, linesCapacity_, linesCount_, lines_.get(), linesDirty_, program, transform,
               DrawMode::Lines);
}

void DrawNode::onDrawGLPoint(const Mat4& transform, std::uint32_t /*flags*/) {
    GLProgram& program = *GLProgramCache::getInstance()->getGLProgram(shader::kPositionColorTexAsPointsize);
    drawBuffer(vaoPoints_, vboPoints_, pointsCapacity_, pointsCount_, points_.get(), pointsDirty_, program, transform,
               DrawMode::Points);
}

void DrawNode::drawBuffer(GLName vao, GLName vbo, int capacity, int count, const V2F_C4B_T2F* vertices, bool& dirty,
                          GLProgram& program, const Mat4& transform, DrawMode mode) {
    program.use();
    program.setUniformsForBuiltins(transform);
    GL::blendFunc(blendFunc_);

    // `dirty` is the caller's member, cleared here so that unchanged shapes are not uploaded
    // again. The whole capacity is sent, not just the `count` vertices in use.
    if (std::exchange(dirty, false)) {
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStride) * capacity, vertices, GL_STREAM_DRAW);
    }
    const bool withVaos = Configuration::getInstance()->supportsShareableVAO();
    if (withVaos) {
        GL::bindVAO(vao);
    } else {
        // Without vertex arrays nothing remembers the layout, so it is set up at every draw, with
        // the buffer bound before the pointers are given.
        GL::enableVertexAttribs(GL::kAttribPosColorTex);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        pointAttributes();
    }
    // One width holds for all of the node's lines: the one set when they are drawn, not when they
    // were added.
    if (mode == DrawMode::Lines)
        glLineWidth(static_cast<float>(lineWidth_));
    glDrawArrays(static_cast<GLenum>(mode), 0, count);
    // Unbound again so that later drawing from client memory does not have its pointers read as
    // offsets into this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (withVaos)
        GL::bindVAO(0);
    director_->getRenderer()->countDrawCall(static_cast<std::size_t>(count));
}

} // namespace rill
