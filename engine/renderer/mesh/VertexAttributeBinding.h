#pragma once

#include "engine/core/RefPtr.h"
#include "engine/renderer/ProgramValues.h"
#include "engine/renderer/mesh/Buffers.h"

#include <vector>

namespace rill {

/// One part of a mesh: the vertices, which parts may share, and the indices that make its faces.
struct MeshIndexData {
    RefPtr<VertexBuffer> vertices;
    RefPtr<IndexBuffer> indices;
    int indexCount = 0;
    DrawMode primitiveType = DrawMode::Triangles;
};

/// The whole vertex set-up of a mesh part, made current with one call. It is recorded in a vertex array object where
/// the device has them.
class VertexAttributeBinding : public Ref {
public:
    /// The values' pointers are offsets into the vertex buffer.
    static VertexAttributeBinding* create(MeshIndexData mesh, std::vector<VertexAttribValue> attributes) {
        return make<VertexAttributeBinding>(std::move(mesh), std::move(attributes));
    }

    VertexAttributeBinding(MeshIndexData mesh, std::vector<VertexAttribValue> attributes);
    ~VertexAttributeBinding() override;

    void bind() const;
    void unbind() const;

private:
    void buildVAO();
    void applyToBuffers() const;
    void applyAttributes() const;

    MeshIndexData mesh_;
    std::vector<VertexAttribValue> attributes_;
    std::uint32_t flags_ = 0;
    GLName vao_ = 0;
};

} // namespace rill
