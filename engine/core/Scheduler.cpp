#include "engine/core/Scheduler.h"

#include "engine/core/RefArray.h"
#include "engine/core/Timer.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A callback may own the last reference to its target, whose destructor then calls back into the scheduler. So an entry
// or a timer is always taken out of the tables first, and dies only once they are in order again.

namespace rill {

/// The per-frame updates, sorted by priority.
class Scheduler::Updates {
public:
    void add(Callback callback, const void* target, int priority, bool paused) {
        // Held against the entry's own priority, not its neighbours': a new priority always takes, outside `update`.
        if (Entry* entry = find(target); entry && (locked_ || entry->priority == priority)) {
            entry->paused = paused;
            // The removed entry may be a dead target's, whose address is in use again, so its callback stays off.
            if (auto& place = byTarget_[target]; entry->removed)
                place = entries_.insert(place, {std::move(callback), target, entry->priority, paused});
            return;
        }
        remove(target);
        const auto notLater = [priority](const Entry& entry) { return entry.priority <= priority; };
        const auto place = std::find_if(entries_.rbegin(), entries_.rend(), notLater).base();
        byTarget_[target] = entries_.insert(place, {std::move(callback), target, priority, paused});
    }

    void remove(const void* target) {
        const auto found = byTarget_.find(target);
        if (found == byTarget_.end())
            return;
        if (locked_) {
            found->second->removed = anyRemoved_ = true;
            return;
        }
        Entries leaving;
        leaving.splice(leaving.end(), entries_, found->second);
        byTarget_.erase(found);
    }

    void removeFromPriority(int minimum) {
        for (Entry& entry : entries_)
            if (entry.priority >= minimum)
                entry.removed = anyRemoved_ = true;
        if (!locked_)
            sweep();
    }

    void setPaused(const void* target, bool paused) {
        if (Entry* entry = find(target))
            entry->paused = paused;
    }

    /// While locked, entries are only marked as removed.
    void setLocked(bool locked) {
        locked_ = locked;
        if (!locked)
            sweep();
    }

    void run(float seconds) {
        for (Entry& entry : entries_)
            if (!entry.paused && !entry.removed)
                entry.callback(seconds);
    }

private:
    struct Entry {
        Callback callback;
        const void* target;
        int priority;
        bool paused;
        bool removed = false;
    };
    using Entries = std::list<Entry>;

    Entry* find(const void* target) {
        const auto found = byTarget_.find(target);
        return found == byTarget_.end() ? nullptr : &*found->second;
    }

    void sweep() {
        if (!std::exchange(anyRemoved_, false))
            return;
        Entries leaving;
        for (auto next = entries_.begin(); next != entries_.end();) {
            if (const auto entry = next++; entry->removed) {
                if (find(entry->target) == &*entry)
                    byTarget_.erase(entry->target);
                leaving.splice(leaving.end(), entries_, entry);
            }
        }
    }

    Entries entries_;
    std::unordered_map<const void*, Entries::iterator> byTarget_;
    bool locked_ = false;
    bool anyRemoved_ = false;
};

/// The timers, by target in the order of their first timer, each target's in the order of scheduling.
class Scheduler::Timers {
public:
    /// What tells a target's timers apart: a key, or else a selector.
    struct Name {
        std::string_view key;
        ScheduleSelector selector;
    };

    ~Timers() {
        for (Entry& entry : entries_)
            refArrayFree(entry.timers);
    }

    /// Adds the timer that `make` makes, unless the target has one of that name already: that one only takes the
    /// interval.
    template <class Make>
    void add(const void* target, Name name, float interval, bool paused, Make make) {
        const auto [slot, isNew] = byTarget_.try_emplace(target);
        if (isNew)
            slot->second = entries_.insert(entries_.end(), {.target = target, .paused = paused});
        Entry& entry = *slot->second;
        if (!entry.timers) {
            entry.timers = refArrayNew(kFirstCapacity);
        } else if (const int index = find(entry, name); index != -1) {
            timerAt(entry, index)->setInterval(interval);
            return;
        } else {
            refArrayEnsureExtraCapacity(entry.timers, 1);
        }
        Timer* timer = make();
        refArrayAppend(entry.timers, timer);
        timer->release();
    }

