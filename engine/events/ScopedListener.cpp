/*
 * Ties a listener's registration to the life of a handle: the constructors register it at once,
 * and `reset`, which the destructor also runs, removes it from that same dispatcher.
 */
#include "engine/events/ScopedListener.h"

#include "engine/director/Director.h"

#include <utility>

namespace rill {

ScopedListener::ScopedListener(std::string_view eventName, EventListenerCustom::Callback callback)
    : dispatcher_(Director::getInstance()->getEventDispatcher()),
      listener_(dispatcher_->addCustomEventListener(eventName, std::move(callback))) {}

ScopedListener::ScopedListener(EventListener* listener, int priority)
    : dispatcher_(Director::getInstance()->getEventDispatcher()), listener_(listener) {
    dispatcher_->addEventListenerWithPriority(listener, priority);
}

// The listener held until now ends up in `leaving`, whose destructor unregisters it on return.
ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    ScopedListener leaving(std::move(other));
    std::swap(dispatcher_, leaving.dispatcher_);
    std::swap(listener_, leaving.listener_);
    return *this;
}

void ScopedListener::reset() {
    // The locals keep dispatcher and listener alive until the removal returns.
    const auto dispatcher = std::move(dispatcher_);
    const auto listener = std::move(listener_);
    if (dispatcher)
        dispatcher->removeEventListener(listener);
}

} // namespace rill
