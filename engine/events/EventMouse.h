#pragma once

#include "engine/events/EventListener.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string_view>

namespace rill {

/// A turn of the mouse wheel; the button arrives as a touch. Like a touch it is offered front to back, camera by
/// camera, and whoever uses it, or covers what lies behind, stops its propagation.
class EventMouse : public Event {
public:
    EventMouse(Vec2 location, Vec2 scroll) : Event(Type::MOUSE), location_(location), scroll_(scroll) {}

    /// The pointer, in world coordinates.
    Vec2 getLocation() const { return location_; }

    /// Notches turned, maybe a fraction. Positive y is away from the user (towards the top of a list), positive x is
    /// to the right.
    Vec2 getScroll() const { return scroll_; }

private:
    Vec2 location_;
    Vec2 scroll_;
};

/// Hears the mouse wheel.
class EventListenerMouse : public EventListener {
public:
    using Callback = std::function<void(EventMouse*)>;

    static constexpr std::string_view kListenerId = "__rill_mouse";

    static EventListenerMouse* create(Callback callback);
    bool init(Callback callback);

    bool checkAvailable() const override { return onMouseScroll != nullptr; }
    EventListenerMouse* clone() const override;

    Callback onMouseScroll;
};

} // namespace rill
