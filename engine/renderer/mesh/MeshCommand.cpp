/*
 * Draws one indexed mesh part, either inside a batch or alone through execute. A mesh with a
 * material leaves attributes, program and switches to the passes of its technique; one without
 * uses its own program state, state block and texture. In a batch, preBatchDraw sets up what the
 * neighbours share, batchDraw adds what differs for each command, and postBatchDraw undoes the
 * set-up.
 */
#include "engine/renderer/mesh/MeshCommand.h"

#include "engine/director/Configuration.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"

#include <xxhash.h>

namespace rill {

MeshCommand::~MeshCommand() {
    releaseVAO();
}

void MeshCommand::setMesh(MeshIndexData mesh, Material* material) {
    describe(std::move(mesh), material, {});
}

void MeshCommand::setMesh(MeshIndexData mesh, Look look) {
    describe(std::move(mesh), nullptr, std::move(look));
}

void MeshCommand::describe(MeshIndexData mesh, Material* material, Look look) {
    // The array object recorded the earlier buffers and attributes, so it goes before they are
    // replaced. The next preBatchDraw can build a new one.
    releaseVAO();
    mesh_ = std::move(mesh);
    vertexBuffer_ = mesh_.vertices->getVBO();
    indexBuffer_ = mesh_.indices->getVBO();
    primitiveType_ = static_cast<std::uint32_t>(mesh_.primitiveType);
    indexFormat_ = mesh_.indices->getType() == IndexBuffer::IndexType::Uint32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    indexCount_ = mesh_.indexCount;
    material_ = material;
    programState_ = std::move(look.programState);
    stateBlock_ = std::move(look.stateBlock);
    texture_ = look.texture;

    // The hash covers addresses, with the texture name as its seed, so equal IDs mean shared
    // objects and not merely equal contents. The state block, index count and model view stay out
    // because batchDraw applies them for each command.
    const void* shared[] = {material_, programState_, mesh_.vertices, mesh_.indices};
    materialID_ = XXH32(shared, sizeof shared, texture_);
}

void MeshCommand::init(float globalZOrder, const Mat4& modelView, std::uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    mv_ = modelView;
}

void MeshCommand::preBatchDraw() const {
    if (material_)
        return;
    if (vao_ == 0 && Configuration::getInstance()->supportsShareableVAO())
        buildVAO();
    if (vao_ != 0) {
        GL::bindVAO(vao_);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        programState_->applyAttributes(true);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    }
    // The program's own uniforms are set once for the batch, which shares the program state; without them a batched
    // mesh would draw with whatever its program last had.
    programState_->applyUniforms();
}

void MeshCommand::buildVAO() const {
    releaseVAO();
    glGenVertexArrays(1, &vao_);
    GL::bindVAO(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::uint32_t flags = programState_->getVertexAttribsFlags();
    // Each set bit is a location: flags of 5 enable locations 0 and 2.
    for (GLuint index = 0; index < 32; ++index) {
        if (flags & (1u << index))
            glEnableVertexAttribArray(index);
    }
    programState_->applyAttributes(false);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // A vertex array object records the element buffer binding, so it is unbound first; clearing
    // the element buffer while it was current would record zero in it.
    GL::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void MeshCommand::releaseVAO() const {
    // Zero means there is no array object, so a repeated call does nothing.
    if (vao_ == 0)
        return;
    glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
    GL::bindVAO(0);
}

void MeshCommand::batchDraw(Renderer& renderer) const {
    if (!material_) {
        programState_->applyGLProgram(mv_);
        GL::bindTexture2D(texture_);
        stateBlock_->bind();
        draw(renderer);
        return;
    }
    for (const Pass* pass : material_->getTechnique()->getPasses()) {
        pass->bind(mv_);
        draw(renderer);
        pass->unbind();
    }
}

void MeshCommand::postBatchDraw() const {
    if (material_)
        return;
    // The command that opened the batch should close it, because vao_ is its own and tells which
    // set-up has to be undone.
    if (vao_ != 0) {
        GL::bindVAO(0);
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    RenderState::StateBlock::restore(0);
}

void MeshCommand::execute(Renderer& renderer) const {
    // vao_ is not used here. The vertex buffer is bound first because an attribute pointer refers
    // to the buffer bound at the moment it is set.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (material_) {
        for (const Pass* pass : material_->getTechnique()->getPasses()) {
            pass->bind(mv_, true);
            draw(renderer);
            pass->unbind();
        }
    } else {
        programState_->apply(mv_);
        GL::bindTexture2D(texture_);
        stateBlock_->bind();
        draw(renderer);
        // A lone mesh puts its switches back, as a batch does, so that they are not left to what follows it.
        RenderState::StateBlock::restore(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void MeshCommand::draw(Renderer& renderer) const {
    // With an element buffer bound, the null pointer is a byte offset of zero, so drawing starts
    // at the first index.
    glDrawElements(primitiveType_, indexCount_, indexFormat_, nullptr);
    renderer.countDrawCall(indexCount_);
}

} // namespace rill
