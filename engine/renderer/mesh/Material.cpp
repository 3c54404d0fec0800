/*
 * Applies and undoes the state of a pass, and builds the tree of material, techniques and passes,
 * linking each child to its parent as it is added.
 */
#include "engine/renderer/mesh/Material.h"

#include "engine/scene/Node.h"

namespace rill {

void Pass::bind(const Mat4& modelView, bool bindAttributes) const {
    if (bindAttributes && binding_)
        binding_->bind();
    // A pass without a program state needs a target that has one, since the result is used at
    // once.
    GLProgramState* state = programState_ ? programState_.get() : material_.getTarget()->getGLProgramState();
    state->applyGLProgram(modelView);
    state->applyUniforms();
    RenderState::bind();
}

void Pass::unbind() const {
    StateBlock::restore(0);
    if (binding_)
        binding_->unbind();
}

Technique::Technique(const Material& material) : material_(material) {
    setParent(&material);
}

Pass* Technique::addPass(GLProgramState* programState, VertexAttributeBinding* binding) {
    passes_.pushBack(makeRef<Pass>(material_, programState, binding));
    passes_.back()->setParent(this);
    return passes_.back();
}

Technique* Material::addTechnique() {
    techniques_.pushBack(makeRef<Technique>(*this));
    return techniques_.back();
}

} // namespace rill
