#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Mat4.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/mesh/Buffers.h"

#include <map>

namespace rill {

class GLProgramState;
class Renderer;

/// Where one attribute lies within a vertex.
struct VertexStreamAttribute {
    static constexpr std::uint32_t kUnsignedByte = 0x1401;
    static constexpr std::uint32_t kFloat = 0x1406;

    bool normalize = false;
    int offset = 0;   ///< In bytes.
    int semantic = 0; ///< The attribute's location; see `GLProgram::kAttributeNames`.
    std::uint32_t type = kFloat;
    int size = 0; ///< In components.
};

/// Which attribute comes from which buffer.
class VertexData : public Ref {
public:
    static VertexData* create() { return make<VertexData>(); }

    void setStream(VertexBuffer* buffer, const VertexStreamAttribute& attribute);

    /// Enables exactly these attributes and points them at their buffers.
    void use() const;

private:
    struct Stream {
        RefPtr<VertexBuffer> buffer;
        VertexStreamAttribute attribute;
    };

    std::map<int, Stream> streams_;
};

/// A run of vertices, or of indices into them, and the way they join up.
class Primitive : public Ref {
public:
    /// Either pointer may be null.
    static Primitive* create(VertexData* vertices, IndexBuffer* indices, DrawMode type) {
        return make<Primitive>(vertices, indices, type);
    }

    Primitive(VertexData* vertices, IndexBuffer* indices, DrawMode type)
        : vertices_(vertices), indices_(indices), type_(type) {}

    void setType(DrawMode type) { type_ = type; }
    void setRange(int start, int count);
    int getCount() const { return count_; }

    /// Draws with the program in use.
    void draw() const;

private:
    RefPtr<VertexData> vertices_;
    RefPtr<IndexBuffer> indices_;
    int start_ = 0;
    int count_ = 0;
    DrawMode type_;
};

/// Draws a primitive. What it is given must stay alive until the frame has been rendered.
class PrimitiveCommand : public RenderCommand {
public:
    PrimitiveCommand() : RenderCommand(Type::PRIMITIVE_COMMAND) {}

    void init(float globalZOrder, GLName texture, GLProgramState* programState, BlendFunc blend,
              const Primitive* primitive, const Mat4& modelView, std::uint32_t flags);
    void execute(Renderer& renderer) const;

private:
    GLName texture_ = 0;
    GLProgramState* programState_ = nullptr;
    BlendFunc blend_;
    const Primitive* primitive_ = nullptr;
    Mat4 modelView_;
};

} // namespace rill
