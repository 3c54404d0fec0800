/*
 * Holds a mesh as two spans, which view either its own vectors or arrays lent by the caller.
 * Copying goes through setMesh, so the spans of a copy never point into the source.
 */
#include "engine/scene/PolygonInfo.h"

namespace rill {

PolygonInfo& PolygonInfo::operator=(const PolygonInfo& other) {
    if (this != &other) {
        setMesh({other.vertices_.begin(), other.vertices_.end()}, {other.indices_.begin(), other.indices_.end()});
        rect_ = other.rect_;
        filename_ = other.filename_;
    }
    return *this;
}

void PolygonInfo::setMesh(std::vector<V3F_C4B_T2F> vertices, std::vector<std::uint16_t> indices) {
    ownedVertices_ = std::move(vertices);
    ownedIndices_ = std::move(indices);
    vertices_ = ownedVertices_;
    indices_ = ownedIndices_;
}

void PolygonInfo::setTriangles(std::span<V3F_C4B_T2F> vertices, std::span<const std::uint16_t> indices) {
    // Drops the owned arrays first, so the borrowed spans must not point into them.
    setMesh({}, {});
    vertices_ = vertices;
    indices_ = indices;
}

} // namespace rill
