/*
 * Holds what one draw of indexed triangles needs and reduces its texture, program and blend
 * function to a material number that can be compared cheaply. init runs first, since useMaterial
 * and generateMaterialID dereference the program state it stores.
 */
#include "engine/renderer/TrianglesCommand.h"

#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"

#include <xxhash.h>

#include <algorithm>

namespace rill {

void TrianglesCommand::init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
                            const Triangles& triangles, const Mat4& modelView, std::uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    triangles_ = triangles;
    // 16-bit indices reach no vertex past the first 65,536.
    triangles_.vertCount = std::clamp(triangles.vertCount, 0, kMaxVerticesPerDraw);
    // Rounds down to whole triangles: 7 indices become 6, and a negative count becomes 0.
    triangles_.indexCount = std::max(triangles.indexCount, 0) / 3 * 3;
    mv_ = modelView;

    const GLProgram* program = glProgramState->getGLProgram();
    // The program is compared as well as its state, so a state that now returns another program
    // gets a new number. An unchanged material skips the hashing.
    if (textureID == textureID_ && blendType == blendType_ && glProgramState == glProgramState_ &&
        program == glProgram_)
        return;
    textureID_ = textureID;
    blendType_ = blendType;
    glProgramState_ = glProgramState;
    glProgram_ = program;
    generateMaterialID();
}

void TrianglesCommand::useMaterial() const {
    GL::bindTexture2D(textureID_);
    GL::blendFunc(blendType_);
    glProgramState_->apply(mv_);
}

void TrianglesCommand::generateMaterialID() {
    if (glProgramState_->getUniformCount() > 0) {
        setSkipBatching(true);
        materialID_ = kUnbatchedMaterial;
        return;
    }
    const std::array<std::uint32_t, 4> words{glProgram_->getProgram(), textureID_,
                                             static_cast<std::uint32_t>(blendType_.src),
                                             static_cast<std::uint32_t>(blendType_.dst)};
    // The state itself is not hashed, so commands with different states but the same program,
    // texture and blend function get equal numbers.
    materialID_ = XXH32(words.data(), sizeof words, 0);
}

} // namespace rill
