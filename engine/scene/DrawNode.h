#pragma once

#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GeometryBuffer.h"
#include "engine/scene/Node.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace rill {

/// A node of coloured shapes, which add up until `clear`. Filled shapes are drawn first, then points, then thin lines,
/// each kind with one call and uploaded only after a change. The node's own colour and opacity have no effect.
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
    /// A convex polygon of at least three points. Its border reaches `borderWidth` to either side of each edge.
    void drawPolygon(std::span<const Vec2> points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    /// A square of `size` pixels.
    void drawPoint(const Vec2& centre, float size, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);

    /// Drops every shape and returns to the first line width.
    void clear();

    /// Holds for all thin lines of the node.
    void setLineWidth(int width) { lineWidth_ = width; }
    int getLineWidth() const { return lineWidth_; }

    /// The colours that reach the blend function are premultiplied.
    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    /// Run by the renderer for the filled shapes, the thin lines and the points.
    virtual void onDraw(const Mat4& transform);
    virtual void onDrawGLLine(const Mat4& transform);
    virtual void onDrawGLPoint(const Mat4& transform);

private:
    /// A corner of a shape. The shader leaves out what lies more than 1 from the origin of `distance`.
    struct Corner {
        Vec2 position;
        Vec2 distance;
    };

    /// The shapes of one kind.
    struct Shapes {
        void add(std::initializer_list<Corner> corners, const Color4F& color);

        DrawMode mode;
        std::vector<V2F_C4B_T2F> vertices;
        bool dirty = false;
        std::unique_ptr<GeometryBuffer> buffer;
        CustomCommand command;
    };

    void drawBorder(std::span<const Vec2> points, float width, const Color4F& color);
    void drawShapes(Shapes& shapes, GLProgram& program, const Mat4& transform);

    Shapes triangles_{DrawMode::Triangles};
    Shapes points_{DrawMode::Points};
    Shapes lines_{DrawMode::Lines};
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    int lineWidth_;
    int defaultLineWidth_;
    Mat4 drawTransform_;
};

} // namespace rill
