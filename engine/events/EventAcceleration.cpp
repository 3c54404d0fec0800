#include "engine/events/EventAcceleration.h"

#include <utility>

namespace rill {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    return make<EventListenerAcceleration>(std::move(callback));
}

EventListenerAcceleration::EventListenerAcceleration(Callback callback)
    : EventListener(Type::Acceleration, kListenerId), onAccelerationEvent(std::move(callback)) {}

EventListenerAcceleration* EventListenerAcceleration::clone() const {
    return create(onAccelerationEvent);
}

void EventListenerAcceleration::deliver(Event& event) {
    if (onAccelerationEvent)
        onAccelerationEvent(&static_cast<EventAcceleration&>(event).getAcceleration(), &event);
}

} // namespace rill
