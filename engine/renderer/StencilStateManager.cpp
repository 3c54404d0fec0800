/*
 * Clips nested content by giving each level a stencil bit of its own. `onBeforeVisit` saves the
 * outer state, resets the bit across the screen and makes the shape mark it; `onAfterDrawStencil`
 * switches from marking to testing, and `onAfterVisit` puts the outer state back. The layer
 * counter is shared by all managers, so the calls must pair up and nest strictly. The saved state
 * lives in the manager, so one manager cannot be open twice at once.
 */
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

/// The layer of the innermost open clipping level; -1 while none is open.
std::int32_t layer = -1;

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
    ++layer;
    // A layer past the buffer's bits writes no bit of its own and tests all the outer ones.
    const std::uint32_t mask = layer < kStencilBits ? 1U << layer : 0;
    // On layer 2 the bit is 4 and the mask with all outer bits is 4 | 3 = 7. On layer 8 the bit is
    // 0 and the mask is 255.
    mask_layer_le_ = mask != 0 ? mask | (mask - 1) : (1U << kStencilBits) - 1;
    // All of this has to be read before the calls below overwrite it.
    currentStencilEnabled_ = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    currentStencilWriteMask_ = static_cast<std::uint32_t>(integerOf(GL_STENCIL_WRITEMASK));
    currentStencilFunc_ = static_cast<GLEnum>(integerOf(GL_STENCIL_FUNC));
    currentStencilRef_ = integerOf(GL_STENCIL_REF);
    currentStencilValueMask_ = static_cast<std::uint32_t>(integerOf(GL_STENCIL_VALUE_MASK));
    currentStencilFail_ = static_cast<GLEnum>(integerOf(GL_STENCIL_FAIL));
    currentStencilPassDepthFail_ = static_cast<GLEnum>(integerOf(GL_STENCIL_PASS_DEPTH_FAIL));
    currentStencilPassDepthPass_ = static_cast<GLEnum>(integerOf(GL_STENCIL_PASS_DEPTH_PASS));

    glEnable(GL_STENCIL_TEST);
    // Limits writes to this level's bit, so the quad and the shape leave the outer levels' marks
    // alone.
    glStencilMask(mask);
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    currentDepthWriteMask_ = depthWrite == GL_TRUE;
    setDepthWrite(false);

    // Every fragment fails the test, so the fail operation writes this level's bit and the colour stays untouched.
    glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
    // GL_REPLACE writes the reference value, which is this level's bit. Normally the bit starts
    // cleared and the shape sets it; inverted, it starts set and the shape clears it.
    glStencilOp(inverted_ ? GL_REPLACE : GL_ZERO, GL_KEEP, GL_KEEP);
    drawFullScreenQuadClearStencil();
    glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
    glStencilOp(inverted_ ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void StencilStateManager::onAfterDrawStencil() const {
    setDepthWrite(currentDepthWriteMask_);
    // A pixel needs every bit up to this level. On layer 1 the mask is 3, so a stencil value of 3
    // passes, while 2, inside the inner shape only, fails.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask_layer_le_), mask_layer_le_);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void StencilStateManager::onAfterVisit() const {
    // Content of the outer level that follows is clipped to the outer shape again. This level's
    // bit stays in the buffer, and the next user of the layer resets it.
    glStencilFunc(currentStencilFunc_, currentStencilRef_, currentStencilValueMask_);
    glStencilOp(currentStencilFail_, currentStencilPassDepthFail_, currentStencilPassDepthPass_);
    glStencilMask(currentStencilWriteMask_);
    if (!currentStencilEnabled_)
        glDisable(GL_STENCIL_TEST);
    --layer;
}

void StencilStateManager::drawFullScreenQuadClearStencil() {
    // With both matrices at identity these corners are already clip coordinates, so the quad fills
    // the viewport whatever camera is in use.
    static constexpr std::array<Vec2, 4> kScreen{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    static constexpr std::array<float, 4> kWhite{1, 1, 1, 1};

    // Declared in this order, the projection is popped first and the model-view after it.
    const ScopedMatrix modelView(MatrixStack::ModelView, Mat4::IDENTITY);
    const ScopedMatrix projection(MatrixStack::Projection, Mat4::IDENTITY);
    GLProgram& program = *GLProgramCache::getInstance()->getGLProgram(shader::kPositionUColor);
    const int colorLocation = program.getUniformLocation("u_color");
    // Uniform values go to the program in use, so this comes before they are set.
    program.use();
    program.setUniformsForBuiltins();
    program.setUniformLocationWith4fv(colorLocation, kWhite.data(), 1);

    // With a buffer bound, GL would take the address of `kScreen` as an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::enableVertexAttribs(GL::kAttribPosition);
    glVertexAttribPointer(GLProgram::kPositionLocation, 2, GL_FLOAT, GL_FALSE, 0, kScreen.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(kScreen.size()));
    Director::getInstance()->getRenderer()->countDrawCall(kScreen.size());
}

} // namespace rill
