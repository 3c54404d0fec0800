/*
 * Holds a node's position, scale, skew, rotation and extent, and turns them into a local matrix
 * and its inverse on demand. Setters store a value and mark the transform dirty; the matrix is
 * rebuilt when it is next read. Rotation is kept both as angles and as a quaternion, and the
 * rotation setters derive one from the other. Conversions between spaces chain the local matrices
 * of the ancestors, and a screen point is tested against a rectangle by sending a ray through the
 * camera into node space.
 */
#include "engine/events/Touch.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rill {

namespace {

using MathUtil::column;
using MathUtil::setColumn;

/// Assigns, and tells whether that changed anything.
template <class T>
bool change(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

AffineTransform toAffine(const Mat4& matrix) {
    AffineTransform affine{};
    AffineTransformFromMat4(matrix, &affine);
    return affine;
}

Vec2 transformInPlane(const Mat4& matrix, const Vec2& point) {
    // The point is taken at depth 0 and the resulting depth is dropped, so only the x and y of the
    // result survive.
    const Vec3 result = matrix.transformPoint({point.x, point.y, 0});
    return {result.x, result.y};
}

/// Turns the parent's x axis by one angle and its y axis by another, both clockwise in degrees.
Mat4 shearingRotation(float skewX, float skewY) {
    // Negated because the formulas count counterclockwise. With both angles at 90 the x axis
    // becomes (0, -1) and the y axis (1, 0), a clockwise quarter turn. Note that `skewY` turns the
    // x axis and `skewX` the y axis.
    const float x = -toRadians(skewX);
    const float y = -toRadians(skewY);
    return {{std::cos(y), std::sin(y), 0, 0}, {-std::sin(x), std::cos(x), 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
}

} // namespace

// Position

void Node::setPosition(float x, float y) {
    if (change(position_, {x, y})) {
        // An explicit position ends the fraction; otherwise the next change of the parent's size
        // would overwrite it during a visit.
        usingNormalizedPosition_ = false;
        markTransformDirty();
    }
}

void Node::setPositionZ(float z) {
    if (change(positionZ_, z))
        markTransformDirty();
}

void Node::setPosition3D(const Vec3& position) {
    setPositionZ(position.z);
    setPosition(position.x, position.y);
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    // The same fraction again still counts after `setPosition` has switched fractions off.
    if (usingNormalizedPosition_ && fraction.equals(normalizedPosition_))
        return;
    normalizedPosition_ = fraction;
    // `position_` keeps its old value for now. It is worked out in `processParentFlags`, where the
    // parent's size is at hand.
    usingNormalizedPosition_ = normalizedPositionDirty_ = true;
    markTransformDirty();
}

// Scale and skew

void Node::setScale(float scale) {
    // The qualified calls stay with this class's setters even if a subclass overrides them.
    Node::setScale(scale, scale);
    Node::setScaleZ(scale);
}

void Node::setScale(float x, float y) {
    Node::setScaleX(x);
    Node::setScaleY(y);
}

void Node::setScaleX(float scale) {
    if (change(scaleX_, scale))
        markTransformDirty();
}

void Node::setScaleY(float scale) {
    if (change(scaleY_, scale))
        markTransformDirty();
}

void Node::setScaleZ(float scale) {
    if (change(scaleZ_, scale))
        markTransformDirty();
}

void Node::setSkewX(float degrees) {
    if (change(skewX_, degrees))
        markTransformDirty();
}

void Node::setSkewY(float degrees) {
    if (change(skewY_, degrees))
        markTransformDirty();
}

// Rotation

void Node::setRotation(float degrees) {
    if (change(rotationSkewX_, degrees)) {
        rotationSkewY_ = degrees;
        updateRotationQuat();
    }
}

void Node::setRotationSkewX(float degrees) {
    if (change(rotationSkewX_, degrees))
        updateRotationQuat();
}

void Node::setRotationSkewY(float degrees) {
    if (change(rotationSkewY_, degrees))
        updateRotationQuat();
}

void Node::setRotation3D(const Vec3& degrees) {
    if (degrees == getRotation3D())
        return;
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    // Both halves get the same angle, so the rotation about Z fits into the quaternion.
    rotationSkewX_ = rotationSkewY_ = degrees.z;
    updateRotationQuat();
}

void Node::setRotationQuat(const Quaternion& rotation) {
    // Stored as given. The formulas below hold for a unit quaternion, so the caller has to pass
    // one.
    rotationQuat_ = rotation;
    const auto [x, y, z, w] = rotation;
    rotationX_ = toDegrees(std::atan2(2 * (y * z + x * w), 1 - 2 * (x * x + y * y)));
    // Rounding can push the sine slightly past 1, for which asin would give NaN, hence the clamp.
    // This angle stays within -90 to 90 degrees.
    rotationY_ = toDegrees(std::asin(std::clamp(2 * (y * w - x * z), -1.0f, 1.0f)));
    // Negated because the node's angle runs clockwise: (0, 0, 0.7071, 0.7071) has atan2(1, 0) = 90
    // and is stored as -90.
    rotationSkewX_ = rotationSkewY_ = -toDegrees(std::atan2(2 * (x * y + z * w), 1 - 2 * (y * y + z * z)));
    markTransformDirty();
}

void Node::updateRotationQuat() {
    const auto sineAndCosineOfHalf = [](float degrees) {
        const float half = toRadians(degrees * 0.5f);
        // A zero angle needs no trigonometry, and three zero angles give exactly (0, 0, 0, 1).
        return degrees == 0 ? std::pair(0.0f, 1.0f) : std::pair(std::sin(half), std::cos(half));
    };
    // Unequal halves of the rotation about Z are no rotation that a quaternion could hold.
    const auto [sx, cx] = sineAndCosineOfHalf(rotationX_);
    const auto [sy, cy] = sineAndCosineOfHalf(rotationY_);
    // For 90 degrees on both halves the half angle is -45, which gives (0, 0, -0.7071, 0.7071).
    // Unequal halves put zero here and are applied by `shearingRotation` when the matrix is
    // rebuilt.
    const auto [sz, cz] = sineAndCosineOfHalf(rotationSkewX_ == rotationSkewY_ ? -rotationSkewX_ : 0);
    rotationQuat_ = {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
                     cx * cy * cz + sx * sy * sz};
    markTransformDirty();
}

// Extent

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor.equals(anchorPoint_))
        return;
    anchorPoint_ = anchor;
    // Derived from anchor and size together, so `setContentSize` has to refresh it too.
    anchorPointInPoints_ = contentSize_.at(anchorPoint_);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (change(ignoreAnchorPointForPosition_, ignore))
        markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size.equals(contentSize_))
        return;
    contentSize_ = size;
    anchorPointInPoints_ = contentSize_.at(anchorPoint_);
    // Picked up by the next visit, which passes it down so that children placed by a fraction move
    // along.
    contentSizeDirty_ = true;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's own content size, not its
    // children.
    return RectApplyAffineTransform({Vec2::ZERO, contentSize_}, getNodeToParentAffineTransform());
}

