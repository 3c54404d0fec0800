#include "engine/actions/TransformActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace rill {
namespace {

constexpr float kFullTurn = 360;

float shorterTurn(float from, float to) {
    const float turn = to - from;
    return std::abs(turn) > kFullTurn / 2 ? turn - std::copysign(kFullTurn, turn) : turn;
}

void setRotationHalves(Node& node, float x, float y) {
    // `setRotation` looks at one half only, and would leave the other behind where they have yet to meet.
    if (x == y && node.getRotationSkewX() == node.getRotationSkewY()) {
        node.setRotation(x);
    } else {
        node.setRotationSkewX(x);
        node.setRotationSkewY(y);
    }
}

} // namespace

RotateTo* RotateTo::create(float duration, float angle) {
    return make<RotateTo>(duration, angle);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {std::fmod(target->getRotationSkewX(), kFullTurn), std::fmod(target->getRotationSkewY(), kFullTurn)};
    turn_ = {shorterTurn(start_.x, angle_), shorterTurn(start_.y, angle_)};
}

void RotateTo::update(float time) {
    if (!target_)
        return;
    const Vec2 angles = start_ + turn_ * time;
    setRotationHalves(*target_, angles.x, angles.y);
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    return make<RotateBy>(duration, Vec3(angleX, angleY, 0), false);
}

RotateBy* RotateBy::create(float duration, const Vec3& angles) {
    return make<RotateBy>(duration, angles, true);
}

RotateBy* RotateBy::clone() const {
    return make<RotateBy>(duration_, turn_, is3D_);
}

RotateBy* RotateBy::reverse() const {
    return make<RotateBy>(duration_, -turn_, is3D_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = is3D_ ? target->getRotation3D() : Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0);
}

void RotateBy::update(float time) {
    if (!target_)
        return;
    const Vec3 angles = start_ + turn_ * time;
    if (is3D_)
        target_->setRotation3D(angles);
    else
        setRotationHalves(*target_, angles.x, angles.y);
}

ScaleTo* ScaleTo::create(float duration, float x, float y, float z) {
    return make<ScaleTo>(duration, Vec3(x, y, z));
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
    ScaleTo::startWithTarget(target);
    change_ = Vec3(start_.x * scale_.x, start_.y * scale_.y, start_.z * scale_.z) - start_;
}

} // namespace rill
