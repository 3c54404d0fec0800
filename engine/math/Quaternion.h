#pragma once

#include "engine/math/Vec3.h"

namespace rill {

struct Mat4;

/// A rotation in space; `w` is the scalar part. The default turns nothing.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    Quaternion(const Vec3& axis, float radians) { createFromAxisAngle(axis, radians, this); }

    constexpr bool operator==(const Quaternion&) const = default;

    /// Scales to length 1, unless it is too short to tell a direction.
    void normalize();

    /// `axis` may have any length.
    static void createFromAxisAngle(const Vec3& axis, float radians, Quaternion* dst);

    /// Leaves `dst` alone where the matrix flattens an axis.
    static void createFromRotationMatrix(const Mat4& matrix, Quaternion* dst);
};

} // namespace rill
