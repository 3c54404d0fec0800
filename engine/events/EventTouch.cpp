#include "engine/events/EventTouch.h"

#include <algorithm>

namespace rill {

using Code = EventTouch::EventCode;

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
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

bool EventListenerTouchOneByOne::offer(Touch* touch, EventTouch& event) {
    const Code code = event.getEventCode();
    if (code == Code::Began) {
        if (!onTouchBegan || !onTouchBegan(touch, &event) || !isRegistered())
            return false;
        claimedTouches_.push_back(touch);
        return swallowTouches_;
    }
    if (std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) == claimedTouches_.end())
        return false;
    if (const auto& callback = code == Code::Moved   ? onTouchMoved
                               : code == Code::Ended ? onTouchEnded
                                                     : onTouchCancelled)
        callback(touch, &event);
    return swallowTouches_ && isRegistered();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return make<EventListenerTouchAllAtOnce>();
}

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

void EventListenerTouchAllAtOnce::offer(const std::vector<Touch*>& touches, EventTouch& event) {
    const Callback* byCode[] = {&onTouchesBegan, &onTouchesMoved, &onTouchesEnded, &onTouchesCancelled};
    if (const Callback& callback = *byCode[static_cast<int>(event.getEventCode())])
        callback(touches, &event);
}

} // namespace rill
