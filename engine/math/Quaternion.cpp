/*
 * Normalises quaternions and makes them from an axis and an angle, or from a matrix by way of its
 * decomposition.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mat4.h"
#include "engine/math/Scalar.h"

#include <cmath>

namespace rill {

void Quaternion::normalize() {
    const float squared = x * x + y * y + z * z + w * w;
    if (squared == 1)
        return;
    const float size = std::sqrt(squared);
    if (size < kSmall)
        return;
    const float factor = 1 / size;
    *this = {x * factor, y * factor, z * factor, w * factor};
}

void Quaternion::createFromAxisAngle(const Vec3& axis, float radians, Quaternion* dst) {
    const float half = radians * 0.5f;
    // Half the angle goes in: a quarter turn about z gives z and w of about 0.707 each.
    const Vec3 vector = axis.getNormalized() * std::sin(half);
    *dst = {vector.x, vector.y, vector.z, std::cos(half)};
}

void Quaternion::createFromRotationMatrix(const Mat4& matrix, Quaternion* dst) {
    // The decomposition divides any scale out first, and its success flag is dropped here.
    matrix.getRotation(dst);
}

} // namespace rill
