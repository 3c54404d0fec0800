#include "engine/core/Scheduler.h"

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
// is always spliced into a local list first, and dies only once the tables are in order again.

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

/// The timers, by target, each in the order of scheduling.
class Scheduler::Timers {
public:
    /// What tells a target's timers apart: a key, or else a selector.
    struct Name {
        std::string_view key;
        ScheduleSelector selector;
    };

    void add(const void* target, Name name, Timer timer, float interval, bool paused) {
        if (Entry* existing = find(target, name)) {
            existing->timer.setInterval(interval);
            return;
        }
        const auto [slot, isNew] = byTarget_.try_emplace(target);
        if (isNew)
            slot->second = groups_.insert(groups_.end(), {target, paused});
        slot->second->entries.push_back({std::string(name.key), name.selector, std::move(timer)});
    }

    bool contains(const void* target, Name name) { return find(target, name) != nullptr; }

    void remove(const void* target, Name name) {
        if (Entry* entry = find(target, name)) {
            entry->timer.cancel();
            sweep(byTarget_.at(target));
        }
    }

    void removeAll(const void* target) {
        const auto found = byTarget_.find(target);
        if (found == byTarget_.end())
            return;
        for (Entry& entry : found->second->entries)
            entry.timer.cancel();
        sweep(found->second);
    }

    std::vector<const void*> targets() const {
        std::vector<const void*> result;
        for (const Group& group : groups_)
            result.push_back(group.target);
        return result;
    }

    void setPaused(const void* target, bool paused) {
        if (const auto found = byTarget_.find(target); found != byTarget_.end())
            found->second->paused = paused;
    }

    void run(float seconds) {
        Entries leaving;
        for (auto group = groups_.begin(); group != groups_.end();) {
            running_ = &*group;
            if (!group->paused)
                for (Entry& entry : group->entries)
                    if (!entry.timer.isFinished())
                        entry.timer.update(seconds);
            running_ = nullptr;
            sweepInto(leaving, group++);
        }
    }

private:
    struct Entry {
        std::string key;
        ScheduleSelector selector;
        Timer timer;
    };
    using Entries = std::list<Entry>;

    struct Group {
        const void* target;
        bool paused;
        Entries entries;
    };
    using Groups = std::list<Group>;

    Entry* find(const void* target, Name name) {
        const auto found = byTarget_.find(target);
        if (found == byTarget_.end())
            return nullptr;
        for (Entry& entry : found->second->entries)
            if (!entry.timer.isFinished() && entry.key == name.key && entry.selector == name.selector)
                return &entry;
        return nullptr;
    }

    /// Drops the group's finished timers, unless they are being walked.
    void sweep(Groups::iterator group) {
        Entries leaving;
        if (&*group != running_)
            sweepInto(leaving, group);
    }

    void sweepInto(Entries& leaving, Groups::iterator group) {
        for (auto next = group->entries.begin(); next != group->entries.end();)
            if (const auto entry = next++; entry->timer.isFinished())
                leaving.splice(leaving.end(), group->entries, entry);
        if (group->entries.empty()) {
            byTarget_.erase(group->target);
            groups_.erase(group);
        }
    }

    Groups groups_;
    std::unordered_map<const void*, Groups::iterator> byTarget_;
    const Group* running_ = nullptr;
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
    if (target && !key.empty())
        timers_->add(target, {.key = key}, Timer(std::move(callback), interval, repeat, delay), interval, paused);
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
    const auto call = [selector, target](float seconds) { selector(*target, seconds); };
    timers_->add(target, {.selector = selector}, Timer(call, interval, repeat, delay), interval, paused);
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
