#pragma once

#include "engine/core/RefPtr.h"
#include "engine/renderer/ProgramValues.h"
#include "engine/renderer/mesh/Buffers.h"

#include <array>
#include <string>
#include <unordered_map>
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

    GLName vao_ = 0;
    /// Held by value, with its buffers, so that the binding never reads a mesh part that has gone.
    MeshIndexData mesh_;
    /// By attribute name. Those without a pointer or a callback set nothing.
    std::unordered_map<std::string, VertexAttribValue> attributes_;
    /// Bit i: the array at location i is enabled while the binding is bound.
    std::uint32_t flags_ = 0;
};

/// The names of the vertex attributes by index, as the shader programs know them.
extern const std::array<std::string, GLProgram::kAttributeNames.size()> kVertexAttribNames;

} // namespace rill
