#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/EventDispatcher.h"

#include <string_view>

namespace rill {

/// Keeps a listener registered with the director's dispatcher for as long as the handle lives.
///
///     tick_ = ScopedListener("NotifSecTick", [this](EventCustom*) { refresh(); });
class ScopedListener {
public:
    ScopedListener() = default;
    /// Listens for a custom event, with priority 1.
    ScopedListener(std::string_view eventName, EventListenerCustom::Callback callback);
    /// Registers `listener` with a fixed priority.
    ScopedListener(EventListener* listener, int priority);

    ScopedListener(ScopedListener&&) noexcept = default;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ~ScopedListener() { reset(); }

    /// Removes the listener. Its own callback may do this.
    void reset();

    EventListener* get() const { return listener_; }

    /// Whether a listener is held and still registered.
    explicit operator bool() const { return listener_ && listener_->isRegistered(); }

private:
    RefPtr<EventDispatcher> dispatcher_;
    RefPtr<EventListener> listener_;
};

} // namespace rill
