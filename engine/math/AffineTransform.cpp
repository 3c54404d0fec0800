/*
 * Builds, joins and inverts plane transforms and finds the boxes of transformed rectangles. Both
 * rectangle functions hand a point mapping to one helper, which maps the four corners and encloses
 * them.
 */
#include "engine/math/AffineTransform.h"

#include "engine/math/Mat4.h"

#include <algorithm>

namespace rill {

namespace {

template <class Map>
Rect boundsOfCorners(const Rect& rect, Map map) {
    // All four corners are needed because a rotation or flip can put any of them at an edge. A
    // quarter turn that sends (x, y) to (-y, x) takes the box from (0, 0) to (2, 1) to the one
    // from (-1, 0) to (0, 2).
    const Vec2 a = map(rect.getMinX(), rect.getMinY());
    const Vec2 b = map(rect.getMaxX(), rect.getMinY());
    const Vec2 c = map(rect.getMinX(), rect.getMaxY());
    const Vec2 d = map(rect.getMaxX(), rect.getMaxY());
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

} // namespace

void AffineTransformFromMat4(const Mat4& matrix, AffineTransform* transform) {
    const auto& m = matrix.m;
    *transform = {m[0], m[1], m[4], m[5], m[12], m[13]};
}

AffineTransform AffineTransformConcat(const AffineTransform& first, const AffineTransform& second) {
    // The first shift passes through the second transform: a move by 1 followed by a scale of 2
    // gives tx = 1 * 2 + 0 = 2.
    return {first.a * second.a + first.b * second.c,
            first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c,
            first.c * second.b + first.d * second.d,
            first.tx * second.a + first.ty * second.c + second.tx,
            first.tx * second.b + first.ty * second.d + second.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& transform) {
    const auto [a, b, c, d, tx, ty] = transform;
    // For x to 2x + 6 with d = 2, k is 1/4, so a becomes 0.5 and tx becomes -12 / 4 = -3.
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& transform) {
    return boundsOfCorners(rect, [&t = transform](double x, double y) {
        return Vec2(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty);
    });
}

Rect RectApplyTransform(const Rect& rect, const Mat4& transform) {
    return boundsOfCorners(rect, [&](float x, float y) {
        const Vec3 point = transform.transformPoint({x, y, 0});
        return Vec2(point.x, point.y);
    });
}

} // namespace rill
