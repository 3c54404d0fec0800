/*
 * Pins down the arithmetic of matrices, vectors, quaternions, rectangles, affine transforms and
 * colours, and the reading of numbers from text, with values small enough to work out by hand. The
 * tests share no state, so they can run in any order. Matrices that went through trigonometry or
 * inversion are compared by expectNear within a tolerance. Much of the rest fixes what happens on
 * odd input: singular matrices, zero lengths, infinities, malformed text and numbers out of range.
 */
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/GeometryText.h"
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace rill {
namespace {

// The bound of 1e-4 is absolute, so it suits matrices whose elements are around 1 in size.
void expectNear(const Mat4& actual, const Mat4& expected) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4) << "element " << i;
}

TEST(Mat4, TakesItsSixteenElementsColumnByColumn) {
    const Mat4 matrix(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(matrix, Mat4({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}));
    // The origin is taken with a w of 1, so it lands on the fourth column, elements 12 to 14.
    EXPECT_EQ(matrix.transformPoint({}), Vec3(13, 14, 15));

    Mat4 endless;
    endless.m[4] = std::numeric_limits<float>::infinity();
    endless.translate(1, 2, 3);
    // Element 0 becomes 1*1 + infinity*0. A translate that touched the last column alone would
    // leave it at 1. The other rows hold no infinity and stay finite.
    EXPECT_TRUE(std::isnan(endless.m[0])) << "infinity times the translation's 0 is no number";
    EXPECT_EQ(Vec3(endless.m[13], endless.m[14], endless.m[15]), Vec3(2, 3, 1));
}

TEST(Mat4, InvertsAllButSingularMatrices) {
    const Mat4 matrix({2, 1, 0, 3}, {-1, 4, 2, 1}, {5, 0, 1, -2}, {7, 8, -3, 1});
    expectNear(matrix * matrix.getInversed(), Mat4::IDENTITY);

    Mat4 flat;
    flat.m[5] = 0;
    // With its second diagonal element 0 the determinant is 0. getInversed then gives the matrix
    // back unchanged, and inverse reports false.
    EXPECT_EQ(flat.getInversed(), flat);
    EXPECT_FALSE(flat.inverse());
}

TEST(Mat4, DecomposesWhatWasComposed) {
    // The half turns take the three branches for a trace of zero.
    for (const Quaternion turn : {Quaternion({1, 2, 3}, 0.7f), Quaternion({1, 0, 0}, kPi), Quaternion({0, 1, 0}, kPi),
                                  Quaternion({0, 0, 2}, kPi)}) {
        Mat4 rotation;
        Mat4::createRotation(turn, &rotation);
        Mat4 matrix;
        matrix.translate(5, 6, 7);
        // This builds translation * rotation * scale, so the translation stays exactly 5, 6, 7 in
        // the fourth column.
        matrix *= rotation * Mat4({2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -4, 0}, {0, 0, 0, 1});

        Vec3 scale;
        Vec3 translation;
        Quaternion found;
        ASSERT_TRUE(matrix.decompose(&scale, &found, &translation));
        // Column lengths alone would give 2, 3, 4. The mirroring has to show up as a minus sign,
        // and it is expected on z.
        EXPECT_LT((scale - Vec3(2, 3, -4)).length(), 1e-5);
        EXPECT_EQ(translation, Vec3(5, 6, 7));
        // Rotations are compared as matrices because a quaternion and its negative stand for the
        // same turn.
        Mat4::createRotation(found, &matrix);
        expectNear(matrix, rotation);
    }
}

TEST(Mat4, ProjectsTheEdgeOfTheViewToTheEdgeOfClipSpace) {
    Mat4 view;
    Mat4 projection;
    Mat4::createLookAt({0, 0, 10}, {}, {0, 1, 0}, &view);
    Mat4::createPerspective(180, 2, 1, 10, &projection);
    // Half of 180 degrees has no finite tangent, so the output must keep the identity it was
    // constructed with.
    EXPECT_EQ(projection, Mat4::IDENTITY);

    Mat4::createPerspective(90, 2, 1, 10, &projection);
    // At distance 10, the far plane, a 90 degree view reaches 10 up, and 20 sideways at an aspect
    // of 2. The point is thus a far corner, where x, y and z all equal w.
    const Vec4 corner = projection * view * Vec4(20, 10, 0, 1);
    for (const float coordinate : {corner.x, corner.y, corner.z})
        EXPECT_NEAR(coordinate / corner.w, 1, 1e-5);

    Mat4::createOrthographicOffCenter(0, 4, 0, 2, -1, 1, &projection);
    EXPECT_EQ(projection.transformPoint({4, 0, 0}), Vec3(1, -1, 0));
}

TEST(Geometry, NormalisingLeavesUnitAndTinyLengthsAlone) {
    // 0.6 and 0.8 make a square sum of exactly 1 in floats.
    Vec2 unit(0.6f, 0.8f);
    // The case of unit length is reached only if the square sum is exactly 1, hence the assertion
    // first.
    ASSERT_EQ(unit.lengthSquared(), 1.0f);
    unit.normalize();
    EXPECT_EQ(unit, Vec2(0.6f, 0.8f));
    Vec3 zero;
    zero.normalize();
    EXPECT_EQ(zero, Vec3::ZERO);
    Vec3 short3(1e-7f, 0, 0);
    // A Vec3 of length 1e-7 is still scaled to 1, while the quaternion of that length below stays
    // as it is.
    short3.normalize();
    EXPECT_EQ(short3, Vec3(1, 0, 0));

    const std::pair<Quaternion, Quaternion> quaternions[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}}, {{1e-7f, 0, 0, 0}, {1e-7f, 0, 0, 0}}, {{0, 0, 0, 2}, {0, 0, 0, 1}}};
    // The binding copies each pair, so normalising leaves the constant table alone.
    for (auto [quaternion, expected] : quaternions) {
        quaternion.normalize();
        EXPECT_EQ(quaternion, expected) << expected.x << ' ' << expected.w;
    }
    EXPECT_EQ(Quaternion({0, 0, 2}, 1), Quaternion({0, 0, 1}, 1));
    // An axis of no length leaves x, y and z at 0, but w is still the cosine of half the angle.
    EXPECT_EQ(Quaternion({0, 0, 0}, 1), Quaternion(0, 0, 0, std::cos(0.5f)));
    EXPECT_EQ(Quaternion({3, 4, 5}, 0), Quaternion());
}

