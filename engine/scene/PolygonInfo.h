#pragma once

#include "engine/math/Rect.h"
#include "engine/renderer/TrianglesCommand.h"
#include "engine/renderer/VertexTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rill {

/// The triangle mesh of a picture. It either owns its arrays or borrows them; a copy always owns its own.
class PolygonInfo {
public:
    PolygonInfo() = default;
    PolygonInfo(const PolygonInfo& other) { *this = other; }
    PolygonInfo& operator=(const PolygonInfo& other);

    /// Takes the arrays over.
    void setMesh(std::vector<V3F_C4B_T2F> vertices, std::vector<std::uint16_t> indices);
    /// Borrows the arrays.
    void setTriangles(std::span<V3F_C4B_T2F> vertices, std::span<const std::uint16_t> indices);
    /// Borrows the quad.
    void setQuad(V3F_C4B_T2F_Quad* quad) { setTriangles({&quad->tl, kVerticesPerQuad}, kQuadIndices); }

    bool empty() const { return vertices_.empty(); }
    std::span<V3F_C4B_T2F> getVertices() { return vertices_; }
    std::span<const V3F_C4B_T2F> getVertices() const { return vertices_; }
    std::span<const std::uint16_t> getIndices() const { return indices_; }
    TrianglesCommand::Triangles getTriangles() const {
        return {vertices_.data(), indices_.data(), static_cast<int>(vertices_.size()),
                static_cast<int>(indices_.size())};
    }

    /// The whole picture, in pixels.
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    const std::string& getFilename() const { return filename_; }
    void setFilename(std::string filename) { filename_ = std::move(filename); }

private:
    std::span<V3F_C4B_T2F> vertices_;
    std::span<const std::uint16_t> indices_;
    std::vector<V3F_C4B_T2F> ownedVertices_;
    std::vector<std::uint16_t> ownedIndices_;
    Rect rect_;
    std::string filename_;
};

} // namespace rill
