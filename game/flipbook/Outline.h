#pragma once

#include "engine/math/Rect.h"
#include "engine/renderer/VertexTypes.h"

#include <array>
#include <span>

namespace bramfin::Flipbook {

/// The corners of a textured quad in order round its edge, and what is left of them after cropping.
class Outline {
public:
    explicit Outline(const rill::V3F_C4B_T2F_Quad& quad) : corners_{quad.tl, quad.bl, quad.br, quad.tr} {}

    std::span<rill::V3F_C4B_T2F> corners() { return {corners_.data(), count_}; }

    /// Cuts away what lies outside the rectangle. The picture stays where it was.
    void crop(const rill::Rect& rect);

private:
    /// Keeps the points p for which p . normal is at least `limit`.
    void cut(rill::Vec2 normal, float limit);

    /// Each of the four cuts adds at most one corner.
    std::array<rill::V3F_C4B_T2F, 8> corners_;
    std::size_t count_ = 4;
};

} // namespace bramfin::Flipbook
