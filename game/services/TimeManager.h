#pragma once

#include "engine/scene/Node.h"

namespace bramfin {

/// The game's one periodic clock. Twice a second it posts "NotifSecTick", and lets the training points, the food and
/// the competition point catch up with the wall clock.
///
/// It is in no scene, so its tick is scheduled on the director's scheduler, which runs it whether or not the node is
/// running; the tick, which runs on the wall clock's stored times, has no use for the time since the last one.
class TimeManager : public rill::Node {
public:
    /// The first call starts the tick.
    static TimeManager* getInstance();
    ~TimeManager() override;

    /// The time since the last tick is of no use to it: the recoveries go by the stored times.
    void tick(float elapsed);

    /// For good: the save is about to be wiped.
    void stopTick();

private:
    TimeManager();
};

} // namespace bramfin
