#include "engine/renderer/GLStateCache.h"

#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/RenderState.h"

#include <array>
#include <optional>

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

/// The fixed-function switches, which the renderer and the render-state blocks change through here as well. Nothing
/// stands for unknown.
struct Switches {
    std::optional<bool> blend;
    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<CompareFunc> depthFunction;
    std::optional<bool> cullFace;
    std::optional<CullFaceSide> cullFaceSide;
    std::optional<FrontFace> frontFace;
    StencilState stencil;
    bool depthStillClear = false;
};

constinit Cache cache;
constinit Switches switches;

/// Records `value` and tells whether GL must hear of it.
template <class T>
bool changes(std::optional<T>& recorded, T value) {
    if (recorded == value)
        return false;
    recorded = value;
    return true;
}

template <class T>
void mirror(void (StateBlock::*setter)(T), T value) {
    if (StateBlock* block = StateBlock::getDefault())
        (block->*setter)(value);
}

void setCapability(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void activateUnit(std::uint32_t unit) {
    if (cache.activeTexture == GL_TEXTURE0 + unit)
        return;
    cache.activeTexture = GL_TEXTURE0 + unit;
    glActiveTexture(cache.activeTexture);
}

void noteDepthAccess() {
    if (isDepthTestEnabled() && isDepthWriteEnabled())
        switches.depthStillClear = false;
}

} // namespace

void invalidateStateCache() {
    if (Director* director = Director::findInstance())
        director->resetMatrixStack();
    const GLenum activeTexture = cache.activeTexture;
    cache = {};
    cache.activeTexture = activeTexture;
    switches = {};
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

// The switch is set at every call, not only when the pair changes: the renderer switches blending on for whole
// groups of commands, and a command that asks for none would otherwise be blended with the factors GL still holds.
void blendFunc(BlendFactor src, BlendFactor dst) {
    const bool blending = BlendFunc{src, dst} != BlendFunc::DISABLE;
    setBlend(blending);
    const auto source = static_cast<std::uint32_t>(src);
    const auto destination = static_cast<std::uint32_t>(dst);
    if (source == cache.blendSrc && destination == cache.blendDst)
        return;
    cache.blendSrc = source;
    cache.blendDst = destination;
    if (blending) {
        glBlendFunc(source, destination);
        mirror(&StateBlock::setBlendSrc, src);
        mirror(&StateBlock::setBlendDst, dst);
    }
}

void setBlend(bool enabled) {
    if (changes(switches.blend, enabled))
        setCapability(GL_BLEND, enabled);
    mirror(&StateBlock::setBlend, enabled);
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

void setDepthTest(bool enabled) {
    if (changes(switches.depthTest, enabled))
        setCapability(GL_DEPTH_TEST, enabled);
    mirror(&StateBlock::setDepthTest, enabled);
    noteDepthAccess();
}

bool isDepthTestEnabled() {
    return switches.depthTest.value_or(false);
}

void setDepthWrite(bool enabled) {
    if (changes(switches.depthWrite, enabled))
        glDepthMask(enabled);
    mirror(&StateBlock::setDepthWrite, enabled);
    noteDepthAccess();
}

bool isDepthWriteEnabled() {
    return switches.depthWrite.value_or(true);
}

void noteDepthCleared() {
    switches.depthStillClear = true;
    noteDepthAccess();
}

bool isDepthStillClear() {
    return switches.depthStillClear;
}

void setDepthFunction(CompareFunc function) {
    if (changes(switches.depthFunction, function))
        glDepthFunc(static_cast<GLenum>(function));
    mirror(&StateBlock::setDepthFunction, function);
}

CompareFunc getDepthFunction() {
    return switches.depthFunction.value_or(CompareFunc::Less);
}

void setCullFace(bool enabled) {
    if (changes(switches.cullFace, enabled))
        setCapability(GL_CULL_FACE, enabled);
    mirror(&StateBlock::setCullFace, enabled);
}

bool isCullFaceEnabled() {
    return switches.cullFace.value_or(false);
}

void setCullFaceSide(CullFaceSide side) {
    if (changes(switches.cullFaceSide, side))
        glCullFace(static_cast<GLenum>(side));
    mirror(&StateBlock::setCullFaceSide, side);
}

void setFrontFace(FrontFace winding) {
    if (changes(switches.frontFace, winding))
        glFrontFace(static_cast<GLenum>(winding));
    mirror(&StateBlock::setFrontFace, winding);
}

// Clipping changes the stencil state at every step, so it is recorded without being compared.
void setStencilState(const StencilState& state) {
    switches.stencil = state;
    setCapability(GL_STENCIL_TEST, state.enabled);
    glStencilMask(state.writeMask);
    glStencilFunc(static_cast<GLenum>(state.function), state.reference, state.valueMask);
    glStencilOp(static_cast<GLenum>(state.fail), static_cast<GLenum>(state.depthFail), static_cast<GLenum>(state.pass));
}

StencilState getStencilState() {
    return switches.stencil;
}

GLName queryFrameBuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLName>(name);
}

} // namespace rill::GL
