#pragma once

#include "engine/renderer/GeometryBuffer.h"

#include <vector>

namespace rill {

class Renderer;
class TrianglesCommand;

/// Gathers triangles commands and, when asked to draw, copies them, transformed to world space, into one vertex buffer
/// and draws each run of equal material with one call.
class TriangleBatcher {
public:
    /// Draw calls are reported to `renderer`.
    explicit TriangleBatcher(Renderer& renderer);

    /// Queues the command, first drawing what is queued if its geometry would not fit beside it.
    void add(const TrianglesCommand& command);

    /// Draws and forgets what has been queued.
    void flush();
    /// Forgets it without drawing.
    void forget() {
        queuedTriangleCommands_.clear();
        filledVertex_ = filledIndex_ = 0;
    }

private:
    struct Batch {
        const TrianglesCommand* material = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    Renderer& renderer_;
    GeometryBuffer buffer_{VertexLayout::of<V3F_C4B_T2F>()};
    std::vector<V3F_C4B_T2F> verts_;
    std::vector<std::uint16_t> indices_;
    std::vector<const TrianglesCommand*> queuedTriangleCommands_;
    /// Of the commands queued: they decide when the queue must be drawn first.
    std::size_t filledVertex_ = 0;
    std::size_t filledIndex_ = 0;
    std::vector<Batch> triBatchesToDraw_;
    static constexpr std::uint32_t kNoMaterial = 0xFFFFFFFF;
};

} // namespace rill
