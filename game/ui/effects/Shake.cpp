/*
 * Moves a node by random offsets while the action runs. Each jump takes off the last offset before
 * adding a new one, so other movement of the node is kept.
 */
#include "game/ui/effects/Shake.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>

namespace bramfin {
namespace {

/// From the C library's generator, in [0, 1).
float draw() {
    return static_cast<float>(std::ldexp(static_cast<double>(std::rand()), -31));
}

} // namespace

Shake::Shake(float seconds, rill::Vec2 strength, bool dampen, int count)
    : ActionInterval(seconds),
      strength_(strength),
      dampen_(dampen),
      count_(count),
      interval_(count == 0 ? 0 : 1.0f / static_cast<float>(count)) {}

void Shake::startWithTarget(rill::Node* target) {
    ActionInterval::startWithTarget(target);
    currentStrength_ = strength_;
    lastOffset_ = {};
    nextAt_ = 0;
}

void Shake::update(float progress) {
    if (!target_)
        return;
    if (interval_ != 0) {
        // Between jumps the target keeps its present offset. A count of 4 spaces them 0.25 of the
        // progress apart.
        if (progress < nextAt_)
            return;
        nextAt_ += interval_;
    }
    if (dampen_)
        currentStrength_ = strength_ * (1 - progress);
    const float r1 = draw();
    const float r2 = draw();
    // Maps [0, 1) to both directions: a draw of 0.75 with strength 10 gives 5.
    const rill::Vec2 offset{currentStrength_.x * (2 * r1 - 1), currentStrength_.y * (2 * r2 - 1)};
    target_->setPosition(target_->getPosition() - lastOffset_ + offset);
    lastOffset_ = offset;
}

void Shake::stop() {
    // Without this the target would stay displaced by the last jump.
    if (target_)
        target_->setPosition(target_->getPosition() - lastOffset_);
    ActionInterval::stop();
}

} // namespace bramfin
