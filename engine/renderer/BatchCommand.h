#pragma once

#include "engine/math/Mat4.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/RenderCommand.h"

namespace rill {

class GLProgram;
class TextureAtlas;

/// Draws a whole texture atlas in one call.
class BatchCommand : public RenderCommand {
public:
    BatchCommand() : RenderCommand(Type::BATCH_COMMAND) {}

    /// Fills the command for this frame; the program and the atlas are borrowed.
    void init(float globalZOrder, GLProgram* glProgram, BlendFunc blendType, TextureAtlas* textureAtlas,
              const Mat4& modelView, std::uint32_t flags);
    void execute() const;

private:
    GLName textureID_ = 0;
    GLProgram* glProgram_ = nullptr;
    BlendFunc blendType_;
    TextureAtlas* textureAtlas_ = nullptr;
    Mat4 mv_;
};

} // namespace rill
