#pragma once

namespace bramfin {

/// The game's one periodic clock. Twice a second it posts "NotifSecTick", and lets the training points, the food and
/// the competition point catch up with the wall clock.
///
/// It is only the scheduler's target, which may be any object, so it is no node; and the tick, which runs on the wall
/// clock's stored times, has no use for the time since the last one.
class TimeManager {
public:
    /// The first call starts the tick.
    static TimeManager* getInstance();

    void tick();

    /// For good: the save is about to be wiped.
    void stopTick();

private:
    TimeManager();
};

} // namespace bramfin
