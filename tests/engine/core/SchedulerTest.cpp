#include "engine/core/Scheduler.h"

#include "engine/core/RefPtr.h"

#include <gmock/gmock.h>

#include <thread>

namespace rill {
namespace {

constexpr unsigned kForever = Scheduler::kRepeatForever;

class SchedulerTest : public ::testing::Test {
protected:
    Scheduler::Callback note(char letter) {
        return [this, letter](float) { trace += letter; };
    }

    /// What one more frame adds to the trace.
    std::string frame(float seconds = 1) {
        scheduler.update(seconds);
        return std::exchange(trace, {});
    }

    std::string trace;
    Scheduler scheduler;
    int a = 0, b = 0, c = 0, d = 0; ///< Targets.
};

TEST_F(SchedulerTest, TimersFireByIntervalRepeatAndDelay) {
    using Calls = std::vector<std::vector<float>>;
    const struct {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<float> frames;
        Calls calls;
    } cases[] = {
        {"once", 0.5f, 0, 0, {9, 0.25f, 0.25f, 9}, {{}, {}, {0.5f}, {}}},
        {"every frame", 0, kForever, 0, {9, 0.25f, 2}, {{}, {0.25f}, {2}}},
        {"catches up and keeps the rest", 1, kForever, 0, {9, 3.5f, 0.5f}, {{}, {1, 1, 1}, {1}}},
        {"catches up no more than it repeats", 1, 1, 0, {9, 9}, {{}, {1, 1}}},
        {"delayed", 1, 2, 2, {9, 1, 1, 1, 1, 1}, {{}, {}, {2}, {1}, {1}, {}}},
        {"delayed once", 0, 0, 2, {9, 3, 3}, {{}, {2}, {}}},
    };
    for (const auto& each : cases) {
        Calls calls;
        scheduler.schedule([&](float seconds) { calls.back().push_back(seconds); }, &a, each.interval, each.repeat,
                           each.delay, false, "key");
        for (const float seconds : each.frames) {
            calls.emplace_back();
            scheduler.update(seconds);
        }
        EXPECT_EQ(calls, each.calls) << each.name;
        EXPECT_EQ(scheduler.isScheduled("key", &a), each.repeat == kForever) << each.name;
        scheduler.unscheduleAll();
    }
}

TEST_F(SchedulerTest, ReschedulingChangesOnlyTheInterval) {
    scheduler.schedule(note('a'), &a, 10, 1, 0, false, "key");
    frame();
    frame();
    scheduler.scheduleForever(note('b'), &a, 2, false, "key");
    EXPECT_EQ(frame(), "a");
    EXPECT_EQ(frame(100), "a");
}

TEST_F(SchedulerTest, ATimerThatUnschedulesItselfStopsCatchingUpAndMayBeReplaced) {
    const auto replace = [this](float) {
        scheduler.unschedule("first", &a);
        scheduler.scheduleForever(note('n'), &a, 5, false, "first");
        trace += '1';
    };
    scheduler.schedule(replace, &a, 1, 3, 0, false, "first");
    scheduler.scheduleForever(note('2'), &a, 5, false, "second");
    // Its last call is no reason to cancel its replacement.
    const auto replaceLast = [this](float) {
        scheduler.unschedule("third", &a);
        scheduler.scheduleForever(note('m'), &a, 5, false, "third");
        trace += '3';
    };
    scheduler.schedule(replaceLast, &a, 1, 0, 0, false, "third");
    frame();
    EXPECT_EQ(frame(5), "123");
    EXPECT_EQ(frame(5), "2nm");
}

TEST_F(SchedulerTest, ATimerRemovedFromBeforeTheOneRunningDoesNotMakeTheNextOneWait) {
    scheduler.scheduleForever(note('a'), &a, 0, false, "a");
    scheduler.scheduleForever(
        [this](float) {
            scheduler.unschedule("a", &a);
            trace += 'b';
        },
        &a, 0, false, "b");
    scheduler.scheduleForever(note('c'), &a, 0, false, "c");
    frame();
    EXPECT_EQ(frame(), "abc");
    EXPECT_EQ(frame(), "bc");
}

TEST_F(SchedulerTest, ATargetWhoseTimersAllGoWhileTheyRunMayTakeNewOnes) {
    scheduler.schedule(
        [this](float) {
            scheduler.unscheduleAllForTarget(&a);
            scheduler.scheduleForever(note('n'), &a, 0, false, "new");
            trace += 'o';
        },
        &a, 0, kForever, 0, false, "old");
    frame();
    EXPECT_EQ(frame(), "o");
    // The new timer took the first place, which this frame had passed already.
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(frame(), "n");
    EXPECT_TRUE(scheduler.isScheduled("new", &a));
    scheduler.pauseTarget(&a);
    EXPECT_EQ(frame(), "");
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersThenPostedFunctions) {
    scheduler.scheduleForever(note('t'), &a, 0, false, "key");
    frame();
    std::thread([this] {
        scheduler.performOnMainThread([this] {
            trace += 'p';
            scheduler.performOnMainThread([this] { trace += 'q'; });
        });
    }).join();
    scheduler.schedulePerFrame(note('a'), &a, 2, false);
    scheduler.schedulePerFrame(note('b'), &b, 0, false);
    scheduler.schedulePerFrame(note('c'), &c, 2, false);
    scheduler.schedulePerFrame(note('d'), &d, -1, false);
    EXPECT_EQ(frame(), "dbactp");
    scheduler.schedulePerFrame(note('C'), &c, -2, false);
    EXPECT_EQ(frame(), "Cdbatq");
    scheduler.unscheduleAllWithMinPriority(-1);
    EXPECT_EQ(frame(), "C");
}

TEST_F(SchedulerTest, ACallbackMayRemoveAnything) {
    scheduler.schedulePerFrame([this](float) { scheduler.unscheduleAllForTarget(&b); }, &a, 0, false);
    scheduler.schedulePerFrame(note('b'), &b, 0, false);
    scheduler.scheduleForever([this](float) { scheduler.unscheduleAll(); }, &c, 0, false, "all");
    scheduler.scheduleForever(note('c'), &c, 0, false, "key");
    scheduler.scheduleForever(note('d'), &d, 0, false, "key");
    EXPECT_EQ(frame() + frame() + frame(), "");
    EXPECT_FALSE(scheduler.isScheduled("all", &c));
}

TEST_F(SchedulerTest, AnUpdateRemovedAndScheduledAgainInOneFrameTakesTheNewCallback) {
    const auto replaceOnce = [this](float) {
        scheduler.unscheduleUpdate(&a);
        scheduler.unscheduleUpdate(&b);
        scheduler.schedulePerFrame(note('n'), &b, 9, false);
    };
    scheduler.schedulePerFrame(replaceOnce, &a, 0, false);
    scheduler.schedulePerFrame(note('o'), &b, 0, false);
    scheduler.schedulePerFrame(note('c'), &c, 0, false);
    EXPECT_EQ(frame(), "nc");
    EXPECT_EQ(frame(), "nc");
    scheduler.unscheduleUpdate(&b);
    EXPECT_EQ(frame(), "c");
}

TEST_F(SchedulerTest, APausedTargetLosesTheTime) {
    scheduler.scheduleForever(note('t'), &a, 2, false, "key");
    scheduler.schedulePerFrame(note('u'), &a, 0, false);
    EXPECT_EQ(frame(), "u");
    scheduler.pauseTarget(&a);
    EXPECT_EQ(frame(100), "");
    scheduler.resumeTarget(&a);
    EXPECT_EQ(frame(), "u");
    EXPECT_EQ(frame(), "ut");
}

/// Like a node, it unschedules itself as it dies.
struct Ticker : Ref {
    Ticker(Scheduler& scheduler, std::string& trace) : scheduler(scheduler), trace(trace) {}
    ~Ticker() override {
        scheduler.unscheduleAllForTarget(this);
        trace += '~';
    }
    void tick(float) { trace += 'i'; }
    void tock(float) { trace += 'o'; }

    Scheduler& scheduler;
    std::string& trace;
};

TEST_F(SchedulerTest, SelectorsAreToldApartAndACallbackMayOwnItsTarget) {
    auto ticker = makeRef<Ticker>(scheduler, trace);
    scheduler.scheduleSelectorForever(&Ticker::tick, ticker, 0, false);
    scheduler.scheduleSelectorForever(&Ticker::tock, ticker, 0, false);
    scheduler.schedule([ticker](float) {}, ticker, 2, 0, 0, false, "owner");
    frame();
    EXPECT_EQ(frame(), "io");
    scheduler.unscheduleSelector(&Ticker::tick, ticker);
    ticker.reset();
    EXPECT_EQ(frame(), "o~");
    EXPECT_EQ(frame(), "");
}

} // namespace
} // namespace rill
