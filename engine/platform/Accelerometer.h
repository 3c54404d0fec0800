#pragma once

namespace rill {

/// The source of acceleration events.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;

    virtual void setAccelerometerEnabled(bool enabled) = 0;
    virtual void setAccelerometerInterval(float seconds) = 0;
};

} // namespace rill
