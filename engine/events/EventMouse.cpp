/*
 * Builds mouse wheel listeners, whose handler reads `onMouseScroll` at each event, so a callback
 * replaced later takes effect.
 */
#include "engine/events/EventMouse.h"

#include <utility>

namespace rill {

EventListenerMouse* EventListenerMouse::create(Callback callback) {
    return make<EventListenerMouse>(&EventListenerMouse::init, std::move(callback));
}

bool EventListenerMouse::init(Callback callback) {
    if (!EventListener::init(Type::MOUSE, kListenerId, [this](Event* event) {
            if (onMouseScroll)
                onMouseScroll(static_cast<EventMouse*>(event));
        }))
        return false;
    onMouseScroll = std::move(callback);
    return true;
}

EventListenerMouse* EventListenerMouse::clone() const {
    // Going through `create` gives the copy a handler that captures the copy, not this listener.
    return create(onMouseScroll);
}

} // namespace rill
