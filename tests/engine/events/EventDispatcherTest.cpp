/*
 * Checks the order in which the dispatcher calls listeners, what happens when listeners or nodes
 * change in the middle of a dispatch, and how touches are claimed and swallowed. Listeners append
 * letters to one shared trace, and each check compares the whole string, so a missing, extra or
 * misplaced call shows up. Reading the trace through heard() or ping() also empties it, which
 * keeps one check from leaking into the next.
 */
#include "engine/events/EventDispatcher.h"

#include "bench/AllocationCounter.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventMouse.h"
#include "engine/events/EventTouch.h"
#include "engine/events/ScopedListener.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

constexpr Vec2 kSomewhere(100, 100);

class EventDispatcherTest : public test::EngineTest {
protected:
    static EventDispatcher& dispatcher() { return *director()->getEventDispatcher(); }

    // The callback captures the fixture and writes its letter on each call, so the trace gives
    // both who was called and in what order.
    EventListenerCustom* noting(char letter, std::string_view name = "ping") {
        return EventListenerCustom::create(name, [this, letter](EventCustom*) { trace += letter; });
    }

    // The result is a plain pointer that relies on the parent to keep the child alive.
    static Node* childOf(Node* parent, int z) {
        Node* child = Node::create();
        parent->addChild(child, z);
        return child;
    }

    /// Listens in front of all earlier nodes, and notes its letter with each phase.
    EventListenerTouchOneByOne* toucher(char letter, bool claims, bool swallows) {
        const auto note = [this, letter](char phase) {
            return [this, letter, phase](Touch*, Event*) { trace += {letter, phase}; };
        };
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [=](Touch* touch, Event* event) {
            note('v')(touch, event);
            return claims;
        };
        listener->onTouchMoved = note('>');
        listener->onTouchEnded = note('^');
        listener->setSwallowTouches(swallows);
        // Each listener gets a fresh child with the same z, and among equals the later child is in
        // front. The toucher created last is therefore asked first.
        dispatcher().addEventListenerForNode(listener, childOf(scene(), 0));
        return listener;
    }

    std::string heard() { return std::exchange(trace, {}); }
    // Returns whatever the trace holds after the dispatch, including letters left over from before
    // it.
    std::string ping(std::string_view name = "ping") {
        dispatcher().dispatchCustomEvent(name);
        return heard();
    }

    std::string trace;
};

TEST_F(EventDispatcherTest, OrdersByPriorityAndThenFrontToBack) {
    Node* parent = childOf(scene(), 0);
    Node* behind = childOf(parent, -1);
    Node* inFront = childOf(parent, 0);
    dispatcher().addEventListenerWithPriority(noting('3'), 3);
    dispatcher().addEventListenerForNode(noting('p'), parent);
    dispatcher().addEventListenerForNode(noting('b'), behind);
    dispatcher().addEventListenerForNode(noting('f'), inFront);
    // This node is never put into the scene, so x must stay silent throughout.
    dispatcher().addEventListenerForNode(noting('x'), Node::create());
    dispatcher().addEventListenerWithPriority(noting('1'), 1);
    dispatcher().addEventListenerWithPriority(noting('2'), 1);
    dispatcher().addEventListenerWithPriority(noting('-'), -5);
    // Negative priorities come first, then node listeners from front to back, then positive
    // priorities. The child with z 0 is in front of its parent and the one with z -1 behind it,
    // which gives f, p, b. Listeners 1 and 2 share a priority and keep the order in which they
    // were added.
    EXPECT_EQ(ping(), "-fpb123");

    inFront->setLocalZOrder(-2);
    EXPECT_EQ(ping(), "-pbf123");
    // A global z of 1 outranks the tree order, so b moves ahead of its own parent.
    behind->setGlobalZOrder(1);
    EXPECT_EQ(ping(), "-bpf123");
    parent->removeFromParent();
    EXPECT_EQ(ping(), "-123");
}

