#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string_view>

namespace rill {

/// One sample of the accelerometer, in units of gravity along the screen's axes. A copy is a new object with the
/// same sample.
class Acceleration : public Ref {
public:
    Acceleration() = default;
    Acceleration(double x, double y, double z, double timestamp) : x(x), y(y), z(z), timestamp(timestamp) {}
    Acceleration(const Acceleration& other) : Acceleration(other.x, other.y, other.z, other.timestamp) {}
    Acceleration& operator=(const Acceleration& other) {
        x = other.x;
        y = other.y;
        z = other.z;
        timestamp = other.timestamp;
        return *this;
    }
    ~Acceleration() override = default;

    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0; ///< Seconds, as the sensor reports them.
};

/// Carries a sample, while `Device::setAccelerometerEnabled` is on.
class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acceleration)
        : Event(Type::ACCELERATION), acceleration_(acceleration) {}
    ~EventAcceleration() override = default;

    Acceleration& getAcceleration() { return acceleration_; }

private:
    Acceleration acceleration_;
};

/// Hears the accelerometer.
class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(Acceleration*, Event*)>;

    static constexpr std::string_view kListenerId = "__rill_acceleration";

    static EventListenerAcceleration* create(Callback callback);
    bool init(Callback callback);

    bool checkAvailable() const override { return true; }
    EventListenerAcceleration* clone() const override;

    Callback onAccelerationEvent;
};

} // namespace rill
