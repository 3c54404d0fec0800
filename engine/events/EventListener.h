#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace rill {

/// The base of all listeners. Those that share a listener id hear the same events.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE = 1, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, ACCELERATION, CUSTOM = 8 };

    /// Whether the callbacks that the listener needs are set. The dispatcher refuses it otherwise.
    virtual bool checkAvailable() const = 0;

    /// An unregistered, autoreleased listener with the same callbacks.
    virtual EventListener* clone() const = 0;

    /// A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    Type getType() const { return type_; }
    const std::string& getListenerId() const { return listenerId_; }

protected:
    /// Hands an event of this listener's kind to its callbacks. Touch listeners have none: the dispatcher calls their
    /// callbacks itself.
    using EventCallback = std::function<void(Event*)>;

    EventListener() = default;

    /// Leaves the listener unregistered, paused and enabled.
    bool init(Type type, std::string_view listenerId, EventCallback onEvent) {
        onEvent_ = std::move(onEvent);
        type_ = type;
        listenerId_ = listenerId;
        registered_ = false;
        paused_ = true;
        enabled_ = true;
        return true;
    }

    bool hasEventCallback() const { return onEvent_ != nullptr; }

private:
    friend class EventDispatcher;

    bool isListening() const { return registered_ && enabled_ && !paused_; }

    EventCallback onEvent_;
    Type type_ = Type::CUSTOM;
    std::string listenerId_;
    bool registered_ = false;
    int fixedPriority_ = 0;
    Node* node_ = nullptr;
    bool paused_ = true;
    bool enabled_ = true;
};

} // namespace rill
