#pragma once

#include "engine/renderer/GeometryBuffer.h"

#include <vector>

namespace rill {

class Renderer;
class TrianglesCommand;

/// Gathers triangles commands, transformed to world space, in one vertex buffer, and draws each run of equal material
/// with one call.
class TriangleBatcher {
public:
    /// Draw calls are reported to `renderer`.
    explicit TriangleBatcher(Renderer& renderer);

    /// Appends the command's geometry, first flushing if there is no room for it.
    void add(const TrianglesCommand& command);

    /// Draws and forgets what has been gathered.
    void flush();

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
    std::size_t filledVertex_ = 0;
    std::size_t filledIndex_ = 0;
    std::vector<Batch> batches_;
    static constexpr std::uint32_t kNoMaterial = 0xFFFFFFFF;

    /// The material that may still join the last batch.
    std::uint32_t previousMaterial_ = kNoMaterial;
};

} // namespace rill
