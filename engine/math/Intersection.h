#pragma once

#include "engine/math/Rect.h"

#include <algorithm>

namespace rill {

/// What two rectangles share. Where that is nothing, a side is 0, never less.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 corner(std::max(a.getMinX(), b.getMinX()), std::max(a.getMinY(), b.getMinY()));
    return {corner,
            {std::max(std::min(a.getMaxX(), b.getMaxX()) - corner.x, 0.0f),
             std::max(std::min(a.getMaxY(), b.getMaxY()) - corner.y, 0.0f)}};
}

} // namespace rill
