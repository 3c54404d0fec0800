/*
 * Holds the plane vector's operations that need a square root or trigonometry, and the line
 * intersection test.
 */
#include "engine/math/Vec2.h"

#include <cmath>

namespace rill {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

void Vec2::normalize() {
    const float squared = lengthSquared();
    if (squared == 1)
        return;
    const float size = std::sqrt(squared);
    if (size < kTiny)
        return;
    *this *= 1 / size;
}

Vec2 Vec2::getNormalized() const {
    Vec2 unit = *this;
    unit.normalize();
    return unit;
}

Vec2 Vec2::rotateByAngle(Vec2 pivot, float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    const Vec2 arm = *this - pivot;
    // Turning (2, 0) about (1, 0) by a quarter turn takes the arm (1, 0) to (0, 1) and gives (1,
    // 1).
    return pivot + Vec2(cosine * arm.x - sine * arm.y, sine * arm.x + cosine * arm.y);
}

bool Vec2::isLineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float* s, float* t) {
    if (a == b || c == d)
        return false;
    // Zero means parallel directions, including two lines that coincide. On false, s and t are
    // left unwritten.
    const float denominator = (b - a).cross(d - c);
    if (denominator == 0)
        return false;
    if (s)
        *s = (d - c).cross(a - c) / denominator;
    if (t)
        *t = (b - a).cross(a - c) / denominator;
    return true;
}

} // namespace rill
