#pragma once

#include <functional>

namespace rill {

/// Turns the passing of frames into the calls of one scheduled callback. All times are in seconds.
class Timer {
public:
    /// The callback is called `repeat` + 1 times, unless that is `Scheduler::kRepeatForever`.
    Timer(std::function<void(float)> callback, float interval, unsigned repeat, float delay);

    /// Makes the calls that have fallen due. The first update only arms the timer.
    void update(float seconds);

    void setInterval(float interval) { interval_ = interval; }

    /// Ends the timer, even from within its callback in the middle of catching up.
    void cancel() { finished_ = true; }
    bool isFinished() const { return finished_; }

private:
    void trigger(float step);

    std::function<void(float)> callback_;
    float interval_;
    float delay_;
    unsigned repeat_;
    unsigned timesExecuted_ = 0;
    float elapsed_ = 0;
    bool armed_ = false;
    bool finished_ = false;
};

} // namespace rill
