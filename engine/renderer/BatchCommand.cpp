/*
 * Copies the state that one atlas draw needs when the command is filled, the texture name
 * included, and applies it in execute().
 */
#include "engine/renderer/BatchCommand.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

namespace rill {

void BatchCommand::init(float globalZOrder, GLProgram* glProgram, BlendFunc blendType, TextureAtlas* textureAtlas,
                        const Mat4& modelView, std::uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    const Texture2D* texture = textureAtlas ? textureAtlas->getTexture() : nullptr;
    textureID_ = texture ? texture->getName() : 0;
    glProgram_ = glProgram;
    blendType_ = blendType;
    textureAtlas_ = textureAtlas;
    mv_ = modelView;
}

void BatchCommand::execute() const {
    // The program comes first, since the matrices are uploaded to whichever program is in use.
    glProgram_->use();
    glProgram_->setUniformsForBuiltins(mv_);
    GL::bindTexture2D(textureID_);
    GL::blendFunc(blendType_);
    textureAtlas_->drawQuads();
}

} // namespace rill
