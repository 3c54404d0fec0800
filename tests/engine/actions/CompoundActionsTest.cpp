/*
 * Pins the order in which compound actions start, update and stop their parts, by comparing what
 * the probes and notes write to the journal with an exact string. Usually run() hands the action
 * to the manager, and tick() steps one frame and empties the journal. Where a test needs progress
 * that frames would not give exactly, it calls startWithTarget and update itself and reads the
 * journal directly. The frames of a test build on one another, so a tick cannot be moved or
 * dropped alone.
 */
#include "tests/engine/actions/ActionTest.h"

namespace rill {
namespace {

using CompoundActionsTest = test::ActionTest;

TEST_F(CompoundActionsTest, ASequenceFinishesEachPartEvenWhenAFramePassesOverIt) {
    run(Sequence::create(note('x'), probe('a'), probe('b'), note('y'), probe('c', 2), note('z')), node);
    EXPECT_EQ(tick(), "x a[ a0 ");
    // The parts take 1 + 1 + 2 = 4 seconds. At 3 seconds a and b are over, y was passed at 2, and
    // c stands at (3 - 2) / 2 = 0.5.
    EXPECT_EQ(tick(3), "a1 a] b[ b1 b] y c[ c0.5 ");
    EXPECT_EQ(tick(1), "c1 c] z ");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompoundActionsTest, ASequenceRewindsWhenTimeTurnsBack) {
    Sequence* sequence = Sequence::create(probe('a'), probe('b'));
    sequence->startWithTarget(node);
    sequence->update(0.75f);
    // Of 2 seconds, 0.75 is 1.5, halfway through b, and 0.25 is 0.5, back inside a. So b is set to
    // 0 and stopped before a starts again.
    sequence->update(0.25f);
    EXPECT_EQ(journal, "a[ a1 a] b[ b0.5 b0 b] a[ a0.5 ");
}

TEST_F(CompoundActionsTest, ListsEndAtANullAndReversesNeedEveryPart) {
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>()), nullptr);
    EXPECT_EQ(Spawn::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::create(probe('a', 2), nullptr, probe('b'))->getDuration(), 2);
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>{probe('a'), probe('b'), probe('c')})->getDuration(), 3);
    // A MoveTo has no reverse, and that null has to pass up through the spawn, the ease and the
    // repeat.
    EXPECT_EQ(Repeat::create(EaseSineIn::create(Spawn::create(MoveTo::create(1, Vec2()))), 2)->reverse(), nullptr);

    run(Sequence::create(note('x'), note('y'), note('z'))->reverse()->clone(), node);
    EXPECT_EQ(tick() + tick(1), "z y x ");

    // A list of one is paired with an action that does nothing, and takes its one action's time.
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>{probe('a', 2)})->getDuration(), 2);
    EXPECT_EQ(Spawn::create(probe('a', 2))->getDuration(), 2);
    // A list in a vector is paired as the same list given one by one.
    const auto journalOf = [this](Sequence* sequence) {
        run(sequence, node);
        std::string frames = tick();
        for (int frame = 0; frame < 3; ++frame)
            frames += "| " + tick(0.75f);
        return frames;
    };
    const std::string oneByOne = journalOf(Sequence::create(note('v'), probe('a'), note('w'), probe('b'), note('x')));
    EXPECT_EQ(
        journalOf(Sequence::create(Vector<FiniteTimeAction*>{note('v'), probe('a'), note('w'), probe('b'), note('x')})),
        oneByOne);
    EXPECT_EQ(oneByOne, "v a[ a0 | a0.75 | a1 a] w b[ b0.5 | b1 b] x ");
}

TEST_F(CompoundActionsTest, ASpawnRunsEachPartAtItsOwnPaceAndCallsBackOnce) {
    run(Spawn::create(probe('a', 1), probe('b', 4)), node);
    tick();
    EXPECT_EQ(tick(0.5f), "a0.5 b0.125 ");
    // The spawn lasts as long as its longer part, 4 seconds. At 2 seconds a is completed and
    // stopped, while b is at 2 / 4.
    EXPECT_EQ(tick(1.5f), "a1 a] b0.5 ");
    EXPECT_EQ(tick(2), "b1 b] ");

    run(Spawn::create(note('x'), note('y')), node);
    EXPECT_EQ(tick(), "x y ");
    EXPECT_EQ(tick(1), "");
}

