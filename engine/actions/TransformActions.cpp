/*
 * Turns and scales nodes over time. On starting, each action here reads the target's present state
 * into a start value, and for turning or scaling to a goal also works out the difference. `update`
 * then sets start plus difference times `time`, from the start anew rather than by adding to the
 * last step, so rounding does not build up. `ScaleBy` borrows the stepping of `ScaleTo` and
 * replaces only the difference.
 */
#include "engine/actions/TransformActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace rill {
namespace {

constexpr float kFullTurn = 360;

/// From a start reduced to within a turn: the shorter way, but a destination far beyond a full turn keeps all but
/// one of its extra turns.
float turnFrom(float start, float destination) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20. From 0 to 800 it is 800,
    // which loses one turn and becomes 440.
    float diff = destination - start;
    // At most one of the two corrections applies: anything above 180 is still no lower than -180
    // after losing a turn.
    if (diff > kFullTurn / 2)
        diff -= kFullTurn;
    if (diff < -kFullTurn / 2)
        diff += kFullTurn;
    return diff;
}

/// Equal halves, which stay equal all the way, are set as one rotation.
void rotate(Node& node, const Vec2& start, const Vec2& diff, float time) {
    const float x = start.x + diff.x * time;
    if (start.x == start.y && diff.x == diff.y) {
        node.setRotation(x);
    } else {
        node.setRotationSkewX(x);
        node.setRotationSkewY(start.y + diff.y * time);
    }
}

} // namespace

RotateTo* RotateTo::create(float duration, float angle) {
    return make<RotateTo>(duration, angle);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // `fmod` keeps the sign, so the start may lie anywhere between -360 and 360. From -350 to 10
    // the difference of 360 is then reduced to 0.
    startAngle_ = {std::fmod(target->getRotationSkewX(), kFullTurn), std::fmod(target->getRotationSkewY(), kFullTurn)};
    diffAngle_ = {turnFrom(startAngle_.x, dstAngle_.x), turnFrom(startAngle_.y, dstAngle_.y)};
}

void RotateTo::update(float time) {
    if (!target_)
        return;
    rotate(*target_, startAngle_, diffAngle_, time);
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    return make<RotateBy>(duration, Vec3(angleX, angleY, 0), false);
}

RotateBy* RotateBy::create(float duration, const Vec3& angles) {
    return make<RotateBy>(duration, angles, true);
}

RotateBy* RotateBy::clone() const {
    return make<RotateBy>(duration_, deltaAngle_, is3D_);
}

RotateBy* RotateBy::reverse() const {
    return make<RotateBy>(duration_, -deltaAngle_, is3D_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without 3D, x and y hold the two halves of the rotation and z stays unused, which is how
    // `update` reads them back.
    startAngle_ = is3D_ ? target->getRotation3D() : Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0);
}

void RotateBy::update(float time) {
    if (!target_)
        return;
    if (is3D_)
        target_->setRotation3D(startAngle_ + deltaAngle_ * time);
    else
        rotate(*target_, {startAngle_.x, startAngle_.y}, {deltaAngle_.x, deltaAngle_.y}, time);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return make<ScaleTo>(duration, Vec3(scale, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float x, float y) {
    return make<ScaleTo>(duration, Vec3(x, y, 1));
}

ScaleTo* ScaleTo::clone() const {
    return make<ScaleTo>(duration_, scale_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY(), target->getScaleZ()};
    change_ = scale_ - start_;
}

void ScaleTo::update(float time) {
    if (!target_)
        return;
    const Vec3 scale = start_ + change_ * time;
    target_->setScaleX(scale.x);
    target_->setScaleY(scale.y);
    target_->setScaleZ(scale.z);
}

ScaleBy* ScaleBy::create(float duration, float x, float y, float z) {
    return make<ScaleBy>(duration, Vec3(x, y, z));
}

void ScaleBy::startWithTarget(Node* target) {
    // The base must run first, as it fills `start_`. It also takes `scale_` for the goal, so the
    // change is worked out again: from 2 with a factor of 3 it is 6 - 2 = 4.
    ScaleTo::startWithTarget(target);
    change_ = Vec3(start_.x * scale_.x, start_.y * scale_.y, start_.z * scale_.z) - start_;
}

} // namespace rill
