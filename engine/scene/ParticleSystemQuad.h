#pragma once

#include "engine/renderer/GLTypes.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/scene/ParticleSystem.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rill {

/// An emitter that shows each particle as a coloured, turned square of its texture. The squares go through the
/// renderer's batching, so emitters of one texture share a draw call. Without a texture nothing is drawn.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// Null where the property list is invalid.
    static ParticleSystemQuad* create(std::string_view plistFile);

    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;

    bool initWithTotalParticles(int count) override;
    std::string getDescription() const override;
    void setTotalParticles(int count) override;

    /// Shows the whole texture on each particle.
    void setTexture(Texture2D* texture) override;
    /// Shows a rectangle of it, in points from its top left corner.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void updateParticleQuads() override;
    /// Copies the quads into the vertex buffer.
    void postStep() override;

private:
    void initTexCoordsWithRect(const Rect& rect);
    /// One quad for each particle slot, and the two triangles of each.
    void allocateQuads(std::size_t count);
    void setupBuffers();
    void deleteBuffers();

    /// The first ones are those of the living particles, as of the last update.
    std::vector<V3F_C4B_T2F_Quad> quads_;
    std::vector<std::uint16_t> indices_;
    Tex2F topLeft_{0, 0};
    Tex2F bottomRight_{1, 1};
    GLName vao_ = 0;
    std::array<GLName, 2> buffers_{}; ///< Vertices, then indices.
    QuadCommand command_;
};

} // namespace rill
