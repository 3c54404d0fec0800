#include "engine/renderer/StencilStateManager.h"

#include "engine/director/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/RenderState.h"
#include "engine/renderer/Renderer.h"

namespace rill {

namespace {

constexpr int kStencilBits = 8;

/// The number of clipping levels that are open.
int depth = 0;

GLint integerOf(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void setDepthWrite(bool enabled) {
    glDepthMask(enabled ? GL_TRUE : GL_FALSE);
    if (RenderState::StateBlock* block = RenderState::StateBlock::getDefault())
        block->setDepthWrite(enabled);
    if (enabled)
        GL::noteDepthWritable();
}

} // namespace

void StencilStateManager::onBeforeVisit() {
    const std::uint32_t mask = depth < kStencilBits ? 1U << depth : 0;
    ++depth;
    mask_layer_le_ = (1U << std::min(depth, kStencilBits)) - 1;
    currentStencilEnabled_ = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    currentStencilWriteMask_ = static_cast<std::uint32_t>(integerOf(GL_STENCIL_WRITEMASK));
    currentStencilFunc_ = static_cast<CompareFunc>(integerOf(GL_STENCIL_FUNC));
    currentStencilRef_ = integerOf(GL_STENCIL_REF);
    currentStencilValueMask_ = static_cast<std::uint32_t>(integerOf(GL_STENCIL_VALUE_MASK));
    currentStencilFail_ = static_cast<StencilOp>(integerOf(GL_STENCIL_FAIL));
    currentStencilPassDepthFail_ = static_cast<StencilOp>(integerOf(GL_STENCIL_PASS_DEPTH_FAIL));
    currentStencilPassDepthPass_ = static_cast<StencilOp>(integerOf(GL_STENCIL_PASS_DEPTH_PASS));

    glEnable(GL_STENCIL_TEST);
    glStencilMask(mask);
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    currentDepthWriteMask_ = depthWrite == GL_TRUE;
    setDepthWrite(false);

    // Every fragment fails the test, so the fail operation writes this level's bit and the colour stays untouched.
    glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
    glStencilOp(inverted_ ? GL_REPLACE : GL_ZERO, GL_KEEP, GL_KEEP);
    drawFullScreenQuadClearStencil();
    glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
    glStencilOp(inverted_ ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void StencilStateManager::onAfterDrawStencil() const {
    setDepthWrite(currentDepthWriteMask_);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask_layer_le_), mask_layer_le_);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void StencilStateManager::onAfterVisit() const {
    glStencilFunc(static_cast<GLenum>(currentStencilFunc_), currentStencilRef_, currentStencilValueMask_);
    glStencilOp(static_cast<GLenum>(currentStencilFail_), static_cast<GLenum>(currentStencilPassDepthFail_),
                static_cast<GLenum>(currentStencilPassDepthPass_));
    glStencilMask(currentStencilWriteMask_);
    if (!currentStencilEnabled_)
        glDisable(GL_STENCIL_TEST);
    --depth;
}

void StencilStateManager::drawFullScreenQuadClearStencil() {
    static constexpr std::array<V2F_C4B_T2F, 4> kScreen{{{{-1, -1}}, {{1, -1}}, {{1, 1}}, {{-1, 1}}}};

    const ScopedMatrix projection(MatrixStack::Projection, Mat4::IDENTITY);
    GLProgram& program = *GLProgramCache::getInstance()->getGLProgram(shader::kPositionUColor);
    program.use();
    program.setUniformsForBuiltins(Mat4::IDENTITY);
    program.setUniformLocationWith4f(program.getUniformLocation("u_color"), 1, 1, 1, 1);
    Director::getInstance()->getRenderer()->drawVertices(DrawMode::TriangleFan, kScreen);
}

} // namespace rill
