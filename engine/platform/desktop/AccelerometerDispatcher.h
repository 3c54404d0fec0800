#pragma once

#include "engine/platform/Accelerometer.h"

#include <SDL.h>

#include <memory>

namespace rill {

/// Turns the samples of the machine's accelerometer, where it has one, into acceleration events.
class AccelerometerDispatcher : public Accelerometer {
public:
    void setAccelerometerEnabled(bool enabled) override;
    void setAccelerometerInterval(float seconds) override { interval_ = seconds; }

    void handleEvent(const SDL_Event& event);

private:
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> sensor_{nullptr, SDL_SensorClose};
    double interval_ = 0.02;
    double nextSampleTime_ = 0;
    bool enabled_ = false;
};

} // namespace rill
