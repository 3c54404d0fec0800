/*
 * Describes where vertex attributes come from and draws ranges of vertices or indices with them.
 * Primitive::draw lets its VertexData point the attributes at their buffers, then draws and
 * unbinds; PrimitiveCommand sets texture, blending and program before it calls that.
 */
#include "engine/renderer/mesh/Primitive.h"

#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

#include <optional>

namespace rill {

void VertexData::setStream(VertexBuffer* buffer, const VertexStreamAttribute& attribute) {
    // A second stream for the same location replaces the first.
    streams_[attribute.semantic] = {buffer, attribute};
}

void VertexData::use() const {
    std::uint32_t flags = 0;
    // Locations 0 and 1 give flags of 1 | 2 = 3.
    for (const auto& [location, stream] : streams_)
        flags |= 1u << location;
    GL::enableVertexAttribs(flags);

    // Starts without a value so that the first stream binds its buffer whatever its name is.
    // Neighbouring streams of one interleaved buffer then share that binding, which
    // glVertexAttribPointer captures for each attribute.
    std::optional<GLName> bound;
    for (const auto& [location, stream] : streams_) {
        const auto& [buffer, attribute] = stream;
        if (bound != buffer->getVBO()) {
            bound = buffer->getVBO();
            glBindBuffer(GL_ARRAY_BUFFER, *bound);
        }
        glVertexAttribPointer(attribute.semantic, attribute.size, attribute.type, attribute.normalize,
                              buffer->getSizePerVertex(),
                              reinterpret_cast<const void*>(static_cast<std::intptr_t>(attribute.offset)));
    }
}

void Primitive::setRange(int start, int count) {
    start_ = start;
    count_ = count;
}

void Primitive::draw() const {
    if (!vertices_)
        return;
    vertices_->use();
    if (indices_) {
        indices_->bind();
        // With indices, start and count are counted in indices; without them, in vertices.
        indices_->drawElements(type_, start_, count_);
    } else {
        glDrawArrays(static_cast<GLenum>(type_), start_, count_);
    }
    GLBuffer::unbindBoth();
}

void PrimitiveCommand::init(float globalZOrder, GLName texture, GLProgramState* programState, BlendFunc blend,
                            const Primitive* primitive, const Mat4& modelView, std::uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    texture_ = texture;
    programState_ = programState;
    blend_ = blend;
    primitive_ = primitive;
    modelView_ = modelView;
}

void PrimitiveCommand::execute(Renderer& renderer) const {
    GL::bindTexture2D(texture_);
    GL::blendFunc(blend_);
    programState_->apply(modelView_);
    primitive_->draw();
    renderer.countDrawCall(primitive_->getCount());
}

} // namespace rill
