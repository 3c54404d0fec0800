/*
 * Turns SDL sensor events into the engine's acceleration events. Enabling opens a sensor,
 * handleEvent() thins out its samples by time, and accelerometer() converts, orients and
 * dispatches those that remain. One Acceleration object is reused for every sample.
 */
#include "engine/platform/desktop/AccelerometerDispatcher.h"

#include "engine/director/Director.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/Service.h"

#include <cassert>

namespace rill {

void AccelerometerDispatcher::orient(Acceleration& acceleration, SDL_DisplayOrientation orientation) {
    // Both values are saved first, because each case overwrites x before it computes y. In
    // landscape (0, -1) becomes (1, 0); z never changes.
    const double x = acceleration.x;
    const double y = acceleration.y;
    switch (orientation) {
    // A monitor that cannot tell how it is turned stands upright.
    case SDL_ORIENTATION_UNKNOWN:
    case SDL_ORIENTATION_PORTRAIT:
        break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        acceleration.x = -y;
        acceleration.y = -x;
        break;
    case SDL_ORIENTATION_LANDSCAPE:
        acceleration.x = -y;
        acceleration.y = x;
        break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        acceleration.x = y;
        acceleration.y = -x;
        break;
    default:
        assert(!"unknow orientation");
    }
}

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispatcher() {
    // The constructor sets instance_, so the return below finds the new object, which the service
    // owns.
    if (!instance_)
        Service<Accelerometer>::install(std::make_unique<AccelerometerDispatcher>());
    return instance_;
}

AccelerometerDispatcher::AccelerometerDispatcher() : acceleration_(new Acceleration) {
    instance_ = this;
}

AccelerometerDispatcher::~AccelerometerDispatcher() {
    // A later dispatcher may have taken over instance_, and destroying the older one must not
    // clear it.
    if (instance_ == this)
        instance_ = nullptr;
    acceleration_->release();
}

void AccelerometerDispatcher::setAccelerometerEnabled(bool enabled) {
    enabled_ = enabled;
    // Closes any open sensor first, so enabling twice opens it anew.
    sensor_.reset();
    if (!enabled || (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0))
        return;
    // Stops at the first accelerometer that opens; one that fails to open leaves sensor_ null and
    // the search goes on.
    for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            sensor_.reset(SDL_SensorOpen(index));
}

void AccelerometerDispatcher::handleEvent(const SDL_Event& event) {
    const double time = event.common.timestamp / 1000.0;
    if (event.type != SDL_SENSORUPDATE || !enabled_ || time < nextSampleTime_)
        return;
    // With an interval of 0.02 s, a sample taken at 1.000 s means that one at 1.010 s is skipped
    // and one at 1.025 s is used.
    nextSampleTime_ = time + interval_;
    accelerometer(&event.sensor);
}

void AccelerometerDispatcher::accelerometer(const SDL_SensorEvent* sample) {
    // SDL gives the force that holds the device up, in m/s²; the engine wants the pull of gravity.
    const auto pull = [sample](int axis) { return sample ? -sample->data[axis] / SDL_STANDARD_GRAVITY : 0.0; };
    // A reading of 9.80665 on an axis becomes -1, so the engine's values are in units of g.
    acceleration_->x = pull(0);
    acceleration_->y = pull(1);
    acceleration_->z = pull(2);
    acceleration_->timestamp = sample ? sample->timestamp / 1000.0 : 0;
    orient(*acceleration_, SDL_GetDisplayOrientation(0));
    EventAcceleration event(*acceleration_);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace rill