TEST(Mat4, KernelsMayWriteOverTheirInputs) {
    Vec3 a(1, 2, 3);
    // The output is also an input. Storing x = 2*6 - 3*5 = -3 too early would make y = 3*4 -
    // (-3)*6 = 30 instead of 6.
    MathUtil::crossVec3(a, Vec3(4, 5, 6), &a);
    EXPECT_EQ(a, Vec3(-3, 6, -3));
    Vec3 crossed;
    Vec3::cross(Vec3(1, 0, 0), Vec3(0, 1, 0), &crossed);
    EXPECT_EQ(crossed, Vec3(0, 0, 1));

    const Mat4 matrix({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    Vec4 v(1, 0, 0, 1);
    matrix.transformVector(&v);
    EXPECT_EQ(v, Vec4(14, 16, 18, 20));
    float three[3] = {};
    // The destination has room for three floats, so the fourth result, 20, must not be written.
    MathUtil::transformVec4(matrix.m, 1, 0, 0, 1, three);
    EXPECT_EQ(Vec3(three[0], three[1], three[2]), Vec3(14, 16, 18));

    Mat4 byFloats;
    Mat4 byVectors;
    Mat4::createLookAt(1, 2, 10, 0, 0, 0, 0, 1, 0, &byFloats);
    Mat4::createLookAt({1, 2, 10}, {}, {0, 1, 0}, &byVectors);
    EXPECT_EQ(byFloats, byVectors);
}

TEST(Geometry, LinesCrossUnlessParallel) {
    float s = -1;
    float t = -1;
    EXPECT_FALSE(Vec2::isLineIntersect({0, 0}, {1, 1}, {0, 1}, {2, 3}, &s, &t));
    // A failed call leaves the outputs untouched.
    EXPECT_EQ(s, -1);
    EXPECT_TRUE(Vec2::isLineIntersect({0, 0}, {4, 0}, {1, -1}, {1, 1}, &s, &t));
    // Each result is the fraction along its own line: x = 1 is a quarter of the way to 4, and y =
    // 0 is halfway from -1 to 1.
    EXPECT_EQ(Vec2(s, t), Vec2(0.25, 0.5));
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);

    // A line of one point is no line, even where the other's infinite end would make the arithmetic undefined.
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Vec2::isLineIntersect({1, 1}, {1, 1}, {0, 0}, {infinity, 1}, &s, &t));
    EXPECT_FALSE(Vec2::isLineIntersect({0, 0}, {infinity, 1}, {2, 3}, {2, 3}, &s, &t));
    EXPECT_EQ(s, 0.25);
}

