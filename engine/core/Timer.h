#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <functional>
#include <string>
#include <string_view>

namespace rill {

/// Turns the passing of frames into the calls of one scheduled timer. All times are in seconds.
class Timer : public Ref {
public:
    ~Timer() override = default;

    /// Makes the call that falls due.
    virtual void trigger(float seconds) = 0;
    /// Has the scheduler drop the timer.
    virtual void cancel() = 0;

    /// Makes the calls that have fallen due, and cancels the timer once it has made `repeat` + 1 of them. The first
    /// update only arms it.
    void update(float seconds);

    float getInterval() const { return interval_; }
    void setInterval(float interval) { interval_ = interval; }

    /// Told by the scheduler as it takes the timer out of its table.
    void setUnscheduled() { unscheduled_ = true; }

protected:
    Timer(Scheduler& scheduler, float interval, unsigned repeat, float delay);

    Scheduler* scheduler_;

private:
    /// Whether the call just made was the last.
    bool countCall();

    float elapsed_ = -1; ///< -1 until the first update.
    bool runForever_;
    bool useDelay_;
    unsigned timesExecuted_ = 0;
    unsigned repeat_;
    float delay_;
    float interval_;
    /// A timer that its own call unscheduled makes no more calls: the call may have let its target go.
    bool unscheduled_ = false;
};

/// Calls a member function of its target.
class TimerTargetSelector : public Timer {
public:
    TimerTargetSelector(Scheduler& scheduler, ScheduleSelector selector, Ref* target, float interval, unsigned repeat,
                        float delay);

    void trigger(float seconds) override;
    void cancel() override;

    ScheduleSelector getSelector() const { return selector_; }

private:
    Ref* target_;
    ScheduleSelector selector_;
};

/// Calls a function, known by its key.
class TimerTargetCallback : public Timer {
public:
    TimerTargetCallback(Scheduler& scheduler, Scheduler::Callback callback, const void* target, std::string_view key,
                        float interval, unsigned repeat, float delay);
    ~TimerTargetCallback() override = default;

    void trigger(float seconds) override;
    void cancel() override;

    const std::string& getKey() const { return key_; }

private:
    const void* target_;
    Scheduler::Callback callback_;
    std::string key_;
};

} // namespace rill
