/*
 * Keeps quads and their index pattern in memory, copies both into two GL buffers and draws a run
 * of quads with one indexed call. Edits to quad data change the memory copy and set dirty_; the
 * next draw that passes its checks uploads the quads in use and clears the flag. The indices
 * depend on the capacity alone, so they are rebuilt when the atlas is initialised or resized, not
 * by edits. With vertex array objects the attribute layout is recorded once in setupBuffers;
 * without them it is set again at each draw. initWithTexture creates the GL buffers, so it comes
 * before any drawing.
 */
#include "engine/renderer/TextureAtlas.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rill {

namespace {

constexpr std::size_t kQuadBytes = sizeof(V3F_C4B_T2F_Quad);
constexpr std::size_t kQuadIndexBytes = kIndicesPerQuad * sizeof(std::uint16_t);

bool usesVAO() {
    return Configuration::getInstance()->supportsShareableVAO();
}

// A negative count gives no bytes instead of a huge unsigned size, and the product is formed in
// size_t, so a large count does not overflow int.
GLsizeiptr bytes(int count, std::size_t size) {
    return static_cast<GLsizeiptr>(static_cast<std::size_t>(std::max(count, 0)) * size);
}

// Describes a vertex of the buffer now bound to GL_ARRAY_BUFFER, so that binding has to come
// first: GL then reads the pointer argument as a byte offset into the buffer.
void setAttributePointers() {
    constexpr auto kStride = static_cast<GLsizei>(sizeof(V3F_C4B_T2F));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(GLProgram::kPositionLocation, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          at(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(V3F_C4B_T2F, texCoords)));
}

} // namespace

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, int capacity) {
    return make<TextureAtlas>(&TextureAtlas::initWithTexture, texture, capacity);
}

TextureAtlas::~TextureAtlas() {
    std::free(quads_);
    std::free(indices_);
    glDeleteBuffers(2, buffersVBO_.data());
    if (usesVAO()) {
        glDeleteVertexArrays(1, &VAOname_);
        GL::bindVAO(0);
    }
    if (texture_)
        texture_->release();
}

std::string TextureAtlas::description() const {
    return StringUtils::format("<TextureAtlas | totalQuads = %d>", totalQuads_);
}

// Beyond what 16-bit indices reach, a capacity is refused: the pattern would wrap round and draw the wrong quads.
bool TextureAtlas::initWithTexture(Texture2D* texture, int capacity) {
    capacity_ = capacity;
    totalQuads_ = 0;
    setTexture(texture);
    const auto count = static_cast<std::size_t>(std::max(capacity, 0));
    if (capacity <= kMaxQuadsPerDraw) {
        quads_ = static_cast<V3F_C4B_T2F_Quad*>(std::malloc(count * kQuadBytes));
        indices_ = static_cast<std::uint16_t*>(std::malloc(count * kQuadIndexBytes));
    }
    // malloc may return null for zero bytes, so null blocks are no failure when the capacity is
    // none. Otherwise both are needed, and one obtained without the other is freed here.
    if (!((quads_ && indices_) || capacity <= 0)) {
        std::free(quads_);
        std::free(indices_);
        quads_ = nullptr;
        indices_ = nullptr;
        setTexture(nullptr);
        return false;
    }
    if (quads_)
        std::fill_n(quads_, count, V3F_C4B_T2F_Quad{});
    if (indices_)
        std::memset(indices_, 0, count * kQuadIndexBytes);
    setupIndices();
    setupBuffers();
    dirty_ = true;
    return true;
}

// Retains the new texture before releasing the old: if both are the same object and the atlas
// holds its last reference, the other order would destroy it in between.
void TextureAtlas::setTexture(Texture2D* texture) {
    if (texture)
        texture->retain();
    if (texture_)
        texture_->release();
    texture_ = texture;
}

// Repeats the corner pattern, shifted to the vertices of each quad: with four vertices to a quad,
// quad 2 adds 8 to each entry. Unused slots are filled too, so later edits need no new indices.
void TextureAtlas::setupIndices() {
    for (int i = 0; i < capacity_; ++i) {
        const auto first = static_cast<std::size_t>(i) * kIndicesPerQuad;
        for (int corner = 0; corner < kIndicesPerQuad; ++corner)
            indices_[first + corner] = static_cast<std::uint16_t>(i * kVerticesPerQuad + kQuadIndices[corner]);
    }
}

