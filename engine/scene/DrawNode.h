#pragma once

#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/VertexTypes.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>

namespace rill {

/// A node of coloured shapes, which add up until `clear`. Filled shapes are drawn first, then points, then thin lines,
/// each kind from its own buffer with one call, uploaded only after a change. The node's own colour and opacity have no
/// effect.
class DrawNode : public Node {
public:
    /// `lineWidth` is that of `drawLine`, in pixels.
    static DrawNode* create(int lineWidth = 2) { return make<DrawNode>(lineWidth); }

    explicit DrawNode(int lineWidth = 2);
    ~DrawNode() override;
    bool init() override;

    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    /// A stroke with round ends, `radius` to either side.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// A convex polygon. Its border reaches `borderWidth` to either side of each edge; a border of no width or of a
    /// clear colour is not drawn.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A square of `size` pixels, from the point buffer.
    void drawPoint(const Vec2& centre, float size, const Color4F& color);

    /// Drops every shape and returns to the first line width. The buffers keep their size.
    void clear();

    /// Holds for the thin lines of the next draw.
    void setLineWidth(int width) { lineWidth_ = width; }
    int getLineWidth() const { return lineWidth_; }

    /// The colours that reach the blend function are premultiplied.
    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    /// Run by the renderer for the filled shapes, the thin lines and the points.
    virtual void onDraw(const Mat4& transform, std::uint32_t flags);
    virtual void onDrawGLLine(const Mat4& transform, std::uint32_t flags);
    virtual void onDrawGLPoint(const Mat4& transform, std::uint32_t flags);

private:
    /// Grows the triangle array by its capacity or by what is needed, whichever is more, where there is not room
    /// enough; the same for points and lines.
    void ensureCapacity(int needed);
    void ensureCapacityGLPoint(int needed);
    void ensureCapacityGLLine(int needed);

    void drawBuffer(GLName vao, GLName vbo, int capacity, int count, const V2F_C4B_T2F* vertices, bool& dirty,
                    GLProgram& program, const Mat4& transform, DrawMode mode);

    GLName vaoTriangles_ = 0;
    GLName vboTriangles_ = 0;
    GLName vaoPoints_ = 0;
    GLName vboPoints_ = 0;
    GLName vaoLines_ = 0;
    GLName vboLines_ = 0;
    int trianglesCapacity_ = 0;
    int trianglesCount_ = 0;
    std::unique_ptr<V2F_C4B_T2F[]> triangles_;
    int pointsCapacity_ = 0;
    int pointsCount_ = 0;
    std::unique_ptr<V2F_C4B_T2F[]> points_;
    int linesCapacity_ = 0;
    int linesCount_ = 0;
    std::unique_ptr<V2F_C4B_T2F[]> lines_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand triangleCommand_;
    CustomCommand pointCommand_;
    CustomCommand lineCommand_;
    bool trianglesDirty_ = false;
    bool pointsDirty_ = false;
    bool linesDirty_ = false;
    int lineWidth_;
    int defaultLineWidth_;
    // Where the commands' callbacks find the transform and flags of the last draw: a captured matrix costs an
    // allocation a frame.
    Mat4 drawTransform_;
    std::uint32_t drawFlags_ = 0;
};

} // namespace rill
