/*
 * Holds four floats with componentwise arithmetic; the matrix kernels use it as one column,
 * scaling and adding whole columns to form a product.
 */
#pragma once

namespace rill {

/// Homogeneous coordinates, or any four numbers for a shader.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    // Zero by default, which marks a direction that a translation does not move; a position needs
    // 1.
    float w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    constexpr Vec4 operator+(const Vec4& v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(const Vec4& v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;

    constexpr void scale(float s) { *this = *this * s; }
};

} // namespace rill
