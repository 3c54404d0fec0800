/*
 * Paints a quad over the viewport to set its depth before the camera draws the scene. `init` only
 * fills in the corners; `drawBackground` fetches the program when it first has something to draw,
 * sets the GL state that a depth write needs, draws, and puts back the depth state that it read
 * beforehand.
 */
#include "engine/scene/CameraBackgroundBrush.h"

#include "engine/math/Mat4.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

namespace rill {

CameraBackgroundBrush* CameraBackgroundBrush::createDepthBrush(float depth) {
    return make<CameraBackgroundDepthBrush>(depth);
}

CameraBackgroundDepthBrush::CameraBackgroundDepthBrush(float depth) : depth_(depth) {}

CameraBackgroundDepthBrush::~CameraBackgroundDepthBrush() = default;

// The corners are those of clip space, drawn under the identity matrix. Their z stays 0, because
// the depth reaches the program as a uniform.
bool CameraBackgroundDepthBrush::init() {
    // The program is taken at the first draw, so that a scene can be built before there is a GL context.
    quad_.bl.vertices = {-1, -1, 0};
    quad_.br.vertices = {1, -1, 0};
    quad_.tl.vertices = {-1, 1, 0};
    quad_.tr.vertices = {1, 1, 0};
    for (V3F_C4B_T2F* corner : {&quad_.tl, &quad_.bl, &quad_.tr, &quad_.br})
        corner->colors = Color4B(0, 0, 0, 1);
    quad_.tl.texCoords = {0, 1};
    quad_.bl.texCoords = {0, 0};
    quad_.tr.texCoords = {1, 1};
    quad_.br.texCoords = {1, 0};
    return true;
}

void CameraBackgroundDepthBrush::drawBackground(Camera* /*camera*/) {
    // A frame that is all 2D never writes depth, and is spared a pass over every pixel: that pass alone would cost
    // the sprite frame a sixth of its time.
    if (depth_ == kFarPlane && !clearColor_ && GL::isDepthStillClear())
        return;
    if (!glProgramState_)
        glProgramState_ = GLProgramState::getOrCreateWithGLProgramName(shader::kCameraClear);
    // No GL state has been touched yet, so there is nothing to put back. The next draw asks for
    // the program again.
    if (!glProgramState_)
        return;

    const GLboolean colour = clearColor_ ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
    // The quad must leave the stencil as it is.
    glStencilMask(0);

    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLint depthFunction = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    glDepthMask(GL_TRUE);
    // GL writes no depth while the depth test is off, so the test is turned on and made to pass
    // for every fragment.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    GL::noteDepthWritable();

    glProgramState_->setUniformFloat("depth", depth_);
    glProgramState_->apply(Mat4::IDENTITY);

    // Vertices and indices are read from client memory. With a buffer bound, GL would take the
    // pointers for offsets into it.
    GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::enableVertexAttribs(GL::kAttribPosColorTex);
    constexpr GLsizei kStride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(GLProgram::kPositionLocation, 3, GL_FLOAT, GL_FALSE, kStride, &quad_.tl.vertices);
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &quad_.tl.colors);
    glVertexAttribPointer(GLProgram::kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, kStride, &quad_.tl.texCoords);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // 0, 1, 2 is top left, bottom left, top right; 3, 2, 1 adds the half at the bottom right.
    static constexpr GLushort kIndices[] = {0, 1, 2, 3, 2, 1};
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, kIndices);

    if (!depthTest)
        glDisable(GL_DEPTH_TEST);
    glDepthFunc(static_cast<GLenum>(depthFunction));
    if (!depthWrite)
        glDepthMask(GL_FALSE);
    glStencilMask(0xFFFFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace rill
