#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string>
#include <string_view>

namespace rill {

/// A named notification. The name decides, by convention, what the user data points to.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string_view name, void* userData = nullptr)
        : Event(Type::CUSTOM), name_(name), userData_(userData) {}

    const std::string& getEventName() const { return name_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }

private:
    std::string name_;
    void* userData_;
};

/// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(std::string_view eventName, Callback callback);
    bool init(std::string_view eventName, Callback callback);

    bool checkAvailable() const override { return hasEventCallback() && onCustomEvent != nullptr; }
    EventListenerCustom* clone() const override;

    Callback onCustomEvent;
};

} // namespace rill
