#pragma once

#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

/// The kernels under `Mat4`. Matrices are 16 floats, column by column. Each kernel reads all of its inputs before it
/// writes, so the destination may be one of them. They are inline, and work a column at a time, for the vectoriser.
namespace rill::MathUtil {

constexpr Vec4 column(const float* m, int index) {
    const float* top = m + 4 * index;
    return {top[0], top[1], top[2], top[3]};
}

constexpr void setColumn(float* m, int index, const Vec4& v) {
    float* top = m + 4 * index;
    top[0] = v.x;
    top[1] = v.y;
    top[2] = v.z;
    top[3] = v.w;
}

/// As a call it would cost more than its arithmetic, and GCC leaves it one at -O2.
[[gnu::always_inline]] constexpr Vec4 transformVec4(const float* m, const Vec4& v) {
    return column(m, 0) * v.x + column(m, 1) * v.y + column(m, 2) * v.z + column(m, 3) * v.w;
}

constexpr void transformVec4(const float* m, const Vec4& v, Vec4* dst) {
    *dst = transformVec4(m, v);
}

/// The first three components of the product, into three floats.
constexpr void transformVec4(const float* m, float x, float y, float z, float w, float* dst) {
    const Vec4 product = transformVec4(m, Vec4(x, y, z, w));
    dst[0] = product.x;
    dst[1] = product.y;
    dst[2] = product.z;
}

constexpr void crossVec3(const Vec3& a, const Vec3& b, Vec3* dst) {
    *dst = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr void multiplyMatrix(const float* m, float scalar, float* dst) {
    for (int i = 0; i < 16; ++i)
        dst[i] = m[i] * scalar;
}

constexpr void multiplyMatrix(const float* left, const float* right, float* dst) {
    const Vec4 product[] = {transformVec4(left, column(right, 0)), transformVec4(left, column(right, 1)),
                            transformVec4(left, column(right, 2)), transformVec4(left, column(right, 3))};
    for (int i = 0; i < 4; ++i)
        setColumn(dst, i, product[i]);
}

constexpr void transposeMatrix(const float* m, float* dst) {
    const auto row = [m](int i) { return Vec4(m[i], m[4 + i], m[8 + i], m[12 + i]); };
    const Vec4 rows[] = {row(0), row(1), row(2), row(3)};
    for (int i = 0; i < 4; ++i)
        setColumn(dst, i, rows[i]);
}

} // namespace rill::MathUtil
