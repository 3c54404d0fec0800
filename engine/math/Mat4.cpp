/*
 * Builds and takes apart 4 x 4 transforms: view, projection and rotation matrices go out through a
 * pointer, and a finished matrix can be split into scale, rotation and translation or inverted.
 * Determinant and inverse share one scheme, the 2 x 2 minors of the left and of the right pair of
 * columns, so neither expands 3 x 3 blocks. Decomposing uses the determinant's sign to find a
 * mirror, then hands unit axes to a helper that reads the quaternion off them.
 */
#include "engine/math/Mat4.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace rill {

namespace {

/// The six 2 x 2 minors of two neighbouring columns, named by their rows.
struct Minors {
    // Reads p[0] to p[7], so p must point at the first of two adjacent columns: m for the left
    // pair, m + 8 for the right.
    explicit Minors(const float* p)
        : r01(p[0] * p[5] - p[1] * p[4]),
          r02(p[0] * p[6] - p[2] * p[4]),
          r03(p[0] * p[7] - p[3] * p[4]),
          r12(p[1] * p[6] - p[2] * p[5]),
          r13(p[1] * p[7] - p[3] * p[5]),
          r23(p[2] * p[7] - p[3] * p[6]) {}

    /// The cofactors that these minors form with a third column.
    Vec4 cofactors(const Vec4& c) const {
        // The dot product of this vector with a fourth column is, up to sign, the determinant of
        // all four. That is what makes it a column of the adjugate.
        return {c.y * r23 - c.z * r13 + c.w * r12, -c.x * r23 + c.z * r03 - c.w * r02,
                c.x * r13 - c.y * r03 + c.w * r01, -c.x * r12 + c.y * r02 - c.z * r01};
    }

    float r01, r02, r03, r12, r13, r23;
};

/// The rotation that turns the unit axes into x, y and z. It divides by the largest component, for precision.
Quaternion rotationOfAxes(const Vec3& x, const Vec3& y, const Vec3& z) {
    const auto halfInverseRoot = [](float value) { return static_cast<float>(0.5 / std::sqrt(double{value})); };
    // The sum equals 4w² for unit axes, so s is 1 / (4w) and 0.25 / s is w itself. The identity
    // gives 4, s = 0.25 and w = 1. Near a half turn w vanishes, and one of the cases below divides
    // by x, y or z instead.
    if (const float trace = x.x + y.y + z.z + 1; trace > kSmall) {
        const float s = halfInverseRoot(trace);
        return {(y.z - z.y) * s, (z.x - x.z) * s, (x.y - y.x) * s, 0.25f / s};
    }
    if (x.x > z.z && x.x > y.y) {
        const float s = halfInverseRoot(1 + x.x - y.y - z.z);
        return {0.25f / s, (x.y + y.x) * s, (x.z + z.x) * s, (y.z - z.y) * s};
    }
    if (y.y > z.z) {
        const float s = halfInverseRoot(1 + y.y - x.x - z.z);
        return {(x.y + y.x) * s, 0.25f / s, (y.z + z.y) * s, (z.x - x.z) * s};
    }
    // A half turn about z has the diagonal -1, -1, 1 and ends here: the root is of 4, s is 0.25, z
    // is 1 and w is 0.
    const float s = halfInverseRoot(1 + z.z - x.x - y.y);
    return {(x.z + z.x) * s, (y.z + z.y) * s, 0.25f / s, (x.y - y.x) * s};
}

} // namespace

void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst) {
    // The z axis points from the target back to the eye, so the view looks along negative z. If
    // eye and target coincide it stays zero, and so do the other two axes.
    const Vec3 z = (eye - target).getNormalized();
    const Vec3 x = up.getNormalized().cross(z).getNormalized();
    const Vec3 y = z.cross(x).getNormalized();
    *dst = {{x.x, y.x, z.x, 0}, {x.y, y.y, z.y, 0}, {x.z, y.z, z.z, 0}, {-x.dot(eye), -y.dot(eye), -z.dot(eye), 1}};
}