TEST_F(CompoundActionsTest, ARepeatCompletesEveryRepetitionWhateverTheRounding) {
    for (unsigned times = 0; times <= 30; ++times) {
        for (const float duration : {0.03f, 0.1f, 0.7f}) {
            node->setPosition(0, 0);
            run(Repeat::create(MoveBy::create(duration, Vec2(1, 0)), times), node);
            // A frame can cross two repetitions of 0.03 seconds: from 0.05 to 0.1 it passes 0.06
            // and 0.09. The extra 0.2 seconds leave room for rounding.
            for (float time = 0; time < duration * static_cast<float>(times) + 0.2f; time += 0.05f)
                tick(0.05f);
            ASSERT_EQ(node->getNumberOfRunningActions(), 0u) << times << " x " << duration;
            ASSERT_NEAR(node->getPositionX(), times, 1e-3) << times << " x " << duration;
        }
    }
    run(Repeat::create(note('x'), 3), node);
    EXPECT_EQ(tick(), "x x x ");
}

TEST_F(CompoundActionsTest, ARepeatGivesTheTimeWithinTheRepetitionInTheFrameThatBeginsIt) {
    run(Repeat::create(probe('a', 1), 3), node);
    tick();
    EXPECT_EQ(tick(0.5f), "a0.5 ");
    EXPECT_EQ(tick(1), "a1 a] a[ a0.5 ");
    EXPECT_EQ(tick(1.25f), "a1 a] a[ a0.75 ");
    EXPECT_EQ(tick(0.25f), "a1 a] a[ a] a] ");

    // A time a rounding short of 1 that crosses a boundary completes the last repetition as well.
    Repeat* twice = Repeat::create(probe('b', 1), 2);
    twice->startWithTarget(node);
    twice->update(0.25f);
    // The largest float below 1, so twice this time is still short of 2 whole repetitions.
    twice->update(0.99999994f);
    EXPECT_TRUE(twice->isDone());
    EXPECT_EQ(journal, "b[ b0.5 b1 b] b[ b1 b] ");
}

TEST_F(CompoundActionsTest, ARepeatOfNoneLeavesItsActionAtTheStartAndStopsItOnce) {
    for (const float time : {0.0f, 1.0f}) { // Its own first frame, and a sequence's frame that passes over it.
        Repeat* none = Repeat::create(probe('a', 0.5f), 0);
        none->startWithTarget(node);
        none->update(time);
        EXPECT_TRUE(none->isDone());
        none->stop();
        EXPECT_EQ(std::exchange(journal, {}), "a[ a0 a] ") << time;
    }
}

TEST_F(CompoundActionsTest, AFinishedRepeatStaysFinishedWhenAnEaseSwingsBack) {
    Sequence* hop = Sequence::create(MoveBy::create(0.25f, Vec2(1, 0)), MoveBy::create(0.25f, Vec2(0, 1)));
    run(EaseElasticOut::create(Repeat::create(hop, 2), 0.3f), node);
    for (int frame = 0; frame < 22; ++frame)
        tick(0.05f);
    // The elastic curve passes 1 early and later dips below it again, which must not take back a
    // finished hop.
    EXPECT_LT(node->getPosition().distance({2, 2}), 1e-3);
}

TEST_F(CompoundActionsTest, RepeatForeverCarriesTheRestOfAFrameIntoTheNextRound) {
    run(RepeatForever::create(probe('a')), node);
    tick();
    tick(0.9f);
    EXPECT_EQ(tick(0.25f), "a1 a[ a0 a0.15 ");
    // 0.15 + 5.1 = 5.25 seconds: the whole rounds in between are not played one by one, and a
    // single restart leads to 0.25.
    EXPECT_EQ(tick(5.1f), "a1 a[ a0 a0.25 ");
}

} // namespace
} // namespace rill
