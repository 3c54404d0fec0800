/*
 * Describes an axis-aligned rectangle by origin and size, and derives its edges, centre and hit
 * tests from those two. The tests compare least and greatest edges, so they expect a width and
 * height that are not negative.
 */
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace rill {

/// An upright rectangle, from its corner of least x and y. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    // For origin (10, 20) and size (100, 50) this is (60, 45).
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Exact; `equals` allows for rounding.
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool equals(const Rect& r) const { return origin.equals(r.origin) && size.equals(r.size); }

    constexpr bool containsPoint(Vec2 p) const {
        return getMinX() <= p.x && p.x <= getMaxX() && getMinY() <= p.y && p.y <= getMaxY();
    }

    constexpr bool intersectsRect(const Rect& r) const {
        // They meet unless one lies wholly beyond the other on some axis. Spans 0 to 10 and 10 to
        // 20 share an edge and count as meeting.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }

    static const Rect ZERO;
};

// Defined after the struct because a constexpr object needs its type to be complete.
inline constexpr Rect Rect::ZERO{};

} // namespace rill
