/*
 * Creates and clones the two kinds of touch listener: a clone starts as a fresh listener from
 * `create` and then takes over the callbacks.
 */
#include "engine/events/EventTouch.h"

#include <algorithm>

namespace rill {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return make<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->claimedTouches_ = claimedTouches_;
    // Without this, a copy of a swallowing listener would let later listeners hear the touches it
    // claims.
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return make<EventListenerTouchAllAtOnce>();
}

// One callback of the four is enough here, whereas a one-by-one listener must have `onTouchBegan`.
bool EventListenerTouchAllAtOnce::checkAvailable() const {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

} // namespace rill
