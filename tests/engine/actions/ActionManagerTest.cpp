/*
 * Tests how an ActionManager starts, steps, ends and releases actions, above all when its list
 * changes while it is being walked. Many tests put actions on nodes, advance time with tick and
 * compare the text it returns: "a[" stands for the start of a, "a0.5" for a step at that fraction
 * and "a]" for its end, so order is checked along with values. Others read reference counts, or
 * let destructors write to the journal, to pin down who holds an object and when it is let go.
 */
#include "engine/actions/Animation.h"
#include "engine/core/AutoreleasePool.h"
#include "tests/engine/actions/ActionTest.h"

namespace rill {
namespace {

using ActionManagerTest = test::ActionTest;

// The first tick steps at 0 however long it is, so 9 seconds do not end a. Then 0.5 of 2 seconds
// gives 0.25, while b, which has no length, goes straight to 1. The last tick overshoots and is
// held at 1.
TEST_F(ActionManagerTest, AnIntervalRunsFromZeroToOneWhateverTheFrameTimes) {
    run(probe('a', 2), node);
    run(probe('b', 0), node);
    EXPECT_EQ(tick(9), "a[ b[ a0 b0 ");
    EXPECT_EQ(tick(0.5f), "a0.25 b1 b] ");
    EXPECT_EQ(tick(9), "a1 a] ");
    // With its last action ended, the manager no longer holds the node.
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, ActionsWaitUntilTheirNodeRuns) {
    node->runAction(probe('a'));
    run(probe('b'), node);
    // Both actions have started, but neither steps while the node is not running.
    EXPECT_EQ(tick(), "a[ b[ ");
    node->resume();
    tick();
    node->pause();
    EXPECT_EQ(tick(0.5f), "");
    node->resume();
    // The half second that passed during the pause is not made up: the fraction is 0.25, not 0.75.
    EXPECT_EQ(tick(0.25f), "a0.25 b0.25 ");
}

TEST_F(ActionManagerTest, RemovingInTheMiddleOfAFrameSkipsNoOtherAction) {
    Action* self = nullptr;
    self = CallFunc::create([&] {
        // All four actions carry tag 7 and the first match, a, is removed. It has already stepped
        // in this frame, so two entries vanish at or before the walk's place, and b and c must
        // still step.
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
    // The walk has passed the earlier node, so e waits for the next tick. The calling node and the
    // new one still lie ahead: s runs first, as it belongs to the node being walked, and n
    // follows.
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
        // Once the pool is drained, the test no longer keeps the actions alive. The sequence then
        // stops itself in its first part, and must still live long enough to go on to x. The
        // stopped y never runs.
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
    // The manager alone holds the Owner, so the end of a destroys it, and its destructor removes
    // the entry of the next node along with b. The walk must neither touch that entry nor miss c.
    run(note('a'), makeRef<Owner>(node));
    run(note('b'), node);
    run(note('c'), Node::create());
    EXPECT_EQ(tick(), "a c ");
}

TEST_F(ActionManagerTest, AManagerHeldByItsNodesAloneOutlivesTheUpdateThatFreesTheLastOfThem) {
    struct MortalNode : Node {
        explicit MortalNode(std::string& journal) : journal(journal) {}
        ~MortalNode() override { journal += "node "; }
        std::string& journal;
    };
    ActionManager* own = nullptr;
    {
        // The manager and the target hold each other once the block ends. When x finishes, the
        // manager releases the target, whose destruction gives up the last hold on the manager
        // while update is still running. The raw pointer own holds nothing and must not be used
        // after that call.
        const auto manager = makeRef<ActionManager>();
        const auto target = makeRef<MortalNode>(journal);
        target->setActionManager(manager.get());
        manager->addAction(note('x'), target.get(), false);
        own = manager.get();
    }
    own->update(0);
    EXPECT_EQ(journal, "x node ");
}

TEST_F(ActionManagerTest, AnActionAddedTwiceStepsTwiceAndEndsWithItsFirstPlace) {
    Action* twice = probe('a');
    run(twice, node);
    run(probe('b', 9), node);
    run(twice, node);
    // Both places step the same action, so its time counts twice: half a second brings it to 0.5
    // and then to 1, where it ends. That removes the first place, and the second steps and ends
    // once more in the next tick. For b, 0.5 of 9 seconds is 0.0556.
    EXPECT_EQ(tick(), "a[ b[ a[ a0 b0 a0 ");
    EXPECT_EQ(tick(0.5f), "a0.5 b0.0556 a1 a] ");
    EXPECT_EQ(tick(), "b0.0556 a1 a] ");
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Removed during its own step, even from its other place, it is neither stopped nor removed again.
    struct Switch : ActionInterval {
        Switch() : ActionInterval(9) {}
        void update(float) override { onUpdate(); }
        bool isDone() const override { return done; }
        void stop() override { ActionInterval::stop(), ++stops; }
        std::function<void()> onUpdate;
        bool done = false;
        int stops = 0;
    };
    auto* both = make<Switch>();
    int calls = 0;
    // The first tick steps both places, so the second call comes from the later one. It reports
    // the action done and removes the earlier place.
    both->onUpdate = [&] {
        if (++calls == 2)
            both->done = true, node->stopAction(both);
    };
    node->stopAllActions();
    run(both, node);
    run(probe('b', 9), node);
    run(both, node);
    tick();
    // Although isDone is true, stop has not been called, and the later place remains beside b,
    // which makes two.
    EXPECT_EQ(both->stops, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

// After the zero-length tick, one second completes the action. Neither node may keep an entry, and
// the count of one shows that the first node was released too.
TEST_F(ActionManagerTest, AnActionStartedOnASecondNodeLeavesBothWhenItEnds) {
    const auto other = makeRef<Node>();
    Action* shared = probe('a');
    run(shared, node);
    run(shared, other);
    tick();
    tick(1);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(other), 0u);
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, RemovingAllReleasesTheActionsLastFirstAndThenTheNode) {
    struct Mortal : DelayTime {
        Mortal(std::string& journal, char name) : DelayTime(9), journal(journal), name(name) {}
        ~Mortal() override { journal += {name, ' '}; }
        std::string& journal;
        char name;
    };
    struct MortalNode : Node {
        explicit MortalNode(std::string& journal) : journal(journal) {}
        ~MortalNode() override { journal += "node "; }
        std::string& journal;
    };
    enum class Removal { all, oneByOne, managerDestroyed };
    for (const Removal removal : {Removal::all, Removal::oneByOne, Removal::managerDestroyed}) {
        auto manager = makeRef<ActionManager>();
        Node* target = nullptr;
        // Raw pointers, since the references made below end with their blocks. From then on the
        // manager alone keeps the actions and the target alive, and its removals decide when the
        // destructors run.
        std::vector<Action*> actions;
        {
            const auto mortal = makeRef<MortalNode>(journal);
            target = mortal.get();
            for (const char name : {'x', 'y', 'z'}) {
                const auto action = makeRef<Mortal>(journal, name);
                manager->addAction(action.get(), target, false);
                actions.push_back(action.get());
            }
        }
        // One by one, the test itself goes backwards to get the same order; removing x, the last
        // action left, must then release the node as well.
        if (removal == Removal::managerDestroyed)
            manager.reset();
        else if (removal == Removal::all)
            manager->removeAllActionsFromTarget(target);
        else
            for (auto action = actions.rbegin(); action != actions.rend(); ++action)
                manager->removeAction(*action);
        // The exchange also empties the journal for the next way of removal.
        EXPECT_EQ(std::exchange(journal, {}), "z y x node ") << static_cast<int>(removal);
    }
}

TEST_F(ActionManagerTest, OnlyAnActionRemovedDuringItsOwnStepIsHeldUntilTheStepReturns) {
    std::vector<unsigned> counts;
    Action* self = nullptr;
    {
        // Draining the pool leaves the manager as the only holder, so the count during the step is
        // 1. It is still 1 after stopAction: the list has given the action up, but something must
        // hold it until the callback returns. The delay keeps the node's entry in use.
        const AutoreleasePool pool;
        self = CallFunc::create([&] {
            counts.push_back(self->getReferenceCount());
            node->stopAction(self);
            counts.push_back(self->getReferenceCount());
        });
        run(self, node);
        run(DelayTime::create(9), node);
    }
    tick();
    EXPECT_EQ(counts, (std::vector<unsigned>{1, 1}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ActionsAndAnimationsCopyThroughOneInterface) {
    Action* delay = DelayTime::create(3);
    delay->setTag(4);
    EXPECT_EQ(delay->description(), "<Action | Tag = 4");
    // Copying through Clonable must still yield the full type. The duration is carried over, the
    // tag is not.
    const auto* copy = dynamic_cast<DelayTime*>(static_cast<const Clonable*>(delay)->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDuration(), 3);
    EXPECT_EQ(copy->getTag(), Action::kNoTag);

    Animation* animation = Animation::create({}, 0.5f, 2);
    const auto* twin = dynamic_cast<Animation*>(static_cast<const Clonable*>(animation)->clone());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getLoops(), 2u);
}

TEST_F(ActionManagerTest, RemoveSelfEndsTheOtherActionsOnlyWithCleanup) {
    for (const bool cleanup : {true, false}) {
        Node* child = Node::create();
        node->addChild(child);
        run(RemoveSelf::create(cleanup), child);
        run(DelayTime::create(9), child);
        tick();
        EXPECT_EQ(child->getParent(), nullptr);
        // RemoveSelf itself has ended in both cases. Without cleanup the delay is left, hence 1;
        // with cleanup it is stopped too.
        EXPECT_EQ(child->getNumberOfRunningActions(), cleanup ? 0u : 1u);
    }
}

TEST_F(ActionManagerTest, InstantActionsCopiesAndReversesDoTheSameOnceAndRemoveSelfSparesAnOrphan) {
    CallFunc* call = note('f');
    Node* seen = nullptr;
    CallFuncN* callWithNode = CallFuncN::create([&](Node* target) {
        seen = target;
        journal += "n ";
    });
    // A reversed instant action does the same as the original, so three of each give three entries
    // of each letter, and the empty second tick shows that none runs twice.
    for (Action* action : std::initializer_list<Action*>{call, call->clone(), call->reverse(), callWithNode,
                                                         callWithNode->clone(), callWithNode->reverse()})
        run(action, node);
    EXPECT_EQ(tick(), "f f f n n n ");
    EXPECT_EQ(seen, node);
    EXPECT_EQ(tick(), "");
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node), 0u);
    ASSERT_NE(dynamic_cast<CallFuncN*>(callWithNode->reverse()), nullptr);

    // The copy and the reverse must keep the false. If either fell back to cleanup, the delay
    // would be stopped and the count would be 0.
    RemoveSelf* keep = RemoveSelf::create(false);
    for (Action* action : std::initializer_list<Action*>{keep->clone(), keep->reverse()}) {
        Node* child = Node::create();
        node->addChild(child);
        run(action, child);
        run(DelayTime::create(9), child);
        tick();
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    }
    // Without a parent there is nothing to be removed from, so even with cleanup the delay keeps
    // running.
    const RefPtr<Node> orphan = Node::create();
    run(RemoveSelf::create(true), orphan);
    run(DelayTime::create(9), orphan);
    tick();
    EXPECT_EQ(orphan->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace rill
