#include "engine/events/EventCustom.h"

#include <utility>

namespace rill {

EventListenerCustom* EventListenerCustom::create(std::string_view eventName, Callback callback) {
    return make<EventListenerCustom>(eventName, std::move(callback));
}

EventListenerCustom::EventListenerCustom(std::string_view eventName, Callback callback)
    : EventListener(Type::Custom, eventName), onCustomEvent(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::clone() const {
    return create(getListenerId(), onCustomEvent);
}

void EventListenerCustom::deliver(Event& event) {
    if (onCustomEvent)
        onCustomEvent(static_cast<EventCustom*>(&event));
}

} // namespace rill
