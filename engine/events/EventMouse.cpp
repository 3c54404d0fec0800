#include "engine/events/EventMouse.h"

#include <utility>

namespace rill {

EventListenerMouse* EventListenerMouse::create(Callback callback) {
    return make<EventListenerMouse>(std::move(callback));
}

EventListenerMouse::EventListenerMouse(Callback callback)
    : EventListener(Type::Mouse, kListenerId), onMouseScroll(std::move(callback)) {}

EventListenerMouse* EventListenerMouse::clone() const {
    return create(onMouseScroll);
}

void EventListenerMouse::deliver(Event& event) {
    if (onMouseScroll)
        onMouseScroll(static_cast<EventMouse*>(&event));
}

} // namespace rill
