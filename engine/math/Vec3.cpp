/*
 * Holds the space vector's length, normalising and the pointer form of the cross product.
 */
#include "engine/math/Vec3.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Scalar.h"

#include <cmath>

namespace rill {

float Vec3::length() const {
    return std::sqrt(dot(*this));
}

void Vec3::normalize() {
    const float squared = dot(*this);
    if (squared == 1)
        return;
    const float size = std::sqrt(squared);
    // Components around 1e-30 have squares that underflow to 0, so such a vector also stays as it
    // is.
    if (size < kTiny)
        return;
    *this *= 1 / size;
}

void Vec3::cross(const Vec3& a, const Vec3& b, Vec3* dst) {
    MathUtil::crossVec3(a, b, dst);
}

Vec3 Vec3::getNormalized() const {
    Vec3 unit = *this;
    unit.normalize();
    return unit;
}

} // namespace rill
