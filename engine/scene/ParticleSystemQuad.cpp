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

ParticleSystemQuad::~ParticleSystemQuad() {
    deleteBuffers();
}

bool ParticleSystemQuad::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count))
        return false;
    allocateQuads(getParticles().capacity());
    setupBuffers();
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP));
    return true;
}

void ParticleSystemQuad::allocateQuads(std::size_t count) {
    quads_.assign(count, {});
    indices_.assign(count * kIndicesPerQuad, 0);
    for (std::size_t index = 0; index < indices_.size(); ++index) {
        const std::size_t quad = index / kIndicesPerQuad;
        indices_[index] = static_cast<std::uint16_t>(quad * kVerticesPerQuad + kQuadIndices[index % kIndicesPerQuad]);
    }
}

// The buffers mirror the quads for a device that draws from them; the quad command draws from the quads themselves.
void ParticleSystemQuad::setupBuffers() {
    deleteBuffers();
    const bool withVAO = Configuration::getInstance()->supportsShareableVAO();
    if (withVAO) {
        glGenVertexArrays(1, &vao_);
        GL::bindVAO(vao_);
    }
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(V3F_C4B_T2F_Quad)), quads_.data(),
                 GL_DYNAMIC_DRAW);
    if (withVAO) {
        constexpr auto kStride = static_cast<GLsizei>(sizeof(V3F_C4B_T2F));
        const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(GLProgram::kPositionLocation);
        glVertexAttribPointer(GLProgram::kPositionLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(V3F_C4B_T2F, vertices)));
        glEnableVertexAttribArray(GLProgram::kColorLocation);
        glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              at(offsetof(V3F_C4B_T2F, colors)));
        glEnableVertexAttribArray(GLProgram::kTexCoordLocation);
        glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(V3F_C4B_T2F, texCoords)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STATIC_DRAW);
    if (withVAO)
        GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void ParticleSystemQuad::deleteBuffers() {
    glDeleteBuffers(2, buffers_.data());
    buffers_ = {};
    if (vao_ != 0) {
        GL::bindVAO(0);
        glDeleteVertexArrays(1, &vao_);
        vao_ = 0;
    }
}

void ParticleSystemQuad::postStep() {
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads_.size() * sizeof(V3F_C4B_T2F_Quad)),
                    quads_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::string ParticleSystemQuad::getDescription() const {
    return StringUtils::format("<ParticleSystemQuad | Tag = %d, Total Particles = %d>", tag_, getTotalParticles());
}

void ParticleSystemQuad::setTotalParticles(int count) {
    const std::size_t allocated = quads_.size();
    ParticleSystem::setTotalParticles(count);
    if (getParticles().capacity() <= allocated)
        return;
    allocateQuads(getParticles().capacity());
    setupBuffers();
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
    const Size atlas =
        texture ? Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()))
                : rect.size;
    const float left = rect.getMinX() * scale / atlas.width;
    const float bottom = rect.getMinY() * scale / atlas.height;
    topLeft_ = {left, bottom};
    bottomRight_ = {left + rect.size.width * scale / atlas.width, bottom + rect.size.height * scale / atlas.height};
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    const int count = getParticleCount();
    if (count == 0 || !getTexture())
        return;
    command_.init(globalZOrder_, getTexture()->getName(), glProgramState_, getBlendFunc(), quads_.data(), count,
                  transform, flags);
    renderer->addCommand(&command_);
}

void ParticleSystemQuad::updateParticleQuads() {
    const ParticleData& particles = getParticles();
    if (particles.size() == 0)
        return;

    const Vec2 current = getEmitterOrigin();
    const Mat4 toNode = getWorldToNodeTransform();
    const bool premultiply = isOpacityModifyRGB();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Where the particle is drawn: in the free case from where the emitter stood at its birth, seen from the
        // node; in the relative case dragged along with the emitter.
        Vec2 centre{particles[kX][i], particles[kY][i]};
        const Vec2 start{particles[kStartX][i], particles[kStartY][i]};
        switch (getPositionType()) {
        case PositionType::Free: {
            const Vec3 now = toNode.transformPoint({current.x, current.y, 0});
            const Vec3 then = toNode.transformPoint({start.x, start.y, 0});
            centre = centre - Vec2(now.x - then.x, now.y - then.y);
            break;
        }
        case PositionType::Relative:
            centre = {centre.x - (current.x - start.x), centre.y - (current.y - start.y)};
            break;
        case PositionType::Grouped:
            break;
        }

        // The square of side `size` around the centre, turned clockwise by the rotation.
        const float half = particles[kSize][i] / 2;
        const float angle = -particles[kRotation][i] * 0.017453292f;
        const float c = std::cos(angle);
        const float n = std::sin(angle);
        const Color4B color = colorOf(particles, i, premultiply);
        V3F_C4B_T2F_Quad& quad = quads_[i];
        const auto place = [color](V3F_C4B_T2F& vertex, float x, float y, Tex2F texCoords) {
            vertex.vertices.x = x;
            vertex.vertices.y = y;
            vertex.colors = color;
            vertex.texCoords = texCoords;
        };
        place(quad.bl, -half * c + half * n + centre.x, -half * n - half * c + centre.y, {topLeft_.u, bottomRight_.v});
        place(quad.br, half * c + half * n + centre.x, half * n - half * c + centre.y,
              {bottomRight_.u, bottomRight_.v});
        place(quad.tr, half * c - half * n + centre.x, half * n + half * c + centre.y, {bottomRight_.u, topLeft_.v});
        place(quad.tl, -half * c - half * n + centre.x, -half * n + half * c + centre.y, {topLeft_.u, topLeft_.v});
    }
}

} // namespace rill