TEST_F(EventDispatcherTest, ChangesMadeDuringADispatchAreSafe) {
    const RefPtr<EventListener> removedTwice = noting('x');
    const RefPtr<EventListener> moved = noting('m');
    const RefPtr<EventListener> neverInserted = noting('y');
    // The lambda refers to the handle being constructed, which works because it runs only at a
    // later dispatch. Its first act is to remove itself, so the nested dispatch below does not
    // enter it again.
    ScopedListener once("ping", [&](EventCustom*) {
        once.reset();
        dispatcher().removeEventListener(removedTwice);
        dispatcher().removeEventListener(removedTwice);
        dispatcher().removeEventListener(moved);
        // Added again during a dispatch, the listener has to wait: neither the nested nor the
        // outer dispatch calls it, and m is first heard in the next ping.
        dispatcher().addEventListenerWithPriority(moved, -1);
        dispatcher().addEventListenerWithPriority(neverInserted, 1);
        dispatcher().removeEventListener(neverInserted);
        trace += '(';
        // Removals count at once, even in a nested dispatch, so s is the only listener left
        // between the brackets.
        dispatcher().dispatchCustomEvent("ping");
        trace += ')';
    });
    dispatcher().addEventListenerWithPriority(removedTwice, 1);
    dispatcher().addEventListenerWithPriority(moved, 1);
    dispatcher().addEventListenerWithPriority(noting('s'), 1);
    step();

    EXPECT_EQ(ping(), "(s)s");
    EXPECT_EQ(ping(), "ms");
    // A count of 1 is the test's own reference, so the dispatcher has kept none, even after a
    // double removal or an addition that was undone.
    EXPECT_EQ(removedTwice->getReferenceCount(), 1u);
    EXPECT_EQ(neverInserted->getReferenceCount(), 1u);
}

TEST_F(EventDispatcherTest, ASteadyDispatchAllocatesNothing) {
    // This counter hides the fixture's heard() within the test.
    int heard = 0;
    const ScopedListener listener("ping", [&heard](EventCustom*) { ++heard; });
    dispatcher().addEventListenerForNode(EventListenerCustom::create("ping", [&heard](EventCustom*) { ++heard; }),
                                         childOf(scene(), 0));
    // The first dispatch may still allocate while it prepares its lists, so counting starts after
    // it.
    dispatcher().dispatchCustomEvent("ping");
    const std::size_t before = test::allocationCount();
    for (int i = 0; i < 10; ++i)
        dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(test::allocationCount() - before, 0u);
    // Two listeners times eleven dispatches, the first one included. This shows that the loop
    // really reached them.
    EXPECT_EQ(heard, 22);
}

TEST_F(EventDispatcherTest, AListenerBoundAgainWaitsForItsNewNodeToRun) {
    // The reference keeps the listener alive between its removal and its second binding.
    const RefPtr<EventListener> listener = noting('a');
    dispatcher().addEventListenerForNode(listener, childOf(scene(), 0));
    EXPECT_EQ(ping(), "a");
    dispatcher().removeEventListener(listener);
    const RefPtr<Node> offStage = Node::create();
    dispatcher().addEventListenerForNode(listener, offStage);
    EXPECT_EQ(ping(), "");
    scene()->addChild(offStage);
    EXPECT_EQ(ping(), "a");
}

TEST_F(EventDispatcherTest, AHandleRemovesItsListenerAndReservedEventsSurviveAClearing) {
    ScopedListener handle(noting('a'), 1);
    // Assigning to the handle removes a, and leaving the block below removes c, so b alone is
    // left.
    handle = ScopedListener(noting('b'), 1);
    { const ScopedListener brief(noting('c'), 1); }
    EXPECT_EQ(ping(), "b");

    const ScopedListener reserved(noting('r', "event_come_to_background"), 1);
    dispatcher().removeAllEventListeners();
    // The handle turns false although the listener was removed by the dispatcher and not through
    // the handle.
    EXPECT_FALSE(handle);
    EXPECT_EQ(ping() + ping("event_come_to_background"), "r");
}

