/*
 * Crops a textured quad by cutting it along each side of the rectangle in turn, every cut working
 * on the corners that the one before left.
 */
#include "game/flipbook/Outline.h"

#include <cmath>
#include <utility>

namespace bramfin::Flipbook {

namespace {

// The colour is taken from the first corner, not blended.
rill::V3F_C4B_T2F between(const rill::V3F_C4B_T2F& a, const rill::V3F_C4B_T2F& b, float t) {
    return {a.vertices + (b.vertices - a.vertices) * t,
            a.colors,
            {std::lerp(a.texCoords.u, b.texCoords.u, t), std::lerp(a.texCoords.v, b.texCoords.v, t)}};
}

} // namespace

void Outline::crop(const rill::Rect& rect) {
    // An upper bound is a lower bound on the negated axis: x <= 80 becomes -x >= -80.
    cut({1, 0}, rect.getMinX());
    cut({-1, 0}, -rect.getMaxX());
    cut({0, 1}, rect.getMinY());
    cut({0, -1}, -rect.getMaxY());
}

void Outline::cut(rill::Vec2 normal, float limit) {
    const auto depth = [&](const rill::V3F_C4B_T2F& corner) {
        return corner.vertices.x * normal.x + corner.vertices.y * normal.y - limit;
    };
    // A copy, because keep overwrites corners_ from the start.
    const auto before = corners_;
    const std::size_t count = std::exchange(count_, 0);
    const auto keep = [this](const rill::V3F_C4B_T2F& corner) {
        // Rounding can dent a quad that has no area, and a dent is crossed more than twice.
        if (count_ < corners_.size())
            corners_[count_++] = corner;
    };
    for (std::size_t index = 0; index < count; ++index) {
        const auto& from = before[index];
        const auto& to = before[(index + 1) % count];
        if (depth(from) >= 0)
            keep(from);
        // Depths of 3 and -1 put the new corner at 3 / 4 of the edge. The signs differ here, so
        // the divisor is never 0.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            keep(between(from, to, depth(from) / (depth(from) - depth(to))));
    }
}

} // namespace bramfin::Flipbook
