#include "engine/renderer/QuadCommand.h"

#include <algorithm>
#include <vector>

namespace rill {

namespace {

std::vector<std::uint16_t> makeQuadIndices() {
    std::vector<std::uint16_t> indices;
    indices.reserve(std::size_t{kMaxQuadsPerDraw} * kIndicesPerQuad);
    for (int first = 0; first < kMaxVerticesPerDraw; first += kVerticesPerQuad) {
        for (const int corner : kQuadIndices)
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return indices;
}

} // namespace

void QuadCommand::init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
                       const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& modelView, std::uint32_t flags) {
    const int count = std::clamp(quadCount, 0, kMaxQuadsPerDraw);
    const Triangles triangles{reinterpret_cast<const V3F_C4B_T2F*>(quads), sharedIndices(count).data(),
                              count * kVerticesPerQuad, count * kIndicesPerQuad};
    TrianglesCommand::init(globalZOrder, textureID, glProgramState, blendType, triangles, modelView, flags);
}

std::span<const std::uint16_t> QuadCommand::sharedIndices(int quadCount) {
    static const std::vector<std::uint16_t> indices = makeQuadIndices();
    return std::span(indices).first(static_cast<std::size_t>(quadCount) * kIndicesPerQuad);
}

} // namespace rill
