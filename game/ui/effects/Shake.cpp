#include "game/ui/effects/Shake.h"

#include "engine/scene/Node.h"
#include "game/base/RandManager.h"

namespace bramfin {

Shake::Shake(float seconds, rill::Vec2 strength, bool dampen, int count)
    : ActionInterval(seconds), strength_(strength), dampen_(dampen), count_(count) {}

void Shake::startWithTarget(rill::Node* target) {
    ActionInterval::startWithTarget(target);
    offset_ = {};
    nextAt_ = 0;
}

void Shake::update(float progress) {
    if (!target_ || progress < nextAt_)
        return;
    if (count_ > 0)
        nextAt_ += 1.0f / count_;
    const rill::Vec2 reach = strength_ * (dampen_ ? 1 - progress : 1);
    // The game's own generator, so that a seeded run shakes the same way each time.
    RandManager* random = RandManager::getInstance();
    setOffset({reach.x * random->getRandomFloat(-1, 1), reach.y * random->getRandomFloat(-1, 1)});
}

void Shake::stop() {
    if (target_)
        setOffset({});
    ActionInterval::stop();
}

void Shake::setOffset(rill::Vec2 offset) {
    target_->setPosition(target_->getPosition() - offset_ + offset);
    offset_ = offset;
}

} // namespace bramfin
