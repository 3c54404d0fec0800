/*
 * Turns a run of quads into an indexed triangles command. Filling a command first makes sure that
 * the shared index array is long enough, then passes its address and the quads' vertices to the
 * base class.
 */
#include "engine/renderer/QuadCommand.h"

#include <algorithm>

namespace rill {

std::uint16_t* QuadCommand::sharedArray_ = nullptr;
int QuadCommand::sharedCapacity_ = -1;

void QuadCommand::init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
                       const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& modelView, std::uint32_t flags) {
    // Negative counts become 0 as well.
    const int count = std::clamp(quadCount, 0, kMaxQuadsPerDraw);
    const int needed = count * kIndicesPerQuad;
    // The size starts at -1, so even an empty first fill prepares the array.
    if (indexSize_ < needed)
        prepareIndices(needed);
    const Triangles triangles{reinterpret_cast<const V3F_C4B_T2F*>(quads), sharedArray_, count * kVerticesPerQuad,
                              needed};
    TrianglesCommand::init(globalZOrder, textureID, glProgramState, blendType, triangles, modelView, flags);
}

std::span<const std::uint16_t> QuadCommand::sharedIndices() {
    return {sharedArray_, static_cast<std::size_t>(std::max(sharedCapacity_, 0))};
}

void QuadCommand::prepareIndices(int count) {
    if (sharedCapacity_ < count) {
        // The old array is handed over before the pointer is replaced, as filled commands may
        // still read it.
        ownedIndices_.emplace_back(sharedArray_);
        sharedArray_ = new std::uint16_t[static_cast<std::size_t>(count)];
        sharedCapacity_ = count;
    }
    if (sharedCapacity_ >= kIndicesPerQuad) {
        std::uint16_t* index = sharedArray_;
        // Each quad repeats the corner pattern, shifted by the vertices before it.
        for (int quad = 0; quad < sharedCapacity_ / kIndicesPerQuad; ++quad) {
            for (const std::uint16_t corner : kQuadIndices)
                *index++ = static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner);
        }
    }
    indexSize_ = count;
}

} // namespace rill
