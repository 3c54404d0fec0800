#pragma once

#include "engine/math/Scalar.h"

namespace rill {

/// A point or a direction in the plane.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Takes any kind of number, so that layouts can mix whole and fractional coordinates between braces.
    template <std::convertible_to<float> X, std::convertible_to<float> Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }

    /// Exact; `equals` allows for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr bool equals(Vec2 v) const { return nearlyEqual(x, v.x) && nearlyEqual(y, v.y); }

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const;
    float distance(Vec2 v) const { return (v - *this).length(); }

    /// Scales to length 1. A vector of length 1, or of no length, stays as it is.
    void normalize();
    Vec2 getNormalized() const;

    /// This point turned counter-clockwise about `pivot`.
    Vec2 rotateByAngle(Vec2 pivot, float radians) const;

    /// Whether the infinite lines AB and CD cross in one point, which is then A + s(B - A) and C + t(D - C).
    static bool isLineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float* s = nullptr, float* t = nullptr);

    static const Vec2 ZERO;
};

inline constexpr Vec2 Vec2::ZERO{};

/// Anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
} // namespace anchor

} // namespace rill
