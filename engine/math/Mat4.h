#pragma once

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace rill {

/// A 4 x 4 transform, stored column by column as GL wants it: row r of column c is `m[4 * c + r]`, and the
/// translation is `m[12]` to `m[14]`. In `a * b`, b is applied first. The default is the identity.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Mat4() = default;
    constexpr explicit Mat4(const float* elements) {
        for (int i = 0; i < 16; ++i)
            m[i] = elements[i];
    }
    /// The sixteen elements in their stored order, column by column.
    constexpr Mat4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
                   float m10, float m11, float m12, float m13, float m14, float m15)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}
    constexpr Mat4(const Vec4& c0, const Vec4& c1, const Vec4& c2, const Vec4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
    static void createLookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                             float upY, float upZ, Mat4* dst);

    /// The field of view is vertical, in degrees. A multiple of 180 leaves `dst` alone.
    static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst);

    static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                            Mat4* dst);
    static void createRotation(const Quaternion& rotation, Mat4* dst);
    static constexpr void createTranslation(float x, float y, float z, Mat4* dst) {
        *dst = Mat4();
        MathUtil::setColumn(dst->m, 3, {x, y, z, 1});
    }

    /// Splits the transform into the parts asked for; each pointer may be null. A mirror shows as a negative z scale.
    /// False, with the rotation unwritten, where it is asked for and an axis has no length.
    bool decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const;
    bool getRotation(Quaternion* rotation) const { return decompose(nullptr, rotation, nullptr); }

    float determinant() const;

    /// Inverts in place. A singular matrix stays as it is, and the answer is false.
    bool inverse();
    Mat4 getInversed() const;

    constexpr void transpose() { MathUtil::transposeMatrix(m, m); }

    static constexpr void multiply(const Mat4& left, const Mat4& right, Mat4* dst) {
        MathUtil::multiplyMatrix(left.m, right.m, dst->m);
    }
    constexpr void multiply(const Mat4& right) { multiply(*this, right, this); }
    /// The whole product with a translation, so that a column of infinities spoils the others as a product does.
    constexpr void translate(float x, float y, float z) {
        Mat4 translation;
        createTranslation(x, y, z, &translation);
        multiply(translation);
    }

    constexpr Mat4 operator*(const Mat4& right) const {
        Mat4 product;
        multiply(*this, right, &product);
        return product;
    }
    constexpr Mat4& operator*=(const Mat4& right) { return *this = *this * right; }
    constexpr Vec4 operator*(const Vec4& v) const { return MathUtil::transformVec4(m, v); }
    constexpr bool operator==(const Mat4&) const = default;

    constexpr void transformVector(float x, float y, float z, float w, Vec3* dst) const {
        float result[3] = {};
        MathUtil::transformVec4(m, x, y, z, w, result);
        *dst = {result[0], result[1], result[2]};
    }
    /// Transforms a direction, which the translation does not move.
    constexpr void transformVector(const Vec3& v, Vec3* dst) const { transformVector(v.x, v.y, v.z, 0, dst); }
    constexpr void transformVector(const Vec4& v, Vec4* dst) const { MathUtil::transformVec4(m, v, dst); }
    constexpr void transformVector(Vec4* v) const { MathUtil::transformVec4(m, *v, v); }

    /// Transforms a position, without the perspective division.
    constexpr Vec3 transformPoint(Vec3 point) const {
        transformVector(point.x, point.y, point.z, 1, &point);
        return point;
    }

    static const Mat4 IDENTITY;
};

inline constexpr Mat4 Mat4::IDENTITY{};

} // namespace rill
