/*
 * Moves a node along a path given as an offset from where the move began. Each start records the
 * node's position, each update works out the offset for its time, and follow applies it. The moves
 * to a position reuse the moves by an offset, turning their end into an offset at the start.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace rill {
namespace {

/// Puts the node at a point of a path that began at `start`, after taking in whatever else moved it since the last
/// time, in two or three dimensions.
template <class Point>
void follow(Node& node, Point& start, Point& previous, const Point& offset) {
    // Any gap between the node and `previous` was made by something else and shifts the whole
    // path. With start 0, previous 10 and the node at 13, start becomes 3, and an offset of 20
    // puts the node at 23.
    if constexpr (std::is_same_v<Point, Vec3>) {
        start += node.getPosition3D() - previous;
        previous = start + offset;
        node.setPosition3D(previous);
    } else {
        start += node.getPosition() - previous;
        previous = start + offset;
        node.setPosition(previous);
    }
}

} // namespace

MoveBy* MoveBy::create(float duration, const Vec3& offset) {
    return make<MoveBy>(duration, offset);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal to the node's position, so the first update finds no gap.
    previousPosition_ = startPosition_ = target->getPosition3D();
}

void MoveBy::update(float time) {
    if (target_)
        follow(*target_, startPosition_, previousPosition_, positionDelta_ * time);
}

MoveTo* MoveTo::create(float duration, const Vec3& end) {
    return make<MoveTo>(duration, end);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    positionDelta_ = endPosition_ - target->getPosition3D();
}

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, int jumps) {
    return jumps >= 0 ? make<JumpBy>(duration, offset, height, jumps) : create(duration, {}, 0, 0);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previousPosition_ = startPosition_ = target->getPosition();
}

void JumpBy::update(float time) {
    if (!target_)
        return;
    // The fraction within the current hop. With 2 jumps at time 0.25 it is 0.5, and the parabola
    // gives 0.5 * (0.5 * 4 * height), the full height; at time 1 it is 0, which lands the node on
    // the offset.
    const float frac = std::fmod(static_cast<float>(jumps_) * time, 1.0f);
    const float y = (1 - frac) * (frac * (height_ * 4)) + delta_.y * time;
    follow(*target_, startPosition_, previousPosition_, Vec2(delta_.x * time, y));
}

JumpTo* JumpTo::create(float duration, const Vec2& end, float height, int jumps) {
    return jumps >= 0 ? make<JumpTo>(duration, end, height, jumps) : create(duration, {}, 0, 0);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the start position that the base has just recorded.
    delta_ = endPosition_ - startPosition_;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& curve) {
    return make<BezierBy>(duration, curve);
}

BezierBy* BezierBy::reverse() const {
    const auto& [end, control1, control2] = config_;
    // The way back begins at the old end, so the points are taken relative to it and the controls
    // swap. End (10, 0) with controls (2, 5) and (8, 5) becomes (-10, 0) with (-2, 5) and (-8, 5).
    return create(duration_, {-end, control2 - end, control1 - end});
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previousPosition_ = startPosition_ = target->getPosition();
}

void BezierBy::update(float time) {
    if (!target_)
        return;
    const auto& [end, control1, control2] = config_;
    const float rest = 1 - time;
    // The curve starts at the origin, so the first of the four terms is always 0.
    const auto along = [&](float first, float second, float last) {
        // At time 0.5 the weights are 0.375, 0.375 and 0.125; at 1 only the end counts.
        return 3 * time * (rest * rest) * first + 3 * (time * time) * rest * second + std::pow(time, 3.0f) * last;
    };
    follow(*target_, startPosition_, previousPosition_,
           Vec2(along(control1.x, control2.x, end.x), along(control1.y, control2.y, end.y)));
}

} // namespace rill
