#include "engine/renderer/mesh/MeshCommand.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"

#include <xxhash.h>

namespace rill {

void MeshCommand::setMesh(MeshIndexData mesh, Material* material) {
    describe(std::move(mesh), material, {});
}

void MeshCommand::setMesh(MeshIndexData mesh, Look look) {
    describe(std::move(mesh), nullptr, std::move(look));
}

void MeshCommand::describe(MeshIndexData mesh, Material* material, Look look) {
    mesh_ = std::move(mesh);
    material_ = material;
    look_ = std::move(look);
    binding_ = material ? nullptr : VertexAttributeBinding::create(mesh_, look_.programState->getVertexAttribValues());

    const void* shared[] = {material_, look_.programState, mesh_.vertices, mesh_.indices};
    materialID_ = XXH32(shared, sizeof shared, look_.texture);
}

void MeshCommand::init(float globalZOrder, const Mat4& modelView, std::uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    modelView_ = modelView;
}

// The program's own uniforms are set once for the batch, which shares the program state.
void MeshCommand::preBatchDraw() const {
    if (material_)
        return;
    binding_->bind();
    look_.programState->applyUniforms();
}

void MeshCommand::batchDraw(Renderer& renderer) const {
    if (!material_) {
        look_.programState->applyGLProgram(modelView_);
        GL::bindTexture2D(look_.texture);
        look_.stateBlock->bind();
        draw(renderer);
        return;
    }
    for (const Pass* pass : material_->getTechnique()->getPasses()) {
        pass->bind(modelView_);
        draw(renderer);
        pass->unbind();
    }
}

void MeshCommand::postBatchDraw() const {
    if (material_)
        return;
    binding_->unbind();
    RenderState::StateBlock::restore(0);
}

// A lone mesh is set up and put back as a batch of one. Its switches are not left behind for what follows it, and
// its own uniforms are uploaded, as the batch set-up does.
void MeshCommand::execute(Renderer& renderer) const {
    preBatchDraw();
    batchDraw(renderer);
    postBatchDraw();
}

void MeshCommand::draw(Renderer& renderer) const {
    mesh_.indices->drawElements(mesh_.primitiveType, 0, mesh_.indexCount);
    renderer.countDrawCall(mesh_.indexCount);
}

} // namespace rill