TEST_F(EventDispatcherTest, ATouchFollowsItsClaimantsUntilOneSwallowsIt) {
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const auto& touches, Event*) { trace += std::to_string(touches.size()); };
    const ScopedListener handle(all, 1);
    toucher('d', true, false);
    auto* swallower = toucher('c', true, true);
    toucher('b', false, true);
    toucher('a', true, false);

    drag(kSomewhere, {200, 200}, 1);
    // From front to back the order is a, b, c, d. Setting swallow has no effect for b, which
    // declines the touch. c claims and swallows it, so d is not asked and the all-at-once listener
    // gets no count.
    EXPECT_EQ(heard(), "avbvcva>c>a^c^");
    swallower->setEnabled(false);
    tap(kSomewhere);
    // With c disabled the touch gets through to d, and the all-at-once listener then reports one
    // touch, after the one-by-one listeners have been asked.
    EXPECT_EQ(heard(), "avbvdv1a^d^");
}

TEST_F(EventDispatcherTest, AStoppedTouchEndsItsEventAndAListenerRemovedOnTheWayIsNotAsked) {
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const auto& touches, Event*) { trace += std::to_string(touches.size()); };
    const ScopedListener handle(all, 1);
    auto* removed = toucher('b', true, false);
    auto* stopper = toucher('a', true, false);
    stopper->onTouchBegan = [this, removed](Touch*, Event* event) {
        trace += 'a';
        dispatcher().removeEventListener(removed);
        // The trace starts as "..", so the first a makes it three characters long and the event
        // stops on its first touch. The second touch, the removed listener and the all-at-once
        // listener then stay silent.
        if (trace.size() > 2)
            event->stopPropagation();
        return false;
    };
    const RefPtr<Touch> first = makeRef<Touch>();
    const RefPtr<Touch> second = makeRef<Touch>();
    EventTouch event(EventTouch::EventCode::BEGAN, {first, second});
    trace = "..";
    dispatcher().dispatchEvent(&event);
    EXPECT_EQ(heard(), "..a");

    // Removed by id during a dispatch, a listener is not called again and is let go as the dispatch ends.
    const RefPtr<EventListener> later = noting('l');
    ScopedListener clearing("ping", [this](EventCustom*) {
        trace += 'c';
        // This removes the running listener as well as the later one, so the final ping hears
        // nothing.
        dispatcher().removeEventListenersForId("ping");
    });
    dispatcher().addEventListenerWithPriority(later, 2);
    step();
    EXPECT_EQ(ping(), "c");
    EXPECT_FALSE(later->isRegistered());
    EXPECT_EQ(later->getReferenceCount(), 1u);
    EXPECT_EQ(ping(), "");
}

// After a claimed touch, the ENDED event is sent while listening is switched off. A claim that
// survived this would let the following MOVED through and add a>. The second round reuses the same
// touch and must get av again, so it can be claimed anew.
TEST_F(EventDispatcherTest, ATouchThatEndsUnheardIsNoLongerClaimed) {
    auto* listener = toucher('a', true, true);
    const auto touch = makeRef<Touch>();
    const auto send = [&touch](EventTouch::EventCode code) {
        EventTouch event(code, {touch});
        dispatcher().dispatchEvent(&event);
    };
    const std::function<void(bool)> switches[] = {[](bool on) { dispatcher().setEnabled(on); },
                                                  [listener](bool on) { listener->setEnabled(on); }};
    for (const auto& setEnabled : switches) {
        send(EventTouch::EventCode::BEGAN);
        setEnabled(false);
        send(EventTouch::EventCode::ENDED);
        setEnabled(true);
        send(EventTouch::EventCode::MOVED);
        EXPECT_EQ(heard(), "av");
    }
}

TEST_F(EventDispatcherTest, ANodeMayBeDestroyedByTheTouchThatIsOnItsWayToIt) {
    toucher('a', true, false);
    auto* destroyer = toucher('b', true, false);
    destroyer->onTouchBegan = [](Touch*, Event*) {
        // This destroys the nodes of both listeners, the running one's included. a is then not
        // asked, and b hears no end although it claimed the touch.
        scene()->removeAllChildren();
        return true;
    };
    step();
    tap(kSomewhere);
    EXPECT_EQ(heard(), "");
}