void Node::setVisible(bool visible) {
    // A hidden node is not visited, and so misses its ancestors' moves.
    if (change(visible_, visible) && visible)
        markTransformDirty();
}

// The local transform

const Mat4& Node::getNodeToParentTransform() const {
    // The returned reference is to the cache itself, so its contents change with a later rebuild.
    // Copy it to keep a value.
    if (transformDirty_)
        rebuildTransform();
    return transform_;
}

void Node::rebuildTransform() const {
    Mat4 rotation;
    if (rotationQuat_ != Quaternion())
        Mat4::createRotation(rotationQuat_, &rotation);
    // Multiplied from the left, so it acts after the rotation about X and Y held in the
    // quaternion. Equal halves are already part of that quaternion.
    if (rotationSkewX_ != rotationSkewY_)
        rotation = shearingRotation(rotationSkewX_, rotationSkewY_) * rotation;
    // Scaling the columns of the rotation means that a point is scaled first and rotated
    // afterwards.
    Vec4 xAxis = column(rotation.m, 0) * scaleX_;
    Vec4 yAxis = column(rotation.m, 1) * scaleY_;

    const Vec2 anchor = anchorPointInPoints_;
    // When the anchor is ignored, the position stands for the content's origin, so the pivot moves
    // on by the anchor.
    const Vec2 pivot = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    // Chosen so that the anchor lands on the pivot. With position (100, 50), anchor (20, 10) and
    // scale 2 without rotation, the origin is (60, 30), and the anchor maps to 60 + 40 = 100 and
    // 30 + 20 = 50.
    Vec4 origin = Vec4(pivot.x, pivot.y, positionZ_, 1) - (xAxis * anchor.x + yAxis * anchor.y);

    if (skewX_ != 0 || skewY_ != 0) {
        // Held in a temporary because the y axis below must still be skewed with the old x axis.
        const Vec4 skewedX = xAxis + yAxis * std::tan(toRadians(skewY_));
        yAxis = yAxis + xAxis * std::tan(toRadians(skewX_));
        xAxis = skewedX;
        // The anchor is taken back by the skewed axes instead of the scaled ones.
        origin.x += anchor.x * scaleX_ - (xAxis.x * anchor.x + yAxis.x * anchor.y);
        origin.y += anchor.y * scaleY_ - (xAxis.y * anchor.x + yAxis.y * anchor.y);
    }

    setColumn(transform_.m, 0, xAxis);
    setColumn(transform_.m, 1, yAxis);
    setColumn(transform_.m, 2, column(rotation.m, 2) * scaleZ_);
    setColumn(transform_.m, 3, origin);
    if (useAdditionalTransform_)
        transform_ *= additionalTransform_;
    transformDirty_ = false;
}

