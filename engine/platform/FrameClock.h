#pragma once

namespace rill {

/// What calls the director's main loop at a steady pace.
class FrameClock {
public:
    virtual ~FrameClock() = default;

    virtual void startMainLoop() = 0;
    virtual void stopMainLoop() = 0;
    /// Sets the time between frames, and starts the clock.
    virtual void setAnimationInterval(double seconds) = 0;
};

} // namespace rill
