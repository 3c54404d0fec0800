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
    layerAndOuterBits_ = (1U << std::min(depth, kStencilBits)) - 1;
    outerStencil_ = GL::getStencilState();
    outerDepthWrite_ = GL::isDepthWriteEnabled();

    GL::setDepthWrite(false);
    GL::setStencilState(writing(bit, inverted_ ? StencilOp::Replace : StencilOp::Zero));
    drawFullScreenQuadClearStencil();
    GL::setStencilState(writing(bit, inverted_ ? StencilOp::Zero : StencilOp::Replace));
}

void StencilStateManager::onAfterDrawStencil() const {
    GL::setDepthWrite(outerDepthWrite_);
    GL::setStencilState({.enabled = true,
                         .writeMask = 0,
                         .function = CompareFunc::Equal,
                         .reference = static_cast<int>(layerAndOuterBits_),
                         .valueMask = layerAndOuterBits_});
}

void StencilStateManager::onAfterVisit() const {
    GL::setStencilState(outerStencil_);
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
