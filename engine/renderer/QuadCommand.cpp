#include "engine/renderer/QuadCommand.h"

#include <algorithm>

namespace rill {

namespace {

std::uint16_t* sharedArray = nullptr;
int sharedCapacity = -1;

} // namespace

void QuadCommand::init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
                       const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& modelView, std::uint32_t flags) {
    const int count = std::clamp(quadCount, 0, kMaxQuadsPerDraw);
    const int needed = count * kIndicesPerQuad;
    if (indexSize_ < needed)
        prepareIndices(needed);
    const Triangles triangles{reinterpret_cast<const V3F_C4B_T2F*>(quads), sharedArray, count * kVerticesPerQuad,
                              needed};
    TrianglesCommand::init(globalZOrder, textureID, glProgramState, blendType, triangles, modelView, flags);
}

std::span<const std::uint16_t> QuadCommand::sharedIndices() {
    return {sharedArray, static_cast<std::size_t>(std::max(sharedCapacity, 0))};
}

void QuadCommand::prepareIndices(int count) {
    if (sharedCapacity < count) {
        ownedIndices_.emplace_back(sharedArray);
        sharedArray = new std::uint16_t[static_cast<std::size_t>(count)];
        sharedCapacity = count;
    }
    if (sharedCapacity >= kIndicesPerQuad) {
        std::uint16_t* index = sharedArray;
        for (int quad = 0; quad < sharedCapacity / kIndicesPerQuad; ++quad) {
            for (const std::uint16_t corner : kQuadIndices)
                *index++ = static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner);
        }
    }
    indexSize_ = count;
}

} // namespace rill
