#pragma once

#include "engine/platform/Accelerometer.h"

#include <SDL.h>

#include <memory>

namespace rill {

class Acceleration;

/// Turns the samples of the machine's accelerometer, where it has one, into acceleration events. The sensor stands
/// for the phone's motion manager; the desktop installs the shared instance as the engine's accelerometer and ends it
/// with SDL.
class AccelerometerDispatcher : public Accelerometer {
public:
    /// Made on first use.
    static AccelerometerDispatcher* sharedAccelerometerDispatcher();

    AccelerometerDispatcher();
    AccelerometerDispatcher(const AccelerometerDispatcher&) = delete;
    AccelerometerDispatcher& operator=(const AccelerometerDispatcher&) = delete;
    ~AccelerometerDispatcher() override;

    void setAccelerometerEnabled(bool enabled) override;
    /// The sensor reports as often as it likes; samples closer together than this are passed over.
    void setAccelerometerInterval(float seconds) override { interval_ = seconds; }

    void handleEvent(const SDL_Event& event);

    /// Fills the acceleration from a sample, all 0 without one, turned to the screen's orientation, and dispatches it.
    void accelerometer(const SDL_SensorEvent* sample);

    /// From the device's axes to those of the turned screen.
    static void orient(Acceleration& acceleration, SDL_DisplayOrientation orientation);

private:
    static inline AccelerometerDispatcher* instance_ = nullptr;

    Acceleration* acceleration_;
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> sensor_{nullptr, SDL_SensorClose};
    double interval_ = 0.02;
    double nextSampleTime_ = 0;
    bool enabled_ = false;
};

} // namespace rill
