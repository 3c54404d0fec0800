/*
 * Builds keyboard listeners and hands each key event to the callback for its direction, down or
 * up.
 */
#include "engine/events/EventKeyboard.h"

namespace rill {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return make<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

bool EventListenerKeyboard::init() {
    return EventListener::init(Type::KEYBOARD, kListenerId, [this](Event* event) {
        const auto& key = static_cast<EventKeyboard&>(*event);
        // A listener may have only one of the two callbacks set, in which case events of the other
        // direction end here.
        if (const Callback& callback = key.isPressed() ? onKeyPressed : onKeyReleased)
            callback(key.getKeyCode(), event);
    });
}

} // namespace rill
