/*
 * Connects accelerometer events to a callback: the base listener gets a wrapper that unpacks the
 * sample, while the user's function stays in a public field.
 */
#include "engine/events/EventAcceleration.h"

#include <utility>

namespace rill {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    return make<EventListenerAcceleration>(&EventListenerAcceleration::init, std::move(callback));
}

bool EventListenerAcceleration::init(Callback callback) {
    // The wrapper reads the field at each call, so a callback replaced later takes effect at once.
    if (!EventListener::init(Type::ACCELERATION, kListenerId, [this](Event* event) {
            if (onAccelerationEvent)
                onAccelerationEvent(&static_cast<EventAcceleration*>(event)->getAcceleration(), event);
        }))
        return false;
    onAccelerationEvent = std::move(callback);
    return true;
}

EventListenerAcceleration* EventListenerAcceleration::clone() const {
    return create(onAccelerationEvent);
}

} // namespace rill
