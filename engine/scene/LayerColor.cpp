#include "engine/scene/LayerColor.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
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
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    realColor_ = displayedColor_ = Color3B(color);
    realOpacity_ = displayedOpacity_ = color.a;
    updateColor();
    setContentSize({width, height});
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionColorNoMVP));
    return true;
}

std::string LayerColor::getDescription() const {
    return StringUtils::format("<LayerColor | Tag = %d>", tag_);
}

void LayerColor::updateColor() {
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = Color4B(displayedColor_, displayedOpacity_);
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!glProgramState_) // A subclass that initialised itself as a plain layer has no fill.
        return;
    quad_.tl.vertices.y = quad_.tr.vertices.y = contentSize_.height;
    quad_.br.vertices.x = quad_.tr.vertices.x = contentSize_.width;
    // The corners stay at depth 0 in the layer's own space: the transform already carries the layer's depth, which
    // would otherwise count twice and set the layer apart from a sprite at the same depth.
    command_.init(globalZOrder_, 0, glProgramState_, blendFunc_,
                  {&quad_.tl, kQuadIndices.data(), kVerticesPerQuad, kIndicesPerQuad}, transform, flags);
    renderer->addCommand(&command_);
}

} // namespace rill
