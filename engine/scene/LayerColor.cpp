#include "engine/scene/LayerColor.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

namespace rill {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& window = Director::getInstance()->getWinSize();
    return create(color, window.width, window.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    using Initialiser = bool (LayerColor::*)(const Color4B&, float, float);
    return make<LayerColor>(Initialiser{&LayerColor::initWithColor}, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    return initWithColor(color, director_->getWinSize().width, director_->getWinSize().height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    realColor_ = displayedColor_ = Color3B(color);
    realOpacity_ = displayedOpacity_ = color.a;
    squareVertices_ = {};
    updateColor();
    setContentSize({width, height});
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColorNoMVP));
    return true;
}

std::string LayerColor::getDescription() const {
    return StringUtils::format("<LayerColor | Tag = %d>", tag_);
}

void LayerColor::setContentSize(const Size& size) {
    squareVertices_[1].x = size.width;
    squareVertices_[2].y = size.height;
    squareVertices_[3] = {size.width, size.height};
    Layer::setContentSize(size);
}

void LayerColor::updateColor() {
    squareColors_.fill(Color4F(Color4B(displayedColor_, displayedOpacity_)));
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!glProgramState_) // A subclass that initialised itself as a plain layer has no fill.
        return;
    customCommand_.init(globalZOrder_, transform, flags);
    // Kept here rather than in the function, which would allocate for a matrix every frame.
    drawTransform_ = transform;
    customCommand_.func = [this] { onDraw(); };
    renderer->addCommand(&customCommand_);
    // The corners are at depth 0 in the layer's own space: the transform carries the layer's depth already, which
    // would otherwise count twice and set the layer apart from a sprite at the same depth.
    for (std::size_t corner = 0; corner < squareVertices_.size(); ++corner) {
        const Vec4 at = transform * Vec4(squareVertices_[corner].x, squareVertices_[corner].y, 0, 1);
        transformedVertices_[corner] = {at.x / at.w, at.y / at.w, at.z / at.w};
    }
}

void LayerColor::onDraw() {
    GLProgram* program = getGLProgram();
    program->use();
    program->setUniformsForBuiltins(drawTransform_);
    GL::enableVertexAttribs(GL::kAttribPosition | GL::kAttribColor);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(GLProgram::kPositionLocation, 3, GL_FLOAT, GL_FALSE, 0, transformedVertices_.data());
    glVertexAttribPointer(GLProgram::kColorLocation, 4, GL_FLOAT, GL_FALSE, 0, squareColors_.data());
    GL::blendFunc(blendFunc_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(transformedVertices_.size()));
    director_->getRenderer()->countDrawCall(transformedVertices_.size());
}

} // namespace rill
