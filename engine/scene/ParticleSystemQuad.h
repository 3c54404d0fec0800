#pragma once

#include "engine/renderer/QuadCommand.h"
#include "engine/scene/ParticleSystem.h"

#include <vector>

namespace rill {

/// An emitter that shows each particle as a coloured, turned square of its texture. The squares go through the
/// renderer's batching, so emitters of one texture share a draw call. Without a texture nothing is drawn.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// Null where the property list is invalid.
    static ParticleSystemQuad* create(std::string_view plistFile);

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

private:
    void initTexCoordsWithRect(const Rect& rect);

    /// One for each particle as of the last update.
    std::vector<V3F_C4B_T2F_Quad> quads_;
    Tex2F topLeft_{0, 0};
    Tex2F bottomRight_{1, 1};
    QuadCommand command_;
};

} // namespace rill
