/*
 * Converts vectors and transforms between the engine's types and Bullet's, with matrices passing
 * through Bullet's OpenGL layout.
 */
#pragma once

#include "engine/math/Mat4.h"

#include <LinearMath/btTransform.h>

namespace rill {

inline Vec3 toVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

// A btTransform holds a 3x3 basis and an origin, so the bottom row is dropped.
inline btTransform mat4ToPhysicsTransform(const Mat4& matrix) {
    btTransform transform;
    transform.setFromOpenGLMatrix(matrix.m);
    return transform;
}

inline Mat4 toMat4(const btTransform& transform) {
    Mat4 matrix;
    transform.getOpenGLMatrix(matrix.m);
    return matrix;
}

} // namespace rill
