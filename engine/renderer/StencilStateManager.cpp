#include "engine/renderer/StencilStateManager.h"

#include "engine/director/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"

namespace rill {

namespace {

constexpr int kStencilBits = 8;

/// The number of clipping levels that are open.
int depth = 0;

/// Every fragment fails the test, which keeps it off the colour buffer, and `operation` acts on `bit`.
StencilState writing(std::uint32_t bit, StencilOp operation) {
    return {.enabled = true,
            .writeMask = bit,
            .function = CompareFunc::Never,
            .reference = static_cast<int>(bit),
            .valueMask = bit,
            .fail = operation};
}

} // namespace

void StencilStateManager::onBeforeVisit() {
    const std::uint32_t bit = depth < kStencilBits ? 1U << depth : 0;
    ++depth;
    mask_layer_le_ = (1U << std::min(depth, kStencilBits)) - 1;
    const StencilState outer = GL::getStencilState();
    currentStencilEnabled_ = outer.enabled;
    currentStencilWriteMask_ = outer.writeMask;
    currentStencilFunc_ = outer.function;
    currentStencilRef_ = outer.reference;
    currentStencilValueMask_ = outer.valueMask;
    currentStencilFail_ = outer.fail;
    currentStencilPassDepthFail_ = outer.depthFail;
    currentStencilPassDepthPass_ = outer.pass;
    currentDepthWriteMask_ = GL::isDepthWriteEnabled();

    GL::setDepthWrite(false);
    GL::setStencilState(writing(bit, inverted_ ? StencilOp::Replace : StencilOp::Zero));
    drawFullScreenQuadClearStencil();
    GL::setStencilState(writing(bit, inverted_ ? StencilOp::Zero : StencilOp::Replace));
}

void StencilStateManager::onAfterDrawStencil() const {
    GL::setDepthWrite(currentDepthWriteMask_);
    GL::setStencilState({.enabled = true,
                         .writeMask = 0,
                         .function = CompareFunc::Equal,
                         .reference = static_cast<int>(mask_layer_le_),
                         .valueMask = mask_layer_le_});
}

void StencilStateManager::onAfterVisit() const {
    GL::setStencilState(savedStencilState());
    --depth;
}

StencilState StencilStateManager::savedStencilState() const {
    return {.enabled = currentStencilEnabled_,
            .writeMask = currentStencilWriteMask_,
            .function = currentStencilFunc_,
            .reference = currentStencilRef_,
            .valueMask = currentStencilValueMask_,
            .fail = currentStencilFail_,
            .depthFail = currentStencilPassDepthFail_,
            .pass = currentStencilPassDepthPass_};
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
