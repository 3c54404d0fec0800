#pragma once

#include "engine/renderer/GLTypes.h"
#include "engine/renderer/VertexTypes.h"

#include <array>
#include <cstddef>
#include <span>

namespace rill {

/// Where the position, the colour and the texture coordinate lie in a vertex.
struct VertexLayout {
    template <class Vertex>
    static constexpr VertexLayout of() {
        return {sizeof(Vertex::vertices) / sizeof(float), offsetof(Vertex, colors), offsetof(Vertex, texCoords),
                sizeof(Vertex)};
    }

    /// Points the three attributes at vertices in memory, or, given null, at the start of the bound array buffer.
    void pointAttributesAt(const void* firstVertex) const;

    int positionSize = 0;
    std::size_t colorOffset = 0;
    std::size_t texCoordOffset = 0;
    int stride = 0;
};

/// Vertices and indices on the GL side, with a vertex array object where there are any. A draw uses the current
/// program, texture and blend function.
class GeometryBuffer {
public:
    explicit GeometryBuffer(VertexLayout layout);
    ~GeometryBuffer();
    GeometryBuffer(const GeometryBuffer&) = delete;
    GeometryBuffer& operator=(const GeometryBuffer&) = delete;

    /// Replace the contents with fresh storage, so that they never wait for a draw that still reads the old.
    void setVertices(std::span<const std::byte> vertices);
    /// A flush's vertices: fresh storage mapped and written where there is a vertex array object, else handed over
    /// with the attributes pointed at them.
    void streamVertices(std::span<const std::byte> vertices);
    void setIndices(std::span<const std::uint16_t> indices);

    void drawArrays(DrawMode mode, std::size_t vertexCount) const;
    void drawTriangles(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void bind() const;
    void unbind() const;

    VertexLayout layout_;
    GLName buffersVAO_ = 0;
    /// The vertices, then the indices.
    std::array<GLName, 2> buffersVBO_{};
};

} // namespace rill
