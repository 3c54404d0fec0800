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

/// What GL was last told. Nothing stands for unknown.
struct Shadow {
    std::optional<GLName> program;
    std::optional<bool> blend;
    std::optional<BlendFunc> blendFactors;
    std::optional<std::uint32_t> activeUnit;
    std::array<std::optional<GLName>, kTextureUnits> textures;
    std::optional<GLName> vao;
    std::optional<std::uint32_t> attribs;
    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<CompareFunc> depthFunction;
    std::optional<bool> cullFace;
    std::optional<CullFaceSide> cullFaceSide;
    std::optional<FrontFace> frontFace;
    StencilState stencil;
    bool depthStillClear = false;
};

constinit Shadow shadow;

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

void noteDepthAccess() {
    if (isDepthTestEnabled() && isDepthWriteEnabled())
        shadow.depthStillClear = false;
}

void activateUnit(std::uint32_t unit) {
    if (changes(shadow.activeUnit, unit))
        glActiveTexture(GL_TEXTURE0 + unit);
}

} // namespace

// The active unit is forgotten too: a new context starts on unit 0, whatever was last recorded.
void invalidateStateCache() {
    if (Director* director = Director::findInstance())
        director->resetMatrixStack();
    shadow = {};
}

void useProgram(GLName program) {
    if (changes(shadow.program, program))
        glUseProgram(program);
}

void deleteProgram(GLName program) {
    if (shadow.program == program)
        shadow.program.reset();
    glDeleteProgram(program);
}

// Blending is switched at every call, not only when the factors change, because the renderer switches it for whole
// groups of commands; and (One, Zero) is passed on as well, so that the recorded factors are those that GL holds.
void blendFunc(BlendFactor src, BlendFactor dst) {
    const BlendFunc factors{src, dst};
    setBlend(factors != BlendFunc::DISABLE);
    if (!changes(shadow.blendFactors, factors))
        return;
    glBlendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
    mirror(&StateBlock::setBlendSrc, src);
    mirror(&StateBlock::setBlendDst, dst);
}

void setBlend(bool enabled) {
    if (changes(shadow.blend, enabled))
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

void bindTextureN(std::uint32_t unit, GLName texture, std::uint32_t textureType) {
    if (unit >= kTextureUnits || !changes(shadow.textures[unit], texture))
        return;
    activateUnit(unit);
    glBindTexture(textureType, texture);
}

void deleteTexture(GLName texture) {
    for (auto& bound : shadow.textures) {
        if (bound == texture)
            bound.reset();
    }
    glDeleteTextures(1, &texture);
}

void bindVAO(GLName vao) {
    if (shadow.vao == vao || !Configuration::getInstance()->supportsShareableVAO())
        return;
    shadow.vao = vao;
    glBindVertexArray(vao);
}

// Before the first call and after a reset every array is set as asked, disabled ones too: an array left enabled
// without data behind it would be read by the next draw.
void enableVertexAttribs(std::uint32_t flags) {
    bindVAO(0);
    const std::uint32_t changed = shadow.attribs ? *shadow.attribs ^ flags : ~0U;
    shadow.attribs = flags;
    for (std::uint32_t location = 0; location < kVertexAttribs && changed >> location != 0; ++location) {
        const std::uint32_t bit = 1U << location;
        if (changed & flags & bit)
            glEnableVertexAttribArray(location);
        else if (changed & bit)
            glDisableVertexAttribArray(location);
    }
}

void setDepthTest(bool enabled) {
    if (changes(shadow.depthTest, enabled))
        setCapability(GL_DEPTH_TEST, enabled);
    mirror(&StateBlock::setDepthTest, enabled);
    noteDepthAccess();
}

bool isDepthTestEnabled() {
    return shadow.depthTest.value_or(false);
}

void setDepthWrite(bool enabled) {
    if (changes(shadow.depthWrite, enabled))
        glDepthMask(enabled);
    mirror(&StateBlock::setDepthWrite, enabled);
    noteDepthAccess();
}

bool isDepthWriteEnabled() {
    return shadow.depthWrite.value_or(true);
}

void noteDepthCleared() {
    shadow.depthStillClear = true;
    noteDepthAccess();
}

bool isDepthStillClear() {
    return shadow.depthStillClear;
}

void setDepthFunction(CompareFunc function) {
    if (changes(shadow.depthFunction, function))
        glDepthFunc(static_cast<GLenum>(function));
    mirror(&StateBlock::setDepthFunction, function);
}

CompareFunc getDepthFunction() {
    return shadow.depthFunction.value_or(CompareFunc::Less);
}

void setCullFace(bool enabled) {
    if (changes(shadow.cullFace, enabled))
        setCapability(GL_CULL_FACE, enabled);
    mirror(&StateBlock::setCullFace, enabled);
}

bool isCullFaceEnabled() {
    return shadow.cullFace.value_or(false);
}

void setCullFaceSide(CullFaceSide side) {
    if (changes(shadow.cullFaceSide, side))
        glCullFace(static_cast<GLenum>(side));
    mirror(&StateBlock::setCullFaceSide, side);
}

void setFrontFace(FrontFace winding) {
    if (changes(shadow.frontFace, winding))
        glFrontFace(static_cast<GLenum>(winding));
    mirror(&StateBlock::setFrontFace, winding);
}

// Clipping changes the stencil state at every step, so it is recorded without being compared.
void setStencilState(const StencilState& state) {
    shadow.stencil = state;
    setCapability(GL_STENCIL_TEST, state.enabled);
    glStencilMask(state.writeMask);
    glStencilFunc(static_cast<GLenum>(state.function), state.reference, state.valueMask);
    glStencilOp(static_cast<GLenum>(state.fail), static_cast<GLenum>(state.depthFail), static_cast<GLenum>(state.pass));
}

StencilState getStencilState() {
    return shadow.stencil;
}

GLName queryFrameBuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLName>(name);
}

} // namespace rill::GL