void Node::setNodeToParentTransform(const Mat4& transform) {
    // Must come before the flag is cleared, or the next read would rebuild over the given matrix.
    // The matrix lasts until something marks the transform dirty again.
    markTransformDirty();
    transform_ = transform;
    transformDirty_ = false;
}

void Node::setAdditionalTransform(const Mat4* transform) {
    // Null switches the additional transform off. The matrix is copied, so the caller's may go
    // away afterwards.
    useAdditionalTransform_ = transform != nullptr;
    additionalTransform_ = transform ? *transform : Mat4::IDENTITY;
    markTransformDirty();
}

const Mat4& Node::getParentToNodeTransform() const {
    // The inverse is computed only when asked for, then reused until the transform is marked
    // again.
    if (std::exchange(inverseDirty_, false))
        inverse_ = getNodeToParentTransform().getInversed();
    return inverse_;
}

// Between spaces

Mat4 Node::getNodeToParentTransform(const Node* ancestor) const {
    Mat4 result = getNodeToParentTransform();
    // Stops below `ancestor`, so the result is in that node's own space. With null, or a node that
    // is not above this one, the climb ends at the root. Each parent goes on the left because it
    // acts after its child.
    for (const Node* node = parent_; node && node != ancestor; node = node->parent_)
        result = node->getNodeToParentTransform() * result;
    return result;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    return toAffine(getNodeToParentTransform());
}

AffineTransform Node::getNodeToParentAffineTransform(const Node* ancestor) const {
    AffineTransform result = getNodeToParentAffineTransform();
    // Concatenation applies its first argument first, hence the reverse order compared with the
    // matrix version.
    for (const Node* node = parent_; node && node != ancestor; node = node->parent_)
        result = AffineTransformConcat(result, node->getNodeToParentAffineTransform());
    return result;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
    return toAffine(getParentToNodeTransform());
}

Mat4 Node::getWorldToNodeTransform() const {
    // Nothing is cached here: each call climbs the tree and inverts, and so does each
    // `convertToNodeSpace`. For many points, fetch the matrix once.
    return getNodeToWorldTransform().getInversed();
}

AffineTransform Node::getWorldToNodeAffineTransform() const {
    return AffineTransformInvert(getNodeToWorldAffineTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return transformInPlane(getWorldToNodeTransform(), worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return transformInPlane(getNodeToWorldTransform(), nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool isScreenPointInRect(const Vec2& screenPoint, const Camera* camera, const Mat4& worldToNode, const Rect& rect,
                         Vec3* hit) {
    if (!camera || rect.size.width <= 0 || rect.size.height <= 0)
        return false;
    const auto pointAtDepth = [&](float depth) {
        // Brought into node space, where the rectangle lies flat at z = 0.
        return worldToNode.transformPoint(camera->unprojectGL({screenPoint.x, screenPoint.y, depth}));
    };
    const Vec3 start = pointAtDepth(-1);
    const Vec3 direction = pointAtDepth(1) - start;
    // The plane of the rectangle, through its corner and along its two edges.
    const Vec3 corner(rect.origin.x, rect.origin.y, 0);
    const Vec3 across = Vec3(rect.origin.x + rect.size.width, rect.origin.y, 0) - corner;
    const Vec3 up = Vec3(rect.origin.x, rect.origin.y + rect.size.height, 0) - corner;
    const Vec3 normal = across.cross(up);
    const float approach = normal.dot(direction);
    // The ray runs parallel to the rectangle's plane, and the division below would be by zero.
    if (approach == 0)
        return false;
    // For a 10 by 10 rectangle at the origin the normal is (0, 0, 100). A start of (5, 5, 10) and
    // direction (0, 0, -20) give -1000 / -2000 = 0.5, so the plane is met at (5, 5, 0).
    const Vec3 point = start + direction * ((normal.dot(corner) - normal.dot(start)) / approach);
    // Written even when the point misses the rectangle, but left untouched by the early returns.
    // It is in node space.
    if (hit)
        *hit = point;
    return rect.containsPoint({point.x, point.y});
}

} // namespace rill
