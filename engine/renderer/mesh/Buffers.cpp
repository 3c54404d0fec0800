/*
 * Owns GL buffer objects: the constructor generates the name and the destructor deletes it, so
 * both need a current GL context. An upload ends with the target unbound, so a buffer must be
 * bound again before it is drawn from. Index buffers are filled as they are constructed, vertex
 * buffers by their create function.
 */
#include "engine/renderer/mesh/Buffers.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

namespace rill {

GLBuffer::GLBuffer(std::uint32_t target) : target_(target) {
    glGenBuffers(1, &name_);
}

GLBuffer::~GLBuffer() {
    glDeleteBuffers(1, &name_);
}

void GLBuffer::bind() const {
    glBindBuffer(target_, name_);
}

void GLBuffer::upload(std::span<const std::byte> bytes, Usage usage) {
    GL::bindVAO(0); // A vertex array object would remember an index buffer.
    bind();
    glBufferData(target_, std::ssize(bytes), bytes.data(), static_cast<GLenum>(usage));
    glBindBuffer(target_, 0);
}

void GLBuffer::unbindBoth() {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

VertexBuffer::VertexBuffer(int sizePerVertex) : GLBuffer(GL_ARRAY_BUFFER), sizePerVertex_(sizePerVertex) {}

IndexBuffer* IndexBuffer::create(std::span<const std::uint16_t> indices) {
    return make<IndexBuffer>(IndexType::Short16, std::as_bytes(indices));
}

IndexBuffer* IndexBuffer::create(std::span<const std::uint32_t> indices) {
    return make<IndexBuffer>(IndexType::Uint32, std::as_bytes(indices));
}

IndexBuffer::IndexBuffer(IndexType type, std::span<const std::byte> indices)
    : GLBuffer(GL_ELEMENT_ARRAY_BUFFER), type_(type) {
    upload(indices);
}

void IndexBuffer::drawElements(DrawMode mode, int first, int count) const {
    // With an index buffer bound, GL reads the pointer as a byte offset into it: a first of 6
    // becomes 12 for 16-bit indices and 24 for 32-bit ones.
    glDrawElements(static_cast<GLenum>(mode), count, type_ == IndexType::Uint32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<std::intptr_t>(first) * getSizePerIndex()));
}

} // namespace rill
