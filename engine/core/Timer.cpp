/*
 * Turns frame times into calls. `update` adds up the seconds, hands each due stretch to the
 * subclass's `trigger`, and asks `countCall` whether to stop. Once the count runs out, `cancel`
 * has the scheduler drop the timer by name. The scheduler holds a running timer by an extra
 * reference meanwhile, so its members stay readable after the drop.
 */
#include "engine/core/Timer.h"

#include <utility>

namespace rill {

Timer::Timer(Scheduler& scheduler, float interval, unsigned repeat, float delay)
    : scheduler_(&scheduler),
      runForever_(repeat == Scheduler::kRepeatForever),
      useDelay_(delay > 0),
      repeat_(repeat),
      delay_(delay),
      interval_(interval) {}

void Timer::update(float seconds) {
    if (elapsed_ == -1) {
        elapsed_ = 0;
        timesExecuted_ = 0;
        return;
    }
    elapsed_ += seconds;
    if (useDelay_) {
        if (elapsed_ < delay_)
            return;
        trigger(delay_);
        elapsed_ -= delay_;
        useDelay_ = false;
        if (countCall())
            return;
    }
    // An interval of 0 calls once a frame, with the time since the last call.
    const float step = interval_ > 0 ? interval_ : elapsed_;
    // With an interval of 0.5 and 1.2 elapsed, two calls are made and 0.2 carries over. Where no
    // time has passed and `step` is 0, only the check on `elapsed_` ends the loop.
    while (elapsed_ >= step) {
        trigger(step);
        elapsed_ -= step;
        if (countCall() || elapsed_ <= 0)
            break;
    }
}

bool Timer::countCall() {
    ++timesExecuted_;
    // Must come before `cancel`, which goes by name: the call may have scheduled a new timer under
    // the same one.
    if (unscheduled_)
        return true;
    if (runForever_ || timesExecuted_ <= repeat_)
        return false;
    cancel();
    return true;
}

TimerTargetSelector::TimerTargetSelector(Scheduler& scheduler, ScheduleSelector selector, Ref* target, float interval,
                                         unsigned repeat, float delay)
    : Timer(scheduler, interval, repeat, delay), target_(target), selector_(selector) {}

void TimerTargetSelector::trigger(float seconds) {
    if (target_ && selector_)
        selector_(*target_, seconds);
}

void TimerTargetSelector::cancel() {
    scheduler_->unscheduleSelector(selector_, target_);
}

TimerTargetCallback::TimerTargetCallback(Scheduler& scheduler, Scheduler::Callback callback, const void* target,
                                         std::string_view key, float interval, unsigned repeat, float delay)
    : Timer(scheduler, interval, repeat, delay), target_(target), callback_(std::move(callback)), key_(key) {}

void TimerTargetCallback::trigger(float seconds) {
    if (callback_)
        callback_(seconds);
}

void TimerTargetCallback::cancel() {
    scheduler_->unschedule(key_, target_);
}

} // namespace rill