    bool contains(const void* target, Name name) {
        const auto found = byTarget_.find(target);
        return found != byTarget_.end() && find(*found->second, name) != -1;
    }

    /// Removes the first timer of that name.
    void remove(const void* target, Name name) {
        const auto found = byTarget_.find(target);
        if (found == byTarget_.end())
            return;
        Entry& entry = *found->second;
        const int index = find(entry, name);
        if (index == -1)
            return;
        Timer* timer = timerAt(entry, index);
        salvageIfRunning(entry, timer);
        timer->setUnscheduled();
        refArrayRemoveAt(entry.timers, index, false);
        // The timer that moves into the slot is not to be skipped.
        if (entry.timerIndex >= index)
            --entry.timerIndex;
        if (entry.timers->count == 0)
            dropEmpty(found->second);
        timer->release();
    }

    void removeAll(const void* target) {
        const auto found = byTarget_.find(target);
        if (found == byTarget_.end())
            return;
        Entry& entry = *found->second;
        if (entry.currentTimer && refArrayContains(entry.timers, entry.currentTimer))
            salvageIfRunning(entry, entry.currentTimer);
        std::vector<Timer*> leaving;
        while (entry.timers->count > 0) {
            leaving.push_back(timerAt(entry, entry.timers->count - 1));
            leaving.back()->setUnscheduled();
            refArrayRemoveAt(entry.timers, entry.timers->count - 1, false);
        }
        dropEmpty(found->second);
        for (Timer* timer : leaving)
            timer->release();
    }

    std::vector<const void*> targets() const {
        std::vector<const void*> result;
        for (const Entry& entry : entries_)
            result.push_back(entry.target);
        return result;
    }

    void setPaused(const void* target, bool paused) {
        if (const auto found = byTarget_.find(target); found != byTarget_.end())
            found->second->paused = paused;
    }

    /// Timers scheduled meanwhile run in the same pass where the walk still reaches them; removed ones are held until
    /// their call has returned.
    void run(float seconds) {
        for (auto place = entries_.begin(); place != entries_.end();) {
            Entry& entry = *place;
            current_ = &entry;
            currentSalvaged_ = false;
            if (!entry.paused) {
                for (entry.timerIndex = 0; entry.timerIndex < entry.timers->count; ++entry.timerIndex) {
                    entry.currentTimer = timerAt(entry, entry.timerIndex);
                    entry.currentTimerSalvaged = false;
                    entry.currentTimer->update(seconds);
                    // No longer the running one when its salvage reference goes, in case its callback's owner
                    // calls back.
                    Timer* ran = std::exchange(entry.currentTimer, nullptr);
                    if (entry.currentTimerSalvaged)
                        ran->release();
                }
            }
            const auto next = std::next(place);
            current_ = nullptr;
            if (currentSalvaged_ && entry.timers->count == 0)
                dropEmpty(place);
            place = next;
        }
    }

private:
    static constexpr int kFirstCapacity = 10;

    struct Entry {
        RefArray* timers = nullptr;
        const void* target = nullptr;
        int timerIndex = 0;
        Timer* currentTimer = nullptr;
        /// The running timer is out of the array, and held by one more reference until its call returns.
        bool currentTimerSalvaged = false;
        bool paused = false;
    };
    using Entries = std::list<Entry>;

    static Timer* timerAt(const Entry& entry, int index) { return static_cast<Timer*>(entry.timers->elements[index]); }

    static int find(const Entry& entry, Name name) {
        for (int index = 0; index < entry.timers->count; ++index) {
            Timer* timer = timerAt(entry, index);
            if (name.key.empty()) {
                if (const auto* selector = dynamic_cast<const TimerTargetSelector*>(timer);
                    selector && selector->getSelector() == name.selector)
                    return index;
            } else if (const auto* callback = dynamic_cast<const TimerTargetCallback*>(timer);
                       callback && callback->getKey() == name.key) {
                return index;
            }
        }
        return -1;
    }

    static void salvageIfRunning(Entry& entry, Timer* timer) {
        if (timer == entry.currentTimer && !entry.currentTimerSalvaged) {
            timer->retain();
            entry.currentTimerSalvaged = true;
        }
    }

