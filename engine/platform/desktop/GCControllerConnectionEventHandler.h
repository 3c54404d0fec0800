#pragma once

#include <functional>

union SDL_Event;

namespace rill {

/// Reports game controllers being plugged in and pulled out. Until it is asked to, SDL does not look for any.
class GCControllerConnectionEventHandler {
public:
    /// Takes a number that stays the controller's while it is connected.
    using Callback = std::function<void(int controller)>;

    void observerConnection(Callback connected, Callback disconnected);
    void handleEvent(const SDL_Event& event) const;

private:
    Callback onControllerConnected_;
    Callback onControllerDisconnected_;
};

} // namespace rill
