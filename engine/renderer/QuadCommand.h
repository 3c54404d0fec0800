#pragma once

#include "engine/renderer/TrianglesCommand.h"

#include <span>

namespace rill {

/// A triangles command for a run of quads, which need no indices of their own.
class QuadCommand : public TrianglesCommand {
public:
    /// Fills the command for this frame. Quads beyond kMaxQuadsPerDraw are not drawn.
    void init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
              const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& modelView, std::uint32_t flags);

    /// The indices of the first `quadCount` quads (at most kMaxQuadsPerDraw), from one array that never moves.
    static std::span<const std::uint16_t> sharedIndices(int quadCount);
};

} // namespace rill