void Mat4::createLookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                        float upY, float upZ, Mat4* dst) {
    createLookAt({eyeX, eyeY, eyeZ}, {targetX, targetY, targetZ}, {upX, upY, upZ}, dst);
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst) {
    // This is half the angle, in radians. At 90 degrees it is a quarter of pi, whose tangent is 1,
    // so zoom is 1.
    const double theta = toRadians(fieldOfView) * 0.5f;
    if (std::abs(std::fmod(theta, double{kPi / 2})) < kSmall)
        return;
    const float zoom = 1 / static_cast<float>(std::tan(theta));
    const float perDepth = 1 / (zFar - zNear);
    *dst = {{1 / aspectRatio * zoom, 0, 0, 0},
            {0, zoom, 0, 0},
            {0, 0, -(zNear + zFar) * perDepth, -1},
            {0, 0, -2 * zFar * zNear * perDepth, 0}};
}

// Maps the box onto -1 to 1 on each axis. With left 0 and right 800, x is scaled by 0.0025 and
// shifted by -1, so 0 lands on -1 and 800 on 1.
void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                       Mat4* dst) {
    *dst = {{2 / (right - left), 0, 0, 0},
            {0, 2 / (top - bottom), 0, 0},
            {0, 0, 2 / (zNear - zFar), 0},
            {(left + right) / (left - right), (top + bottom) / (bottom - top), (zNear + zFar) / (zNear - zFar), 1}};
}

void Mat4::createRotation(const Quaternion& rotation, Mat4* dst) {
    // The quaternion must have length 1, as the terms below do not divide by its length.
    const auto [x, y, z, w] = rotation;
    const float x2 = 2 * x;
    const float y2 = 2 * y;
    const float z2 = 2 * z;
    *dst = {{1 - y * y2 - z * z2, x * y2 + w * z2, x * z2 - w * y2, 0},
            {x * y2 - w * z2, 1 - x * x2 - z * z2, y * z2 + w * x2, 0},
            {x * z2 + w * y2, y * z2 - w * x2, 1 - x * x2 - y * y2, 0},
            {0, 0, 0, 1}};
}

bool Mat4::decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const {
    if (translation)
        *translation = {m[12], m[13], m[14]};
    if (!scale && !rotation)
        return true;

    const Vec3 x(m[0], m[1], m[2]);
    const Vec3 y(m[4], m[5], m[6]);
    const Vec3 z(m[8], m[9], m[10]);
    // A mirror cannot be expressed as a rotation, so its sign goes into the z size. Dividing the z
    // axis by that negative size turns it back and leaves a proper rotation.
    const Vec3 size(x.length(), y.length(), determinant() < 0 ? -z.length() : z.length());
    if (scale)
        *scale = size;
    if (!rotation)
        return true;

    // Scale and translation are already written by now, so they hold even when the answer is
    // false.
    if (size.x < kTiny || size.y < kTiny || std::abs(size.z) < kTiny)
        return false;
    *rotation = rotationOfAxes(x * (1 / size.x), y * (1 / size.y), z * (1 / size.z));
    return true;
}

float Mat4::determinant() const {
    const Minors a(m);
    const Minors b(m + 8);
    // For a diagonal of 2, 3, 4 and 1 only the first product counts: 6 * 4 = 24.
    return a.r01 * b.r23 - a.r02 * b.r13 + a.r03 * b.r12 + a.r12 * b.r03 - a.r13 * b.r02 + a.r23 * b.r01;
}

bool Mat4::inverse() {
    const float det = determinant();
    if (std::abs(det) <= kTiny)
        return false;

    using MathUtil::column;
    const Minors left(m);
    const Minors right(m + 8);
    Mat4 adjugate(right.cofactors(column(m, 1)), -right.cofactors(column(m, 0)), left.cofactors(column(m, 3)),
                  -left.cofactors(column(m, 2)));
    // The cofactors of column i were stored as column i. They must become row i, so that row times
    // column gives the determinant, which the division turns into 1.
    adjugate.transpose();
    MathUtil::multiplyMatrix(adjugate.m, 1 / det, m);
    return true;
}

// A singular matrix comes back as an unchanged copy with no sign of failure; inverse reports it.
Mat4 Mat4::getInversed() const {
    Mat4 copy = *this;
    copy.inverse();
    return copy;
}

} // namespace rill