TEST_F(EventDispatcherTest, TheWheelStopsAtTheFrontmostTaker) {
    const auto listen = [](EventListenerMouse::Callback callback) {
        dispatcher().addEventListenerForNode(EventListenerMouse::create(std::move(callback)), childOf(scene(), 0));
    };
    listen([this](EventMouse*) { trace += 'b'; });
    // Added second and therefore in front, this listener stops the event before b can hear it.
    listen([this](EventMouse* event) {
        trace += 'f';
        EXPECT_LT((event->getLocation() - kSomewhere).length(), 1);
        EXPECT_EQ(event->getScroll(), Vec2(0, -2));
        event->stopPropagation();
    });
    scroll(kSomewhere, -2);
    EXPECT_EQ(heard(), "f");
}

TEST_F(EventDispatcherTest, AListenerIsTakenOnlyWithTheCallbacksItNeedsAndItsCloneKeepsThem) {
    auto* oneByOne = EventListenerTouchOneByOne::create();
    auto* allAtOnce = EventListenerTouchAllAtOnce::create();
    auto* keys = EventListenerKeyboard::create();
    auto* custom = EventListenerCustom::create("ping", nullptr);
    // Each complete() sets a single callback. For one-by-one touches it has to be onTouchBegan,
    // while for all-at-once touches and keys one of the later callbacks is enough.
    const struct {
        EventListener* listener;
        std::function<void()> complete;
    } cases[] = {
        {oneByOne, [oneByOne] { oneByOne->onTouchBegan = [](Touch*, Event*) { return true; }; }},
        {allAtOnce, [allAtOnce] { allAtOnce->onTouchesCancelled = [](const std::vector<Touch*>&, Event*) {}; }},
        {keys, [keys] { keys->onKeyReleased = [](EventKeyboard::KeyCode, Event*) {}; }},
        {custom, [custom] { custom->onCustomEvent = [](EventCustom*) {}; }},
    };
    for (const auto& [listener, complete] : cases) {
        SCOPED_TRACE(listener->getListenerId());
        EXPECT_FALSE(listener->checkAvailable());
        // An incomplete listener is turned away without being registered, and the same object is
        // accepted once it is complete.
        dispatcher().addEventListenerWithPriority(listener, 1);
        EXPECT_FALSE(listener->isRegistered());
        complete();
        EXPECT_TRUE(listener->checkAvailable());
        EXPECT_TRUE(listener->clone()->checkAvailable());
        dispatcher().addEventListenerWithPriority(listener, 1);
        EXPECT_TRUE(listener->isRegistered());
        dispatcher().removeEventListener(listener);
    }
    // Acceleration is the exception: it counts as available even with a null callback.
    EXPECT_TRUE(EventListenerAcceleration::create(nullptr)->checkAvailable());

    oneByOne->setSwallowTouches(true);
    EXPECT_TRUE(oneByOne->clone()->isSwallowTouches());
}

TEST_F(EventDispatcherTest, ATouchStartsWhereItIsFirstPutAndRemembersWhereItWas) {
    const RefPtr<Touch> touch = makeRef<Touch>();
    touch->setTouchInfo(3, 10, 20);
    EXPECT_EQ(touch->getId(), 3);
    for (const Vec2 point : {touch->getStartLocationInView(), touch->getPreviousLocationInView()})
        EXPECT_EQ(point, Vec2(10, 20));
    // The second call moves the old position to previous and leaves the start alone. The first
    // call had no old position, so it set all three to (10, 20).
    touch->setTouchInfo(3, 30, 40, 0.5f, 1);
    EXPECT_EQ(touch->getStartLocationInView(), Vec2(10, 20));
    EXPECT_EQ(touch->getPreviousLocationInView(), Vec2(10, 20));
    EXPECT_EQ(touch->getLocationInView(), Vec2(30, 40));
    EXPECT_EQ(touch->getCurrentForce(), 0.5f);
}

} // namespace
} // namespace rill
