/*
 * Keeps vertices and 16-bit indices in two GL buffers and draws from them, by one of two paths
 * fixed in the constructor. With a vertex array object, the attribute set-up is recorded once and
 * a draw merely binds it; without one, each draw enables the arrays, binds both buffers and points
 * the attributes anew. Binding goes through the GL state cache where that keeps a record, so its
 * picture of the context stays true.
 */
#include "engine/renderer/GeometryBuffer.h"

#include "engine/director/Configuration.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

#include <bit>
#include <cstring>

namespace rill {

namespace {

/// GL takes an offset into a buffer in the guise of a pointer, so `base` may be null.
const void* offsetFrom(const void* base, std::size_t bytes) {
    // The sum is done on integers because base may be null: null and 12 bytes give the address 12,
    // which GL reads as an offset.
    return std::bit_cast<const void*>(std::bit_cast<std::uintptr_t>(base) + bytes);
}

} // namespace

void VertexLayout::pointAttributesAt(const void* firstVertex) const {
    glVertexAttribPointer(GLProgram::kPositionLocation, positionSize, GL_FLOAT, GL_FALSE, stride, firstVertex);
    // Colours are four bytes that GL normalizes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offsetFrom(firstVertex, colorOffset));
    glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, stride,
                          offsetFrom(firstVertex, texCoordOffset));
}

GeometryBuffer::GeometryBuffer(VertexLayout layout) : layout_(layout) {
    glGenBuffers(2, buffersVBO_.data());
    if (!Configuration::getInstance()->supportsShareableVAO())
        return;
    glGenVertexArrays(1, &buffersVAO_);
    GL::bindVAO(buffersVAO_);
    // Enabled directly, since GL::enableVertexAttribs would first leave the vertex array object
    // that has to record these arrays.
    for (const auto location : {GLProgram::kPositionLocation, GLProgram::kColorLocation, GLProgram::kTexCoordLocation})
        glEnableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    layout_.pointAttributesAt(nullptr);
    // The attribute pointers have already captured the vertex buffer, so it can be unbound here.
    // The index buffer binding belongs to the vertex array object and must stay until that is
    // left.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::bindVAO(0);
}

GeometryBuffer::~GeometryBuffer() {
    glDeleteBuffers(2, buffersVBO_.data());
    if (buffersVAO_ != 0) {
        glDeleteVertexArrays(1, &buffersVAO_);
        // Brings the cache's record back to none, so that a later object given the same name is
        // not taken for bound already.
        GL::bindVAO(0);
    }
}

void GeometryBuffer::setVertices(std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GeometryBuffer::streamVertices(std::span<const std::byte> vertices) {
    const auto size = static_cast<GLsizeiptr>(vertices.size());
    if (buffersVAO_ == 0) {
        glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
        glBufferData(GL_ARRAY_BUFFER, size, vertices.data(), GL_DYNAMIC_DRAW);
        GL::enableVertexAttribs(GL::kAttribPosColorTex);
        layout_.pointAttributesAt(nullptr);
        return;
    }
    GL::bindVAO(buffersVAO_);
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    // Null data only reserves storage; the bytes follow through the mapping or the fallback. An
    // empty span skips both, as GL rejects a mapping of zero length.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    // The desktop's form of the write-only mapping; a driver that refuses it is handed the bytes instead.
    if (void* mapped = size > 0 ? glMapBufferRange(GL_ARRAY_BUFFER, 0, size, GL_MAP_WRITE_BIT) : nullptr) {
        std::memcpy(mapped, vertices.data(), vertices.size());
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else if (size > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, size, vertices.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GeometryBuffer::setIndices(std::span<const std::uint16_t> indices) {
    // An index buffer bound while a vertex array object is current would replace the one recorded
    // in it.
    GL::bindVAO(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void GeometryBuffer::drawArrays(DrawMode mode, std::size_t vertexCount) const {
    bind();
    glDrawArrays(static_cast<GLenum>(mode), 0, static_cast<GLsizei>(vertexCount));
    unbind();
}

void GeometryBuffer::drawTriangles(std::size_t firstIndex, std::size_t indexCount) const {
    bind();
    // Counts are in indices, not triangles, and the offset is in bytes: firstIndex 6 starts at
    // byte 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                   offsetFrom(nullptr, firstIndex * sizeof(std::uint16_t)));
    unbind();
}

void GeometryBuffer::bind() const {
    if (buffersVAO_ != 0) {
        GL::bindVAO(buffersVAO_);
        return;
    }
    GL::enableVertexAttribs(GL::kAttribPosColorTex);
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    layout_.pointAttributesAt(nullptr);
}

// Whoever draws next may do so from memory, which needs the buffers out of the way.
void GeometryBuffer::unbind() const {
    if (buffersVAO_ != 0) {
        GL::bindVAO(0);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace rill
