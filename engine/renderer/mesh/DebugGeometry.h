#pragma once

#include "engine/math/Color.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/mesh/Primitive.h"

#include <vector>

namespace rill {

/// Coloured lines and triangles in world space, gathered anew each frame: the debug view of a simulation.
class DebugGeometry {
public:
    DebugGeometry();

    void clear();

    /// The vertices that follow belong together. Points are gathered and not drawn.
    void begin(DrawMode mode, float lineWidth = 1, bool writesDepth = false);
    void addVertex(const Vec3& position, const Color4F& color);

    void queue(Renderer* renderer, std::uint32_t flags);

private:
    struct Vertex {
        Vec3 position;
        Color4F color;
    };

    struct Run {
        DrawMode mode;
        float lineWidth;
        bool writesDepth;
        int start;
        int count = 0;
    };

    void draw(Renderer& renderer);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    RefPtr<VertexBuffer> buffer_;
    RefPtr<Primitive> primitive_;
    CustomCommand command_;
};

} // namespace rill