void TextureAtlas::setupBuffers() {
    if (usesVAO()) {
        glGenVertexArrays(1, &VAOname_);
        // While this object is bound it records the enabled attributes, the buffer their pointers
        // read from and the index buffer.
        GL::bindVAO(VAOname_);
    }
    glGenBuffers(2, buffersVBO_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBufferData(GL_ARRAY_BUFFER, bytes(capacity_, kQuadBytes), quads_, GL_DYNAMIC_DRAW);
    if (usesVAO()) {
        glEnableVertexAttribArray(GLProgram::kPositionLocation);
        glEnableVertexAttribArray(GLProgram::kColorLocation);
        glEnableVertexAttribArray(GLProgram::kTexCoordLocation);
        setAttributePointers();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(capacity_, kQuadIndexBytes), indices_, GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array object, so the object is unbound first;
    // otherwise unbinding the index buffer below would take the indices away from it.
    if (usesVAO())
        GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Outside the capacity, and for an insertion into a full atlas, nothing is done.
void TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, int index) {
    if (index < 0 || index >= capacity_)
        return;
    // Slots skipped over come into use with whatever they hold: with 2 quads, a write to slot 5
    // makes the count 6 and includes slots 2 to 4.
    totalQuads_ = std::max(totalQuads_, index + 1);
    quads_[index] = quad;
    dirty_ = true;
}

void TextureAtlas::insertQuad(const V3F_C4B_T2F_Quad& quad, int index) {
    if (index < 0 || index >= capacity_ || totalQuads_ >= capacity_)
        return;
    const V3F_C4B_T2F_Quad inserted = quad; // It may be one of those that move.
    ++totalQuads_;
    // With 5 quads and index 2 the count is now 6 and 3 quads move, from slots 2 to 4 into 3 to 5.
    // The ranges overlap, hence memmove.
    const int moving = totalQuads_ - 1 - index;
    if (moving > 0)
        std::memmove(quads_ + index + 1, quads_ + index, static_cast<std::size_t>(moving) * kQuadBytes);
    quads_[index] = inserted;
    dirty_ = true;
}

// Only a quad in use is removed: a slot past the last one would take the last quad in use out of the count with it,
// or the count below zero.
void TextureAtlas::removeQuadAtIndex(int index) {
    if (index < 0 || index >= totalQuads_)
        return;
    const int moving = totalQuads_ - 1 - index;
    if (moving > 0)
        std::memmove(quads_ + index, quads_ + index + 1, static_cast<std::size_t>(moving) * kQuadBytes);
    --totalQuads_;
    dirty_ = true;
}

// Kept within the capacity, so that the next upload never reads past the quads.
void TextureAtlas::increaseTotalQuadsWith(int amount) {
    // With 3 quads in a capacity of 10, an amount of 20 adds 7 and an amount of -5 takes away 3.
    totalQuads_ += std::clamp(amount, -totalQuads_, capacity_ - totalQuads_);
}

bool TextureAtlas::resizeCapacity(int newCapacity) {
    if (newCapacity == capacity_)
        return true;
    // Beyond what 16-bit indices reach: the pattern would wrap round and draw the wrong quads.
    if (newCapacity > kMaxQuadsPerDraw)
        return false;
    const int oldCapacity = capacity_;
    totalQuads_ = std::min(newCapacity, totalQuads_);
    capacity_ = newCapacity;
    const auto count = static_cast<std::size_t>(std::max(newCapacity, 0));

    // A newCapacity of none keeps no blocks; a negative one is more than there is.
    V3F_C4B_T2F_Quad* quads = nullptr;
    std::uint16_t* indices = nullptr;
    if (count > 0) {
        quads = static_cast<V3F_C4B_T2F_Quad*>(std::realloc(quads_, count * kQuadBytes));
        // realloc gives up the old block when it succeeds and keeps it when it fails. Clearing the
        // member on success leaves one pointer to each block, so the failure branch can free all
        // four without freeing a block twice.
        if (quads)
            quads_ = nullptr;
        indices = quads ? static_cast<std::uint16_t*>(std::realloc(indices_, count * kQuadIndexBytes)) : nullptr;
        if (indices)
            indices_ = nullptr;
    }
    if (newCapacity < 0 || (count > 0 && (!quads || !indices))) {
        std::free(quads);
        std::free(indices);
        std::free(quads_);
        std::free(indices_);
        quads_ = nullptr;
        indices_ = nullptr;
        totalQuads_ = capacity_ = 0;
        return false;
    }
    std::free(quads_);
    std::free(indices_);
    quads_ = quads;
    indices_ = indices;
    if (newCapacity > oldCapacity) {
        // realloc leaves added memory undefined, so the new slots are cleared: growing from 4 to
        // 10 fills slots 4 to 9 and keeps 0 to 3.
        const auto grown = static_cast<std::size_t>(newCapacity - std::max(oldCapacity, 0));
        std::fill_n(quads_ + std::max(oldCapacity, 0), grown, V3F_C4B_T2F_Quad{});
        std::memset(indices_ + static_cast<std::size_t>(std::max(oldCapacity, 0)) * kIndicesPerQuad, 0,
                    grown * kQuadIndexBytes);
    }
    setupIndices();
    uploadBoth();
    dirty_ = true;
    return true;
}

// Gives both buffers new storage under their old names, so the vertex array object still refers to
// them. It is unbound first to keep its index buffer binding.
void TextureAtlas::uploadBoth() {
    if (usesVAO())
        GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBufferData(GL_ARRAY_BUFFER, bytes(capacity_, kQuadBytes), quads_, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(capacity_, kQuadIndexBytes), indices_, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// A run that starts outside the quads or reaches past the capacity, or an atlas without a texture, draws nothing:
// GL would read past the buffers, and there is no texture to bind.
void TextureAtlas::drawNumberOfQuads(int count, int start) {
    if (count == 0)
        return;
    if (count < 0 || start < 0 || start + count > capacity_ || !texture_)
        return;
    GL::bindTexture2D(texture_->getName());
    const auto indexCount = static_cast<GLsizei>(count * kIndicesPerQuad);
    // With an index buffer bound, glDrawElements takes a byte offset here. Six 16-bit indices to a
    // quad make 12 bytes, so a run from quad 3 starts at byte 36.
    const auto* offset = reinterpret_cast<const void*>(static_cast<std::size_t>(start) * kQuadIndexBytes);
    if (usesVAO()) {
        if (dirty_) {
            glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
            // Fresh storage lets the driver drop the old contents without waiting for draws that
            // still read them. Room is made for the full capacity, but just the quads in use are
            // copied.
            glBufferData(GL_ARRAY_BUFFER, bytes(capacity_, kQuadBytes), nullptr, GL_DYNAMIC_DRAW);
            const GLsizeiptr used = bytes(totalQuads_, kQuadBytes);
            // The desktop's form of the write-only mapping; a driver that refuses it is handed the bytes instead.
            if (void* mapped = used > 0 ? glMapBufferRange(GL_ARRAY_BUFFER, 0, used, GL_MAP_WRITE_BIT) : nullptr) {
                std::memcpy(mapped, quads_, static_cast<std::size_t>(used));
                glUnmapBuffer(GL_ARRAY_BUFFER);
            } else if (used > 0) {
                glBufferSubData(GL_ARRAY_BUFFER, 0, used, quads_);
            }
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            dirty_ = false;
        }
        GL::bindVAO(VAOname_);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, offset);
        GL::bindVAO(0);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
        if (dirty_) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, bytes(totalQuads_, kQuadBytes), quads_);
            dirty_ = false;
        }
        GL::enableVertexAttribs(GL::kAttribPosColorTex);
        // Nothing remembers the layout here, and other drawing may have changed it, so it is set
        // while the quad buffer is still bound.
        setAttributePointers();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, offset);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    Director::getInstance()->getRenderer()->countDrawCall(static_cast<std::size_t>(indexCount));
}

} // namespace rill
