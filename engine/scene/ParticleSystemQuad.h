#pragma once

#include "engine/renderer/GLTypes.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/scene/ParticleSystem.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rill {

/// An emitter that shows each particle as a coloured, turned square of its texture. The squares go through the
/// renderer's batching, so emitters of one texture share a draw call. Without a texture nothing is drawn.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// Null where the property list is invalid.
    static ParticleSystemQuad* create(std::string_view plistFile);

    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;

    std::string getDescription() const override;
    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void updateParticleQuads() override;
    /// Copies the quads into the vertex buffer.
    void postStep() override;

public:
    void setBatchNode(ParticleBatchNode* batchNode) override;
    /// A larger count makes room for it, and a smaller one keeps the room there is; either restarts the emission.
    void setTotalParticles(int count) override;
    /// Shows the whole texture on each particle.
    void setTexture(Texture2D* texture) override;
    bool initWithTotalParticles(int count) override;

    /// Shows a rectangle of it, in points from its top left corner.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    /// Shows the whole of the texture again.
    void updateTexCoords();

    /// One quad for each particle slot; the first ones are those of the living particles, as of the last update.
    const V3F_C4B_T2F_Quad* getQuads() const { return quads_.get(); }
    const std::uint16_t* getIndices() const { return indices_.get(); }

private:
    bool allocMemory();
    void initIndices();
    void initTexCoordsWithRect(const Rect& rect);
    void setupVBOandVAO();
    void setupVBO();
    void setupBuffers();
    void deleteBuffers();

    std::unique_ptr<V3F_C4B_T2F_Quad[]> quads_;
    std::unique_ptr<std::uint16_t[]> indices_;
    GLName vao_ = 0;
    std::array<GLName, 2> buffers_{}; ///< Vertices, then indices.
    QuadCommand quadCommand_;
};

} // namespace rill
