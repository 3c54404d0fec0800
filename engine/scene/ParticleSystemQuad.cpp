#include "engine/scene/ParticleSystemQuad.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <cmath>

namespace rill {

namespace {

using enum ParticleData::Property;

Color4B colorOf(const ParticleData& particles, std::size_t index, bool premultiply) {
    const float alpha = particles[kAlpha][index];
    const float factor = premultiply ? alpha : 1;
    return Color4B(Color4F(particles[kRed][index] * factor, particles[kGreen][index] * factor,
                           particles[kBlue][index] * factor, alpha));
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(std::string_view plistFile) {
    return make<ParticleSystemQuad>(&ParticleSystem::initWithFile, plistFile);
}

bool ParticleSystemQuad::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count))
        return false;
    quads_.reserve(getParticles().capacity());
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP));
    return true;
}

std::string ParticleSystemQuad::getDescription() const {
    return StringUtils::format("<ParticleSystemQuad | Tag = %d, Total Particles = %d>", tag_, getTotalParticles());
}

void ParticleSystemQuad::setTotalParticles(int count) {
    ParticleSystem::setTotalParticles(count);
    quads_.reserve(getParticles().capacity());
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    if (!texture) {
        ParticleSystem::setTexture(nullptr);
        return;
    }
    setTextureWithRect(texture, {Vec2::ZERO, texture->getContentSize()});
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    if (!texture || !getTexture() || getTexture()->getName() != texture->getName())
        ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect);
}

// The rectangle is taken in pixels over the texture's size in pixels. Texture rows run downward, so the top corners
// take the rectangle's smaller v.
void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect) {
    const float scale = director_->getContentScaleFactor();
    const Texture2D* texture = getTexture();
    const Size atlas = texture ? texture->getContentSizeInPixels() : rect.size;
    const float left = rect.getMinX() * scale / atlas.width;
    const float bottom = rect.getMinY() * scale / atlas.height;
    topLeft_ = {left, bottom};
    bottomRight_ = {left + rect.size.width * scale / atlas.width, bottom + rect.size.height * scale / atlas.height};
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (quads_.empty() || getParticleCount() == 0 || !getTexture())
        return;
    command_.init(globalZOrder_, getTexture()->getName(), glProgramState_, getBlendFunc(), quads_.data(),
                  static_cast<int>(quads_.size()), transform, flags);
    renderer->addCommand(&command_);
}

void ParticleSystemQuad::updateParticleQuads() {
    const ParticleData& particles = getParticles();
    quads_.clear();
    if (particles.size() == 0)
        return;

    const Vec2 origin = getEmitterOrigin();
    const Mat4 toNode = getPositionType() == PositionType::Free ? getWorldToNodeTransform() : Mat4::IDENTITY;
    const bool staysBehind = getPositionType() != PositionType::Grouped;
    const bool premultiply = isOpacityModifyRGB();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // From the emitter back to where it stood when the particle was born.
        Vec3 lag;
        if (staysBehind)
            toNode.transformVector({particles[kStartX][i] - origin.x, particles[kStartY][i] - origin.y, 0}, &lag);
        const Vec2 centre{particles[kX][i] + lag.x, particles[kY][i] + lag.y};

        const float angle = -toRadians(particles[kRotation][i]);
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (particles[kSize][i] / 2);
        const Vec2 up{-right.y, right.x};
        const Color4B color = colorOf(particles, i, premultiply);
        const auto corner = [color](Vec2 at, float u, float v) { return V3F_C4B_T2F{{at.x, at.y, 0}, color, {u, v}}; };
        quads_.push_back({corner(centre - right + up, topLeft_.u, topLeft_.v),
                          corner(centre - right - up, topLeft_.u, bottomRight_.v),
                          corner(centre + right + up, bottomRight_.u, topLeft_.v),
                          corner(centre + right - up, bottomRight_.u, bottomRight_.v)});
    }
}

} // namespace rill
