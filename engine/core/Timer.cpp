#include "engine/core/Timer.h"

#include "engine/core/Scheduler.h"

#include <utility>

namespace rill {

Timer::Timer(std::function<void(float)> callback, float interval, unsigned repeat, float delay)
    : callback_(std::move(callback)), interval_(interval), delay_(delay), repeat_(repeat) {}

void Timer::update(float seconds) {
    if (!std::exchange(armed_, true))
        return;
    elapsed_ += seconds;
    if (delay_ > 0) {
        if (elapsed_ < delay_)
            return;
        trigger(std::exchange(delay_, 0.0f));
    }
    const float step = interval_ > 0 ? interval_ : elapsed_;
    while (!finished_ && elapsed_ >= step) {
        trigger(step);
        if (elapsed_ <= 0)
            break;
    }
}

void Timer::trigger(float step) {
    if (callback_)
        callback_(step);
    elapsed_ -= step;
    if (repeat_ != Scheduler::kRepeatForever && ++timesExecuted_ > repeat_)
        cancel();
}

} // namespace rill
