#pragma once

#include "engine/renderer/TrianglesCommand.h"

#include <memory>
#include <span>
#include <vector>

namespace rill {

/// A triangles command for a run of quads. All quad commands index their vertices through one shared array, which
/// grows to exactly what the largest command so far has needed.
class QuadCommand : public TrianglesCommand {
public:
    QuadCommand() = default;
    ~QuadCommand() override = default;
    QuadCommand(const QuadCommand&) = delete;
    QuadCommand& operator=(const QuadCommand&) = delete;

    /// Fills the command for this frame. 16-bit indices reach no further than kMaxQuadsPerDraw quads, so the quads
    /// beyond them are not drawn.
    void init(float globalZOrder, GLName textureID, GLProgramState* glProgramState, BlendFunc blendType,
              const V3F_C4B_T2F_Quad* quads, int quadCount, const Mat4& modelView, std::uint32_t flags);

    /// The shared index array as it stands; empty until the first command has been filled.
    static std::span<const std::uint16_t> sharedIndices();

private:
    void prepareIndices(int count);

    /// How many indices this command last made the shared array ready for.
    int indexSize_ = -1;
    /// Shared arrays that this command replaced. Commands filled earlier in the frame may still point at them, so
    /// they live as long as this command.
    std::vector<std::unique_ptr<std::uint16_t[]>> ownedIndices_;

    /// The index array that every quad command points at, and its length in indices.
    static std::uint16_t* sharedArray_;
    static int sharedCapacity_;
};

} // namespace rill
