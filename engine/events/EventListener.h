#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <string>
#include <string_view>

namespace rill {

/// The base of all listeners. Those that share a listener id hear the same events.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne = 1, TouchAllAtOnce, Keyboard, Mouse, Acceleration, Custom = 8 };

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
    EventListener(Type type, std::string_view listenerId) : type_(type), listenerId_(listenerId) {}

private:
    friend class EventDispatcher;

    /// Hands an event of this listener's kind to its callbacks. Touches take a way of their own.
    virtual void deliver(Event&) {}

    bool isListening() const { return registered_ && enabled_ && !paused_; }

    Type type_;
    std::string listenerId_;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool registered_ = false;
    bool paused_ = true;
    bool enabled_ = true;
};

} // namespace rill
