#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/GLTypes.h"

#include <cstdint>
#include <span>

namespace rill {

/// Bytes kept by GL.
class GLBuffer : public Ref {
public:
    enum class Usage : std::uint32_t { Stream = 0x88E0, Static = 0x88E4 }; ///< The numbers are GL's.

    ~GLBuffer() override;

    GLName getVBO() const { return name_; }
    void bind() const;

    /// Replaces the contents.
    void upload(std::span<const std::byte> bytes, Usage usage = Usage::Static);

    /// Leaves no vertex buffer and no index buffer bound.
    static void unbindBoth();

protected:
    explicit GLBuffer(std::uint32_t target);

private:
    std::uint32_t target_;
    GLName name_ = 0;
};

class VertexBuffer : public GLBuffer {
public:
    template <class Vertex, std::size_t Count>
    static VertexBuffer* create(std::span<Vertex, Count> vertices) {
        auto* buffer = make<VertexBuffer>(static_cast<int>(sizeof(Vertex)));
        buffer->upload(std::as_bytes(vertices));
        return buffer;
    }

    explicit VertexBuffer(int sizePerVertex);

    int getSizePerVertex() const { return sizePerVertex_; }

private:
    int sizePerVertex_;
};

class IndexBuffer : public GLBuffer {
public:
    enum class IndexType { Short16, Uint32 };

    static IndexBuffer* create(std::span<const std::uint16_t> indices);
    static IndexBuffer* create(std::span<const std::uint32_t> indices);

    IndexBuffer(IndexType type, std::span<const std::byte> indices);

    IndexType getType() const { return type_; }
    int getSizePerIndex() const { return type_ == IndexType::Uint32 ? 4 : 2; }

    /// Draws with a run of the indices. The buffer and the vertices' attributes are bound already.
    void drawElements(DrawMode mode, int first, int count) const;

private:
    IndexType type_;
};

} // namespace rill
