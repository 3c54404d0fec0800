#include "engine/math/Vec3.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace rill {

float Vec3::length() const {
    return std::sqrt(dot(*this));
}

void Vec3::normalize() {
    const float size = length();
    if (size < kTiny)
        return;
    *this *= 1 / size;
}

Vec3 Vec3::getNormalized() const {
    Vec3 unit = *this;
    unit.normalize();
    return unit;
}

} // namespace rill
