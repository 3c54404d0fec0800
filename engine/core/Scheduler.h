#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace rill {

/// A member function that a timer calls with the seconds passed, written `&Pond::tick`. It also identifies the timer.
class ScheduleSelector {
public:
    ScheduleSelector() = default;
    ScheduleSelector(std::nullptr_t) {}
    template <std::derived_from<Ref> T>
    ScheduleSelector(void (T::*method)(float)) : method_(static_cast<Method>(method)) {}

    explicit operator bool() const { return method_ != nullptr; }
    bool operator==(const ScheduleSelector&) const = default;
    void operator()(Ref& target, float seconds) const { (target.*method_)(seconds); }

private:
    using Method = void (Ref::*)(float);
    Method method_ = nullptr;
};

/// Runs, once a frame and in this order: the per-frame updates by ascending priority, the timers that are due, and
/// the functions posted from other threads.
///
/// Targets are only keys and are never retained, so a target unschedules itself before it dies. Any callback may
/// schedule and unschedule anything, itself included. All times are in seconds.
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float)>;

    /// The repeat count of a timer that never ends.
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;
    /// The priority that runs before all others; actions have it.
    static constexpr int kSystemPriority = std::numeric_limits<int>::min();

    Scheduler();
    ~Scheduler() override;

    /// Calls `callback` `repeat` + 1 times: first after `delay` where that is above 0, then every `interval` (0 is
    /// every frame). Time counts from the frame after the next update; a long frame is caught up with several calls.
    ///
    /// If the target already has a timer under `key`, only its interval changes. `paused` counts only for a target's
    /// first timer.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string_view key);
    void scheduleForever(Callback callback, const void* target, float interval, bool paused, std::string_view key);
    void unschedule(std::string_view key, const void* target);
    bool isScheduled(std::string_view key, const void* target) const;

    /// As `schedule`, with a member function of the target as both callback and key.
    void scheduleSelector(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelectorForever(ScheduleSelector selector, Ref* target, float interval, bool paused);
    void unscheduleSelector(ScheduleSelector selector, const Ref* target);
    bool isScheduled(ScheduleSelector selector, const Ref* target) const;

    /// Calls `target->update(seconds)` every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        schedulePerFrame([target](float seconds) { target->update(seconds); }, target, priority, paused);
    }

    /// Gives the target its one per-frame update. Equal priorities run in the order of scheduling. While `update`
    /// runs, the priority of an existing update does not change.
    void schedulePerFrame(Callback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    /// Removes every target that has timers, and the per-frame updates of at least this priority.
    void unscheduleAllWithMinPriority(int minimum);
    void unscheduleAll();

    /// Holds the target's timers and update. The time spent paused is not caught up.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    /// The factor on every frame's delta.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Has a later `update` call the function, in the order of posting. The only operation open to other threads.
    void performOnMainThread(std::function<void()> function);

    void update(float seconds);

private:
    class Updates;
    class Timers;
    class Mailbox;

    std::unique_ptr<Updates> updates_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<Mailbox> mailbox_;
    float timeScale_ = 1;
};

} // namespace rill
