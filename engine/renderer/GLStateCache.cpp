#include "engine/renderer/GLStateCache.h"

#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/RenderState.h"

#include <array>

namespace rill::GL {

namespace {

using StateBlock = RenderState::StateBlock;

constexpr std::size_t kTextureUnits = 16;
constexpr std::uint32_t kVertexAttribs = 16;

/// A name or enum with all bits set: nothing recorded yet.
constexpr std::uint32_t kNone = ~0U;

/// What GL was last told of the state that every draw changes. The first program, texture, unit and blend pair always
/// reach GL; the attribute arrays and the vertex array object start as a fresh context has them, as none.
struct Cache {
    GLName program = kNone;
    std::array<GLName, kTextureUnits> textures = filled(kNone);
    std::uint32_t blendSrc = kNone;
    std::uint32_t blendDst = kNone;
    GLenum activeTexture = kNone;
    std::uint32_t vertexAttribFlags = 0;
    GLName vao = 0;

    static constexpr std::array<GLName, kTextureUnits> filled(GLName name) {
        std::array<GLName, kTextureUnits> names{};
        names.fill(name);
        return names;
    }
};

constinit Cache cache;
constinit bool depthStillClear = false;

void activateUnit(std::uint32_t unit) {
    if (cache.activeTexture == GL_TEXTURE0 + unit)
        return;
    cache.activeTexture = GL_TEXTURE0 + unit;
    glActiveTexture(cache.activeTexture);
}

} // namespace

void invalidateStateCache() {
    if (Director* director = Director::findInstance())
        director->resetMatrixStack();
    const GLenum activeTexture = cache.activeTexture;
    cache = {};
    cache.activeTexture = activeTexture;
    depthStillClear = false;
}

void useProgram(GLName program) {
    if (program == cache.program)
        return;
    cache.program = program;
    glUseProgram(program);
}

void deleteProgram(GLName program) {
    if (program == cache.program)
        cache.program = kNone;
    glDeleteProgram(program);
}

// A pair equal to the one recorded is applied again where the default block says that blending is not switched as
// the pair wants: the renderer switches blending on for whole groups of commands, and a command that asks for none
// would otherwise be blended with the factors that GL still holds.
void blendFunc(BlendFactor src, BlendFactor dst) {
    const bool blending = BlendFunc{src, dst} != BlendFunc::DISABLE;
    StateBlock* const block = StateBlock::getDefault();
    const auto source = static_cast<std::uint32_t>(src);
    const auto destination = static_cast<std::uint32_t>(dst);
    if (source == cache.blendSrc && destination == cache.blendDst && (!block || block->isBlend() == blending))
        return;
    cache.blendSrc = source;
    cache.blendDst = destination;
    if (!blending) {
        glDisable(GL_BLEND);
        if (block)
            block->setBlend(false);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
    if (block) {
        block->setBlend(true);
        block->setBlendSrc(src);
        block->setBlendDst(dst);
    }
}

// Unit 0 is made active even when it holds the texture already: texture calls that follow a bind act on the active
// unit, and would otherwise reach the texture of another unit.
void bindTexture2D(GLName texture) {
    activateUnit(0);
    bindTexture2DN(0, texture);
}

void bindTexture2DN(std::uint32_t unit, GLName texture) {
    bindTextureN(unit, texture, GL_TEXTURE_2D);
}

// A unit past the table is refused rather than written past it.
void bindTextureN(std::uint32_t unit, GLName texture, std::uint32_t textureType) {
    if (unit >= kTextureUnits || cache.textures[unit] == texture)
        return;
    cache.textures[unit] = texture;
    activateUnit(unit);
    glBindTexture(textureType, texture);
}

void deleteTexture(GLName texture) {
    for (GLName& bound : cache.textures) {
        if (bound == texture)
            bound = kNone;
    }
    glDeleteTextures(1, &texture);
}

void bindVAO(GLName vao) {
    if (vao == cache.vao || !Configuration::getInstance()->supportsShareableVAO())
        return;
    cache.vao = vao;
    glBindVertexArray(vao);
}

void enableVertexAttribs(std::uint32_t flags) {
    bindVAO(0);
    for (std::uint32_t location = 0; location < kVertexAttribs; ++location) {
        const std::uint32_t bit = 1U << location;
        if ((flags & bit) == (cache.vertexAttribFlags & bit))
            continue;
        if (flags & bit)
            glEnableVertexAttribArray(location);
        else
            glDisableVertexAttribArray(location);
    }
    cache.vertexAttribFlags = flags;
}

// Depth is only written where its writing is on, so a clear holds until that is switched on.
void noteDepthCleared() {
    depthStillClear = true;
}

void noteDepthWritable() {
    depthStillClear = false;
}

bool isDepthStillClear() {
    return depthStillClear;
}

} // namespace rill::GL
