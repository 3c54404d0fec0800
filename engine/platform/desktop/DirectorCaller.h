#pragma once

#include "engine/platform/FrameClock.h"

#include <chrono>

namespace rill {

/// The frame clock. It ticks at a whole fraction of 60 Hz, whatever the display's rate and with or without vsync.
class DirectorCaller : public FrameClock {
public:
    void startMainLoop() override;
    void stopMainLoop() override { running_ = false; }
    void setAnimationInterval(double seconds) override;
    bool isRunning() const { return running_; }

    /// Sixtieths of a second per frame.
    int getInterval() const { return interval_; }

    void appDidBecomeActive() { appActive_ = true; }
    void appDidBecomeInactive() { appActive_ = false; }
    bool isAppActive() const { return appActive_; }

    /// Runs one frame in the context of the director's view, if the application is active.
    void doCaller() const;

    /// Sleeps until the next frame is due. A frame that is late does not make later ones hurry.
    void waitForNextFrame();

private:
    std::chrono::steady_clock::time_point due_;
    int interval_ = 1;
    bool running_ = false;
    bool appActive_ = true;
};

} // namespace rill
