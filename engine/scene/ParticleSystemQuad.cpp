/*
 * Turns the emitter's living particles into textured quads and hands them to the renderer. After
 * each update updateParticleQuads writes corner positions and colours into the front of the quad
 * array, postStep copies the array into the vertex buffer, and draw queues a command for the
 * living quads alone. Texture coordinates and indices do not change with the particles, so they
 * are written only when the texture or the room changes. While a batch node is set, the arrays and
 * GL buffers are given up. Arrays must exist before initIndices and setupBuffers run.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

namespace rill {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// Gives null instead of throwing when memory runs out. The elements are not cleared here, so
// callers fill or copy into the block before reading it.
template <class T>
std::unique_ptr<T[]> allocate(std::size_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

/// A larger block with the values of the old one at its start, as a reallocation gives. Null where it fails.
template <class T>
std::unique_ptr<T[]> reallocate(const std::unique_ptr<T[]>& old, std::size_t oldCount, std::size_t count) {
    // The old block is left untouched, so a failure loses nothing.
    std::unique_ptr<T[]> block = allocate<T>(count);
    if (block && old)
        std::copy_n(old.get(), std::min(oldCount, count), block.get());
    return block;
}

bool usesVAO() {
    return Configuration::getInstance()->supportsShareableVAO();
}

GLsizeiptr bytesOf(std::size_t count, std::size_t size) {
    return static_cast<GLsizeiptr>(count * size);
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(std::string_view plistFile) {
    return make<ParticleSystemQuad>(&ParticleSystem::initWithFile, plistFile);
}

// With a batch node set, setBatchNode has already released the arrays and buffers.
ParticleSystemQuad::~ParticleSystemQuad() {
    if (!batchNode_) {
        quads_.reset();
        indices_.reset();
        deleteBuffers();
    }
}

std::string ParticleSystemQuad::getDescription() const {
    return StringUtils::format("<ParticleSystemQuad | Tag = %d, Total Particles = %d>", tag_, totalParticles_);
}

// A system with live particles but no texture has nothing to show them with, and adds no command.
void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (particleCount_ == 0 || !texture_)
        return;
    // The command is given the address of the quads and draws from them, so the array has to stay
    // in place until the renderer has run it.
    quadCommand_.init(globalZOrder_, texture_->getName(), glProgramState_, blendFunc_, quads_.get(), particleCount_,
                      transform, flags);
    renderer->addCommand(&quadCommand_);
}

void ParticleSystemQuad::updateParticleQuads() {
    if (particleCount_ == 0)
        return;
    // A batch would take the quads into its own atlas, shifted by the emitter's position; no batch is built.
    if (batchNode_)
        return;

    // The emitter's present place, in the world for Free and in its parent for Relative. Grouped
    // particles do not need it.
    Vec2 current;
    if (positionType_ == PositionType::Free)
        current = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::Relative)
        current = position_;
    const Vec2 offset;
    const Mat4 worldToNode = getWorldToNodeTransform();
    const Vec3 now = worldToNode.transformPoint({current.x, current.y, 0});

    const ParticleData& p = particleData_;
    for (int i = 0; i < particleCount_; ++i) {
        Vec2 centre(p.x[i], p.y[i]);
        switch (positionType_) {
        // Takes away the distance the emitter has moved since the particle's start, measured in
        // the node's own axes. With an unturned, unscaled emitter now at world x 100, a start at
        // 70 and an own x of 5, the centre is 5 - 30 = -25, which is 75 in the world: still 5 from
        // the start.
        case PositionType::Free: {
            const Vec3 then = worldToNode.transformPoint({p.startX[i], p.startY[i], 0});
            centre = centre - (Vec2(now.x - then.x, now.y - then.y) - offset);
            break;
        }
        // The same correction in the parent's coordinates: with the emitter at 50, a start at 20
        // and an own x of 4, the centre is 4 - 30 = -26.
        case PositionType::Relative:
            centre = Vec2(p.x[i] - (current.x - p.startX[i]), p.y[i] - (current.y - p.startY[i])) + offset;
            break;
        case PositionType::Grouped:
            centre = centre + offset;
            break;
        }

        // The square of side `size` around the centre, turned clockwise by the rotation.
        const float h = p.size[i] / 2;
        // Negated because the sine and cosine below turn counter-clockwise for a positive angle. A
        // rotation of 90 gives c = 0 and n = -1, so with h = 5 the bottom left corner lands at
        // (-5, 5), the top left: a clockwise quarter turn.
        const float r = -p.rotation[i] * kRadiansPerDegree;
        const float c = std::cos(r);
        const float n = std::sin(r);
        V3F_C4B_T2F_Quad& quad = quads_[i];
        quad.bl.vertices.x = -h * c + h * n + centre.x;
        quad.bl.vertices.y = -h * n - h * c + centre.y;
        quad.br.vertices.x = h * c + h * n + centre.x;
        quad.br.vertices.y = h * n - h * c + centre.y;
        quad.tr.vertices.x = h * c - h * n + centre.x;
        quad.tr.vertices.y = h * n + h * c + centre.y;
        quad.tl.vertices.x = -h * c - h * n + centre.x;
        quad.tl.vertices.y = -h * n + h * c + centre.y;

        // Truncated; it also saturates, so that a colour that has run past 0 or 1 is not wrapped round.
        const float a = p.alpha[i];
        // With opacityModifyRGB_ the colour is multiplied by its alpha, as premultiplied blending
        // expects: red 0.8 at alpha 0.5 is written as 0.4.
        const Color4B color = opacityModifyRGB_ ? Color4B(Color4F(p.red[i] * a, p.green[i] * a, p.blue[i] * a, a))
                                                : Color4B(Color4F(p.red[i], p.green[i], p.blue[i], a));
        // One colour for the whole square. The texture coordinates beside it are left as
        // initTexCoordsWithRect wrote them.
        quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
    }
}

// Uploads totalParticles_ quads, dead slots included. glBufferSubData cannot enlarge a buffer, so
// setupBuffers must have made it at least this large.
void ParticleSystemQuad::postStep() {
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytesOf(static_cast<std::size_t>(totalParticles_), sizeof(V3F_C4B_T2F_Quad)),
                    quads_.get());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ParticleSystemQuad::setBatchNode(ParticleBatchNode* batchNode) {
    if (batchNode_ == batchNode)
        return;
    ParticleBatchNode* const old = batchNode_;
    ParticleSystem::setBatchNode(batchNode);
    // Entering a batch gives up the emitter's own storage, and leaving one builds it again. Going
    // from one batch to another touches neither.
    if (batchNode && !old) {
        // The batch, had one been built, would have been handed the quads first.
        quads_.reset();
        indices_.reset();
        deleteBuffers();
    } else if (!batchNode && old) {
        // The texture would have been the old batch's; no batch is built.
        if (allocMemory())
            initIndices();
        setupBuffers();
    }
}

void ParticleSystemQuad::setTotalParticles(int count) {
    if (count <= allocatedParticles_) {
        totalParticles_ = count;
        // The rate that fills the whole room in one lifetime: 100 particles living 2 seconds give
        // 50 per second. It replaces a rate set by setEmissionRate.
        emissionRate_ = static_cast<float>(count) / life_;
        resetSystem();
        return;
    }
    if (!particleData_.init(count)) {
        // The old arrays are gone with their particles; nothing is emitted until the room is there again.
        particleCount_ = 0;
        return;
    }
    const auto oldCount = static_cast<std::size_t>(allocatedParticles_);
    const auto newCount = static_cast<std::size_t>(count);
    auto quads = reallocate(quads_, oldCount, newCount);
    auto indices = reallocate(indices_, oldCount * kIndicesPerQuad, newCount * kIndicesPerQuad);
    // Each block that could be had is kept, since a larger one still serves the old count. If
    // either failed, the counts stay as they were, and a later call for more room tries again.
    const bool grown = quads && indices;
    if (quads)
        quads_ = std::move(quads);
    if (indices)
        indices_ = std::move(indices);
    if (!grown)
        return;

    // This also wipes the copied values and the texture coordinates, which is why updateTexCoords
    // has to follow.
    std::fill_n(quads_.get(), newCount, V3F_C4B_T2F_Quad{});
    std::fill_n(indices_.get(), newCount * kIndicesPerQuad, std::uint16_t{0});
    // Both counts must rise before the calls below: initIndices and setupBuffers go by
    // totalParticles_, updateTexCoords by allocatedParticles_.
    allocatedParticles_ = totalParticles_ = count;
    if (batchNode_) {
        for (int i = 0; i < totalParticles_; ++i)
            particleData_.atlasIndex[i] = i;
    }
    initIndices();
    setupBuffers();
    // Puts the whole texture on each quad, even where setTextureWithRect had chosen a part of it.
    updateTexCoords();
    emissionRate_ = static_cast<float>(count) / life_;
    resetSystem();
}

// Without a texture there is no size to take the whole of.
void ParticleSystemQuad::setTexture(Texture2D* texture) {
    if (!texture) {
        ParticleSystem::setTexture(nullptr);
        return;
    }
    setTextureWithRect(texture, {Vec2::ZERO, texture->getContentSize()});
}

bool ParticleSystemQuad::initWithTotalParticles(int count) {
    // allocMemory and the two calls after it size their work by totalParticles_, so the base class
    // is initialised first.
    if (!ParticleSystem::initWithTotalParticles(count) || !allocMemory())
        return false;
    initIndices();
    setupBuffers();
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP));
    return true;
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    // A null texture has no name to compare.
    if (!texture || !texture_ || texture_->getName() != texture->getName())
        ParticleSystem::setTexture(texture);
    // Comes after the texture change, because the coordinates are divided by the size of the
    // texture now held. It runs for an unchanged texture too, as the rectangle may be new.
    initTexCoordsWithRect(rect);
}

void ParticleSystemQuad::updateTexCoords() {
    if (texture_)
        initTexCoordsWithRect({Vec2::ZERO, texture_->getContentSize()});
}

// Leaves either both arrays, zeroed, or neither. The old ones are freed first, so their contents
// are lost even if the new allocation fails.
bool ParticleSystemQuad::allocMemory() {
    quads_.reset();
    indices_.reset();
    // A negative count would turn into a huge unsigned one, so it is taken as 0.
    const auto count = static_cast<std::size_t>(std::max(totalParticles_, 0));
    quads_ = allocate<V3F_C4B_T2F_Quad>(count);
    indices_ = allocate<std::uint16_t>(count * kIndicesPerQuad);
    if (!quads_ || !indices_) {
        quads_.reset();
        indices_.reset();
        return false;
    }
    std::fill_n(quads_.get(), count, V3F_C4B_T2F_Quad{});
    std::fill_n(indices_.get(), count * kIndicesPerQuad, std::uint16_t{0});
    return true;
}

// Gives each quad its own run of vertices: with four to a quad, particle 2 uses vertices 8 to 11.
// Sixteen bits reach 65536 vertices, which is 16384 quads.
void ParticleSystemQuad::initIndices() {
    for (int i = 0; i < totalParticles_; ++i) {
        const auto first = static_cast<std::size_t>(i) * kIndicesPerQuad;
        for (int corner = 0; corner < kIndicesPerQuad; ++corner)
            indices_[first + corner] = static_cast<std::uint16_t>(i * kVerticesPerQuad + kQuadIndices[corner]);
    }
}

// Texture rows run downward, so the top corners take the rectangle's smaller v.
void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect) {
    const float scale = director_->getContentScaleFactor();
    const Rect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);
    const Size atlas =
        texture_ ? Size(static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh()))
                 : rect.size;
    // For a rectangle at (10, 20) of 30 by 40 points, a scale of 2 and a texture of 200 by 400
    // pixels, left is 20 / 200 = 0.1, right 0.1 + 60 / 200 = 0.4, bottom 0.1 and top 0.1 + 80 /
    // 400 = 0.3.
    const float left = pixels.origin.x / atlas.width;
    const float bottom = pixels.origin.y / atlas.height;
    const float right = left + pixels.size.width / atlas.width;
    const float top = bottom + pixels.size.height / atlas.height;

    // A batch would have its own quads of this emitter changed; no batch is built.
    if (batchNode_)
        return;
    // Covers all the allocated slots, not just totalParticles_, so that a count that was lowered
    // can rise again within the room without new coordinates.
    for (int i = 0; i < allocatedParticles_; ++i) {
        V3F_C4B_T2F_Quad& quad = quads_[i];
        quad.tl.texCoords = {left, bottom};
        quad.tr.texCoords = {right, bottom};
        quad.bl.texCoords = {left, top};
        quad.br.texCoords = {right, top};
    }
}

void ParticleSystemQuad::setupBuffers() {
    if (usesVAO())
        setupVBOandVAO();
    else
        setupVBO();
}

// The buffers mirror the quads for a device that draws from them; the quad command draws from the quads themselves.
void ParticleSystemQuad::setupVBOandVAO() {
    // Old names are deleted first, so this can be called again whenever the room changes. GL
    // ignores a name of 0, which covers the first call.
    glDeleteBuffers(2, buffers_.data());
    buffers_ = {};
    glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
    GL::bindVAO(0);

    glGenVertexArrays(1, &vao_);
    // Bound before the attributes are described, because the vertex array records them together
    // with the index buffer. Each attribute pointer also takes the array buffer bound at that
    // moment, here the quads.
    GL::bindVAO(vao_);
    glGenBuffers(2, buffers_.data());
    const auto count = static_cast<std::size_t>(totalParticles_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, bytesOf(count, sizeof(V3F_C4B_T2F_Quad)), quads_.get(), GL_DYNAMIC_DRAW);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(V3F_C4B_T2F));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(GLProgram::kPositionLocation);
    // Only x and y are read; the stride steps over z. The colour bytes below are normalised, so
    // that 255 reaches the shader as 1.
    glVertexAttribPointer(GLProgram::kPositionLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(V3F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(GLProgram::kColorLocation);
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          at(offsetof(V3F_C4B_T2F, colors)));
    glEnableVertexAttribArray(GLProgram::kTexCoordLocation);
    glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(V3F_C4B_T2F, texCoords)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytesOf(count * kIndicesPerQuad, sizeof(std::uint16_t)), indices_.get(),
                 GL_STATIC_DRAW);
    // The vertex array is unbound first. The index buffer binding belongs to it, so unbinding that
    // buffer earlier would take the indices out of the vertex array.
    GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Without a vertex array there is nothing to record attribute pointers in, so only the two buffers
// are filled.
void ParticleSystemQuad::setupVBO() {
    glDeleteBuffers(2, buffers_.data());
    buffers_ = {};
    glGenBuffers(2, buffers_.data());
    const auto count = static_cast<std::size_t>(totalParticles_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, bytesOf(count, sizeof(V3F_C4B_T2F_Quad)), quads_.get(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytesOf(count * kIndicesPerQuad, sizeof(std::uint16_t)), indices_.get(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// The names are set to 0 after deletion, so a second call deletes nothing.
void ParticleSystemQuad::deleteBuffers() {
    glDeleteBuffers(2, buffers_.data());
    buffers_ = {};
    if (usesVAO()) {
        glDeleteVertexArrays(1, &vao_);
        vao_ = 0;
        GL::bindVAO(0);
    }
}

} // namespace rill
