/*
 * Gives custom events to a callback, with the event's name itself serving as the listener id.
 */
#include "engine/events/EventCustom.h"

#include <utility>

namespace rill {

EventListenerCustom* EventListenerCustom::create(std::string_view eventName, Callback callback) {
    return make<EventListenerCustom>(&EventListenerCustom::init, eventName, std::move(callback));
}

bool EventListenerCustom::init(std::string_view eventName, Callback callback) {
    onCustomEvent = std::move(callback);
    return EventListener::init(Type::CUSTOM, eventName, [this](Event* event) {
        if (onCustomEvent)
            onCustomEvent(static_cast<EventCustom*>(event));
    });
}

// The copy is built afresh, so its wrapper points at the copy and not at this listener.
EventListenerCustom* EventListenerCustom::clone() const {
    return create(getListenerId(), onCustomEvent);
}

} // namespace rill
