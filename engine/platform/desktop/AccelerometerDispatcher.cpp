#include "engine/platform/desktop/AccelerometerDispatcher.h"

#include "engine/director/Director.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventDispatcher.h"

namespace rill {
namespace {

/// From the device's axes to those of the turned screen.
Acceleration orient(const Acceleration& sample, SDL_DisplayOrientation orientation) {
    const auto [x, y, z, time] = sample;
    switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:
        return {-y, x, z, time};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return {y, -x, z, time};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return {-y, -x, z, time};
    default:
        return sample;
    }
}

} // namespace

void AccelerometerDispatcher::setAccelerometerEnabled(bool enabled) {
    enabled_ = enabled;
    sensor_.reset();
    if (!enabled || (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0))
        return;
    for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            sensor_.reset(SDL_SensorOpen(index));
}

void AccelerometerDispatcher::handleEvent(const SDL_Event& event) {
    const double time = event.common.timestamp / 1000.0;
    if (event.type != SDL_SENSORUPDATE || !enabled_ || time < nextSampleTime_)
        return;
    nextSampleTime_ = time + interval_;
    // SDL gives the force that holds the device up, in m/s²; the engine wants the pull of gravity.
    const auto pull = [&event](int axis) { return -event.sensor.data[axis] / SDL_STANDARD_GRAVITY; };
    EventAcceleration sample(orient({pull(0), pull(1), pull(2), time}, SDL_GetDisplayOrientation(0)));
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&sample);
}

} // namespace rill
