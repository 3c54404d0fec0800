#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace rill {

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = lastPosition_ = target->getPosition3D();
}

void PathAction::update(float time) {
    if (!target_)
        return;
    origin_ += target_->getPosition3D() - lastPosition_;
    lastPosition_ = origin_ + offsetAt(time);
    target_->setPosition3D(lastPosition_);
}

MoveBy* MoveBy::create(float duration, const Vec3& offset) {
    return make<MoveBy>(duration, offset);
}

MoveTo* MoveTo::create(float duration, const Vec3& end) {
    return make<MoveTo>(duration, end);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    offset_ = end_ - target->getPosition3D();
}

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, int jumps) {
    return jumps >= 0 ? make<JumpBy>(duration, offset, height, jumps) : create(duration, {}, 0, 0);
}

Vec3 JumpBy::offsetAt(float time) const {
    const float hopTime = std::fmod(static_cast<float>(jumps_) * time, 1.0f);
    const float lift = 4 * height_ * hopTime * (1 - hopTime);
    return {offset_.x * time, offset_.y * time + lift, 0};
}

JumpTo* JumpTo::create(float duration, const Vec2& end, float height, int jumps) {
    return jumps >= 0 ? make<JumpTo>(duration, end, height, jumps) : create(duration, {}, 0, 0);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    offset_ = end_ - target->getPosition();
}

BezierBy* BezierBy::create(float duration, const BezierConfig& curve) {
    return make<BezierBy>(duration, curve);
}

BezierBy* BezierBy::reverse() const {
    const auto& [end, control1, control2] = curve_;
    return create(duration_, {-end, control2 - end, control1 - end});
}

Vec3 BezierBy::offsetAt(float time) const {
    const auto& [end, control1, control2] = curve_;
    const float rest = 1 - time;
    // The curve starts at the origin, so the first of the four terms is always 0.
    const auto along = [&](float first, float second, float last) {
        return 3 * time * (rest * rest) * first + 3 * (time * time) * rest * second + std::pow(time, 3.0f) * last;
    };
    return {along(control1.x, control2.x, end.x), along(control1.y, control2.y, end.y), 0};
}

} // namespace rill
