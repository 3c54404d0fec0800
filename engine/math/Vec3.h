#pragma once

namespace rill {

/// A point or a direction in space.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3& operator-=(const Vec3& v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 cross(const Vec3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float length() const;

    /// Scales to length 1. A vector of length 1, or of no length, stays as it is.
    void normalize();
    Vec3 getNormalized() const;

    static constexpr float dot(const Vec3& a, const Vec3& b) { return a.dot(b); }
    static void cross(const Vec3& a, const Vec3& b, Vec3* dst);
    static constexpr void subtract(const Vec3& a, const Vec3& b, Vec3* dst) { *dst = a - b; }

    static const Vec3 ZERO;
};

inline constexpr Vec3 Vec3::ZERO{};

/// The points p with normal · p = distance.
struct Plane {
    Vec3 normal{0, 0, 1};
    float distance = 0;
};

} // namespace rill
