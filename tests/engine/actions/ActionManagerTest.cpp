#include "engine/core/AutoreleasePool.h"
#include "tests/engine/actions/ActionTest.h"

namespace rill {
namespace {

using ActionManagerTest = test::ActionTest;

TEST_F(ActionManagerTest, AnIntervalRunsFromZeroToOneWhateverTheFrameTimes) {
    run(probe('a', 2), node);
    run(probe('b', 0), node);
    EXPECT_EQ(tick(9), "a[ b[ a0 b0 ");
    EXPECT_EQ(tick(0.5f), "a0.25 b1 b] ");
    EXPECT_EQ(tick(9), "a1 a] ");
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, ActionsWaitUntilTheirNodeRuns) {
    node->runAction(probe('a'));
    run(probe('b'), node);
    EXPECT_EQ(tick(), "a[ b[ ");
    node->resume();
    tick();
    node->pause();
    EXPECT_EQ(tick(0.5f), "");
    node->resume();
    EXPECT_EQ(tick(0.25f), "a0.25 b0.25 ");
}

TEST_F(ActionManagerTest, RemovingInTheMiddleOfAFrameSkipsNoOtherAction) {
    Action* self = nullptr;
    self = CallFunc::create([&] {
        node->stopActionByTag(7);
        node->stopAction(self);
    });
    for (Action* action : std::initializer_list<Action*>{probe('a'), self, probe('b'), probe('c')}) {
        action->setTag(7);
        run(action, node);
    }
    EXPECT_EQ(tick(), "a[ b[ c[ a0 b0 c0 ");
    EXPECT_EQ(tick(0.5f), "b0.5 c0.5 ");
}

TEST_F(ActionManagerTest, AnActionAddedAheadOfTheWalkStartsInTheSameFrame) {
    Node* earlier = Node::create();
    run(DelayTime::create(9), earlier);
    run(CallFunc::create([&] {
            run(note('e'), earlier);
            run(note('n'), Node::create());
            run(note('s'), node);
        }),
        node);
    EXPECT_EQ(tick(), "s n ");
    EXPECT_EQ(tick(), "e ");
}

TEST_F(ActionManagerTest, ASequenceSurvivesBeingStoppedFromWithin) {
    {
        const AutoreleasePool pool;
        run(Sequence::create(CallFuncN::create([](Node* target) { target->stopAllActions(); }), note('x')), node);
        run(note('y'), node);
    }
    EXPECT_EQ(tick(), "x ");
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, ANodeThatDiesWithItsLastActionMayTakeTheNextEntryWithIt) {
    struct Owner : Node {
        explicit Owner(Node* puppet) : puppet(puppet) {}
        ~Owner() override { puppet->stopAllActions(); }
        Node* puppet;
    };
    run(note('a'), makeRef<Owner>(node));
    run(note('b'), node);
    run(note('c'), Node::create());
    EXPECT_EQ(tick(), "a c ");
}

TEST_F(ActionManagerTest, RemoveSelfEndsTheOtherActionsOnlyWithCleanup) {
    for (const bool cleanup : {true, false}) {
        Node* child = Node::create();
        node->addChild(child);
        run(RemoveSelf::create(cleanup), child);
        run(DelayTime::create(9), child);
        tick();
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(child->getNumberOfRunningActions(), cleanup ? 0u : 1u);
    }
}

} // namespace
} // namespace rill
