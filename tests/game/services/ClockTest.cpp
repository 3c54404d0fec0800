/*
 * Feeds frame time to the scheduler by hand to show that TimeManager sends its tick every half
 * second, recovers stamina after it and falls silent once stopped.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/data/player/E.h"
#include "game/data/system/TimeData.h"
#include "game/services/TimeManager.h"
#include "tests/support/GameDataTest.h"

namespace bramfin::test {
namespace {

using Clock = GameDataTest;

// Moves only the scheduler; WallClock stands still unless a test advances it.
void run(float seconds) {
    rill::Director::getInstance()->getScheduler()->update(seconds);
}

TEST_F(Clock, TicksTwiceASecondUntilStoppedAndCatchesUpAfterAnAbsence) {
    // A clock of its own, started as at launch.
    TimeManager::getInstance()->release();
    E::getInstance()->setStamina(0);
    TimeData().setStaminaUsedTime(WallClock::now());
    int ticks = 0;
    int staminaSeen = -1;
    const rill::ScopedListener counter(notif::kSecTick, [&](rill::EventCustom*) {
        ++ticks;
        staminaSeen = E::getInstance()->getStamina();
    });
    TimeManager* clock = TimeManager::getInstance();
    run(0); // A timer's first pass only starts it.

    WallClock::advance(4 * 3600);
    run(0.3f);
    EXPECT_EQ(ticks, 0);
    // Together with the frame before, 0.6 seconds have run, past the half second of one tick.
    run(0.3f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(staminaSeen, 0) << "the tick is told before the recoveries";
    EXPECT_EQ(E::getInstance()->getStamina(), E::kMaxStamina);
    // One more second of frames brings two more ticks.
    for (int frame = 0; frame < 10; ++frame)
        run(0.1f);
    EXPECT_EQ(ticks, 3);

    clock->stopTick();
    run(2);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace bramfin::test
