#pragma once

#include "engine/math/Color.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/mesh/Buffers.h"
#include "engine/renderer/mesh/Primitive.h"

#include <vector>

namespace rill {

/// Coloured lines and triangles in world space, gathered anew each frame: the debug view of a simulation.
class DebugGeometry {
public:
    enum class Depth {
        Tested,  ///< The drawing switches the depth test on for itself and off after it, and leaves writes alone.
        PerGroup ///< The depth test is the render queue's; each group says whether it writes depth.
    };

    DebugGeometry(GLBuffer::Usage usage, Depth depth);

    void clear();

    /// The vertices that follow belong together. Points are gathered and not drawn.
    void begin(DrawMode mode, float lineWidth = 1, bool writesDepth = true);
    void addVertex(const Vec3& position, const Color4F& color);

    void queue(Renderer* renderer, std::uint32_t flags);

private:
    struct Vertex {
        Vec3 position;
        Color4F color;
    };

    /// The vertices from `start` up to `end`.
    struct Run {
        DrawMode mode;
        int start;
        int end;
        float lineWidth;
        bool writesDepth;
    };

    void draw(Renderer& renderer);

    GLBuffer::Usage usage_;
    Depth depth_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    bool changed_ = false;
    RefPtr<VertexBuffer> buffer_;
    RefPtr<Primitive> primitive_;
    CustomCommand command_;
};

} // namespace rill