TEST(Geometry, AffineTransformsBoundAndUndo) {
    const AffineTransform quarterTurn{0, 1, -1, 0, 10, 0};
    const Rect rect(1, 2, 3, 4);
    // The transform maps (x, y) to (10 - y, x). So x from 1 to 4 and y from 2 to 6 become x from 4
    // to 8 and y from 1 to 4.
    EXPECT_EQ(RectApplyAffineTransform(rect, quarterTurn), Rect(4, 1, 4, 3));
    const auto thereAndBack = AffineTransformConcat(quarterTurn, AffineTransformInvert(quarterTurn));
    EXPECT_EQ(RectApplyAffineTransform(rect, thereAndBack), rect);
    EXPECT_TRUE(rect.containsPoint({4, 6}));
    // Sharing the single corner (4, 6) counts as intersecting.
    EXPECT_TRUE(rect.intersectsRect({4, 6, 1, 1}));
}

TEST(Geometry, ReadsTextOrGivesZero) {
    EXPECT_EQ(PointFromString("at { 3, 4.5} here"), Vec2(3, 4.5));
    for (const char* malformed : {"", "3,4", "{3,4,5}", "{,4}", "{3,}", "{{3,4}}", "}3,4{"})
        EXPECT_EQ(PointFromString(malformed), Vec2::ZERO) << malformed;
    EXPECT_EQ(RectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_EQ(RectFromString("{{1,2},{3,4}"), Rect::ZERO);
    // Digits after the seventh decimal are dropped, not rounded, which would give 1.1234568.
    EXPECT_DOUBLE_EQ(utils::atof("1.123456789"), 1.1234567);
}

TEST(Color, AByteAndAFloatAreEqualOnlyWhereTheFloatNamesThatByte) {
    // The last two columns differ because the left operand decides how the comparison is made.
    // 1.01 * 255 is about 257, which must match neither 255 by clamping nor 1 by wrapping round.
    const struct {
        Color4B bytes;
        Color4F floats;
        bool bytesEqual;
        bool floatsEqual;
    } cases[] = {
        {{255, 0, 0, 255}, {1, 0, 0, 1}, true, true},           {{255, 128, 0, 255}, {1, 0.5f, 0, 1}, false, false},
        {{255, 127, 0, 255}, Color4F::ORANGE, true, false},     {{255, 255, 255, 255}, {1.001f, 1, 1, 1}, true, false},
        {{255, 255, 255, 255}, {1.01f, 1, 1, 1}, false, false}, {{1, 255, 255, 255}, {1.01f, 1, 1, 1}, false, false},
        {{0, 0, 0, 0}, {-0.2f, 0, 0, 0}, true, false},
    };
    for (const auto& [bytes, floats, bytesEqual, floatsEqual] : cases) {
        EXPECT_EQ(bytes == floats, bytesEqual) << testing::PrintToString(floats.r);
        EXPECT_EQ(bytes != floats, !bytesEqual);
        EXPECT_EQ(floats == bytes, floatsEqual) << testing::PrintToString(floats.r);
    }
    EXPECT_EQ(Color4B(Color3B::GRAY), Color4B(166, 166, 166, 255));
    // The float grey converts to 165, one below the byte grey, so the two constants are not
    // interchangeable.
    EXPECT_EQ(Color4B(Color4F::GRAY), Color4B(165, 165, 165, 255));
    EXPECT_EQ(Color4B(Color4F::ORANGE), Color4B::ORANGE);
}

TEST(Geometry, EqualityAllowsForRoundingAndEdgesBelong) {
    // The tolerance lies between 1e-7 and 2e-7 for points, sizes and rectangles alike.
    EXPECT_TRUE(Vec2::ZERO.equals({1e-7f, 0}));
    EXPECT_FALSE(Vec2::ZERO.equals({2e-7f, 0}));
    EXPECT_TRUE(Size::ZERO.equals({0, 1e-7f}));
    EXPECT_FALSE(Size::ZERO.equals({0, 2e-7f}));
    EXPECT_TRUE(Rect::ZERO.equals({0, 0, 1e-7f, 0}));
    EXPECT_FALSE(Rect::ZERO.equals({0, 0, 0, 2e-7f}));
    const Rect rect(1, 2, 3, 4);
    for (const Vec2 corner : {Vec2(1, 2), Vec2(4, 2), Vec2(1, 6), Vec2(4, 6), Vec2(2, 2)})
        EXPECT_TRUE(rect.containsPoint(corner)) << corner.x << ',' << corner.y;
    EXPECT_TRUE(rect.intersectsRect({4, 0, 1, 2}));
    EXPECT_FALSE(rect.intersectsRect({4.01f, 0, 1, 2}));

    AffineTransform transform{};
    AffineTransformFromMat4(Mat4::IDENTITY, &transform);
    EXPECT_EQ(std::tuple(transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty),
              std::tuple(1.f, 0.f, 0.f, 1.f, 0.f, 0.f));
    Mat4 moved;
    Mat4::createTranslation(5, 6, 7, &moved);
    AffineTransformFromMat4(moved, &transform);
    // The z offset of 7 has no place in a flat transform and is lost.
    EXPECT_EQ(std::pair(transform.tx, transform.ty), std::pair(5.f, 6.f));
}

TEST(Scalar, NumbersFromTextAndPowersOfTwo) {
    EXPECT_EQ(utils::atof(static_cast<const char*>(nullptr)), 0);
    // Only the first 255 characters count.
    std::string padded(250, ' ');
    // 250 spaces leave room for five of the eight digits.
    padded.append("12345678");
    EXPECT_EQ(utils::atof(padded), 12345);
    EXPECT_EQ(utils::atof("  2.5e1x"), 25);
    // Zero and negative numbers give 0, powers of two give themselves, and 1 << 30 is the largest
    // power an int can hold.
    for (const auto& [n, power] : {std::pair(0, 0), {1, 1}, {5, 8}, {8, 8}, {-3, 0}, {1 << 30, 1 << 30}})
        EXPECT_EQ(utils::nextPowerOfTwo(n), power) << n;
}

TEST(Scalar, ConversionsSaturate) {
    EXPECT_EQ(saturate<int>(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(saturate<int>(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(saturate<int>(std::nanf("")), 0);
    // Out-of-range channels are clamped, and 0.5 * 255 = 127.5 is cut to 127.
    EXPECT_EQ(Color4B(Color4F(-0.2f, 0.5f, 1.01f, 1)), Color4B(0, 127, 255, 255));
}

} // namespace
} // namespace rill