    /// Frees a target's empty entry, unless its timers are running: then `run` frees it once they are done.
    void dropEmpty(Entries::iterator place) {
        if (&*place == current_) {
            currentSalvaged_ = true;
            return;
        }
        byTarget_.erase(place->target);
        refArrayFree(place->timers);
        entries_.erase(place);
    }

    Entries entries_;
    std::unordered_map<const void*, Entries::iterator> byTarget_;
    /// The entry whose timers are running, and whether it is to go once they are done.
    Entry* current_ = nullptr;
    bool currentSalvaged_ = false;
};

/// The functions posted for the main thread.
class Scheduler::Mailbox {
public:
    Mailbox() { posted_.reserve(kReservedFunctions); }

    void post(std::function<void()> function) {
        const std::lock_guard lock(lock_);
        posted_.push_back(std::move(function));
    }

    void run() {
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard lock(lock_);
            if (posted_.empty())
                return;
            // Moved out one by one, so that the list keeps its room for the next frame's posts.
            due.assign(std::make_move_iterator(posted_.begin()), std::make_move_iterator(posted_.end()));
            posted_.clear();
        }
        for (const auto& function : due)
            function();
    }

private:
    static constexpr std::size_t kReservedFunctions = 30;

    std::mutex lock_;
    std::vector<std::function<void()>> posted_;
};

Scheduler::Scheduler()
    : updates_(std::make_unique<Updates>()),
      timers_(std::make_unique<Timers>()),
      mailbox_(std::make_unique<Mailbox>()) {}

Scheduler::~Scheduler() {
    unscheduleAll();
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, std::string_view key) {
    if (!target || key.empty())
        return;
    timers_->add(target, {.key = key}, interval, paused, [&] {
        return new TimerTargetCallback(*this, std::move(callback), target, key, interval, repeat, delay);
    });
}

void Scheduler::scheduleForever(Callback callback, const void* target, float interval, bool paused,
                                std::string_view key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::unschedule(std::string_view key, const void* target) {
    timers_->remove(target, {.key = key});
}

bool Scheduler::isScheduled(std::string_view key, const void* target) const {
    return timers_->contains(target, {.key = key});
}

void Scheduler::scheduleSelector(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                                 bool paused) {
    if (!target || !selector)
        return;
    timers_->add(target, {.selector = selector}, interval, paused,
                 [&] { return new TimerTargetSelector(*this, selector, target, interval, repeat, delay); });
}

void Scheduler::scheduleSelectorForever(ScheduleSelector selector, Ref* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0, paused);
}

void Scheduler::unscheduleSelector(ScheduleSelector selector, const Ref* target) {
    timers_->remove(target, {.selector = selector});
}

bool Scheduler::isScheduled(ScheduleSelector selector, const Ref* target) const {
    return timers_->contains(target, {.selector = selector});
}

void Scheduler::schedulePerFrame(Callback callback, const void* target, int priority, bool paused) {
    if (target)
        updates_->add(std::move(callback), target, priority, paused);
}

void Scheduler::unscheduleUpdate(const void* target) {
    updates_->remove(target);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    timers_->removeAll(target);
    updates_->remove(target);
}

void Scheduler::unscheduleAllWithMinPriority(int minimum) {
    // Walked from a copy of the targets: a target that dies of losing its timers may take other targets with it.
    for (const void* target : timers_->targets())
        unscheduleAllForTarget(target);
    updates_->removeFromPriority(minimum);
}

void Scheduler::unscheduleAll() {
    unscheduleAllWithMinPriority(kSystemPriority);
}

void Scheduler::pauseTarget(const void* target) {
    timers_->setPaused(target, true);
    updates_->setPaused(target, true);
}

void Scheduler::resumeTarget(const void* target) {
    timers_->setPaused(target, false);
    updates_->setPaused(target, false);
}

void Scheduler::performOnMainThread(std::function<void()> function) {
    mailbox_->post(std::move(function));
}

void Scheduler::update(float seconds) {
    seconds *= timeScale_;
    updates_->setLocked(true);
    updates_->run(seconds);
    timers_->run(seconds);
    updates_->setLocked(false);
    mailbox_->run();
}

} // namespace rill
