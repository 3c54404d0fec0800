#include "engine/scene/CameraBackgroundBrush.h"

#include "engine/math/Mat4.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

namespace rill {

namespace {

/// Draws the viewport's four corners. The colour mask is off, so their positions are all that counts.
void drawWholeViewport() {
    static constexpr float kCorners[] = {-1, 1, -1, -1, 1, 1, 1, -1};
    GL::enableVertexAttribs(GL::kAttribPosition);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace

CameraBackgroundBrush* CameraBackgroundBrush::createDepthBrush(float depth) {
    return make<CameraBackgroundDepthBrush>(depth);
}

CameraBackgroundDepthBrush::CameraBackgroundDepthBrush(float depth) : depth_(depth) {}

CameraBackgroundDepthBrush::~CameraBackgroundDepthBrush() = default;

void CameraBackgroundDepthBrush::drawBackground(Camera* /*camera*/) {
    // A frame that is all 2D never writes depth, and is spared a pass over every pixel.
    if (depth_ == kFarPlane && GL::isDepthStillClear())
        return;
    // Taken at the first draw, so that a scene can be built before there is a GL context.
    if (!programState_)
        programState_ = GLProgramState::getOrCreateWithGLProgramName(shader::kCameraClear);
    if (!programState_)
        return;

    const bool depthTest = GL::isDepthTestEnabled();
    const bool depthWrite = GL::isDepthWriteEnabled();
    const CompareFunc depthFunction = GL::getDepthFunction();
    const StencilState stencil = GL::getStencilState();

    StencilState readOnlyStencil = stencil;
    readOnlyStencil.writeMask = 0;
    GL::setStencilState(readOnlyStencil);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    GL::setDepthTest(true);
    GL::setDepthWrite(true);
    GL::setDepthFunction(CompareFunc::Always);

    programState_->setUniformFloat("depth", depth_);
    programState_->apply(Mat4::IDENTITY);
    drawWholeViewport();

    GL::setDepthFunction(depthFunction);
    GL::setDepthWrite(depthWrite);
    GL::setDepthTest(depthTest);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The stencil state that was found is put back, rather than a write mask of all ones, so that the state cache
    // stays true to GL.
    GL::setStencilState(stencil);
}

} // namespace rill
