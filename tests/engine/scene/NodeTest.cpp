/*
 * Checks the node tree: drawing order, life cycle, timers, transforms, cascading colour, searches
 * by pattern, protected children and components. Witness nodes write their life-cycle calls into
 * `events` and their names into `drawn`, so a single string fixes both what happened and in which
 * order. Several tests change the tree from inside one of its own callbacks, to show that the walk
 * in progress neither skips, repeats nor loses a node it still needs.
 */
#include "engine/actions/Actions.h"
#include "engine/core/StringUtils.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ProtectedNode.h"
#include "tests/engine/scene/SceneTest.h"

#include <algorithm>
#include <regex>

namespace rill::test {
namespace {

using NodeTest = SceneTest;

TEST_F(NodeTest, DrawsByZOrderThenArrivalWithNegativesBehindTheParent) {
    Node* parent = witness("P", stage);
    Node* a = witness("a", parent);
    witness("b", parent);
    auto* c = witness("c", parent);
    EXPECT_EQ(drawingOrder(), "Pabc");

    // reorderChild counts as a new arrival even at the same z order, so a moves behind its equals
    // in the list and is drawn last. setLocalZOrder with an unchanged value, below, moves nothing.
    parent->reorderChild(a, 0);
    EXPECT_EQ(drawingOrder(), "Pbca");
    c->setLocalZOrder(0);
    EXPECT_EQ(drawingOrder(), "Pbca");
    c->setLocalZOrder(-1);
    EXPECT_EQ(drawingOrder(), "cPba");
    parent->setCameraMask(2, false);
    EXPECT_EQ(drawingOrder(), "cba");

    // Whether the camera sees a node is settled before its children are visited.
    parent->setCameraMask(1, false);
    const RefPtr<Camera> elsewhere = Camera::create();
    elsewhere->setCameraFlag(2);
    // With z order -1, c is drawn before its parent and swaps the camera in mid-visit. P was
    // already found visible and is still drawn, while b and a, visited afterwards, do not match
    // the new camera's flag and drop out.
    c->onDraw = [&] { drawn += "c", Camera::setVisitingCamera(elsewhere); };
    EXPECT_EQ(drawingOrder(), "cP");
    parent->setVisible(false);
    EXPECT_EQ(drawingOrder(), "");
}

TEST_F(NodeTest, TagAndNameAreSetApart) {
    Node* child = witness("fish");
    stage->addChild(child, 0, 7);
    EXPECT_EQ(stage->getChildByName("fish"), child);
    EXPECT_EQ(child->getScene(), stage);
    EXPECT_EQ(stage->getScene(), nullptr);

    const RefPtr<Node> held = child;
    stage->removeChildByTag(7);
    stage->addChild(child, 0, "eel");
    EXPECT_EQ(stage->getChildByTag(7), child);
    EXPECT_EQ(stage->getChildByName("fish"), nullptr);
    stage->removeChildByName("eel");
    EXPECT_EQ(child->getParent(), nullptr);
}

/// Says where it stands when it is given its tag, and always sorts as if it had z order -1.
struct Forward : Node {
    void setTag(int tag) override {
        Node::setTag(tag);
        const Node* holder = getParent();
        // Each call overwrites the last, so a second tagging after the parent is set would show up
        // as "with a parent".
        seen = holder ? "with a parent" : "listed, no parent yet";
        if (!holder && listedBy && !listedBy->getChildren().contains(this))
            seen = "not listed";
    }
    int getLocalZOrder() const override { return -1; }

    const Node* listedBy = nullptr;
    std::string seen;
};

TEST_F(NodeTest, ASubclassIsTaggedOnceListedAndSortedByItsOwnOrder) {
    Node* parent = witness("P", stage);
    witness("a", parent);
    auto* forward = make<Forward>();
    forward->listedBy = parent;
    parent->addChild(forward, 5, 3);
    EXPECT_EQ(forward->seen, "listed, no parent yet");
    // The sort has to ask the virtual getter: by the 5 given to addChild, the node would come
    // after a, but its own -1 puts it first.
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren().front(), forward);
}

TEST_F(NodeTest, ASubtreeHearsItsLifeCycleInOrder) {
    Node* parent = witness("p");
    witness("c", parent);
    stage->addChild(parent);
    // Children come before their parent in each phase, and a phase runs through the whole subtree
    // before the next one begins. Plain removal ends with cleanup.
    EXPECT_EQ(takeEvents(), "c.enter p.enter c.entered p.entered ");
    parent->removeFromParent();
    EXPECT_EQ(takeEvents(), "c.leaving p.leaving c.exit p.exit c.cleanup p.cleanup ");
}

TEST_F(NodeTest, TimersAndActionsRunOnlyInTheSceneAndSurviveRemovalWithoutCleanup) {
    const RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(100, {100, 0}));
    const auto advances = [&] {
        const auto before = std::pair(ticks, node->getPositionX());
        for (int i = 0; i < 3; ++i)
            step();
        return std::pair(ticks > before.first, node->getPositionX() > before.second);
    };
    EXPECT_EQ(advances(), std::pair(false, false));
    stage->addChild(node);
    EXPECT_EQ(advances(), std::pair(true, true));
    // Without cleanup the timer and the action are only suspended, and they go on after the node
    // is added again. The plain removeFromParent further down discards both, so adding the node
    // back revives nothing.
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(advances(), std::pair(false, false));
    stage->addChild(node);
    EXPECT_EQ(advances(), std::pair(true, true));
    node->removeFromParent();
    stage->addChild(node);
    EXPECT_EQ(advances(), std::pair(false, false));
}

TEST_F(NodeTest, AOnceTimerSetOutsideTheSceneCountsItsDelayFromTheEntry) {
    const RefPtr<Node> node = Node::create();
    std::vector<float> calls;
    node->scheduleOnce([&](float elapsed) { calls.push_back(elapsed); }, 0.1f, "once");
    step(12);
    stage->addChild(node);
    // Had the twelve frames outside the scene counted towards the delay, the timer would have
    // fired within these three.
    step(3);
    EXPECT_TRUE(calls.empty());
    step(12);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_GE(calls[0], 0.1f - 1e-4f);
    EXPECT_LT(calls[0], 0.1f + 2 * kFrame);
    step(30);
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(NodeTest, DrawingMayRemoveAddAndReorderSiblings) {
    auto* a = witness("a", stage);
    auto* b = witness("b", stage);
    auto* c = witness("c", stage);
    auto* d = witness("d", stage);
    witness("e", stage);
    step(); // From here on only the scene holds them.
    b->onDraw = [&] {
        // This frame still draws "abce": a was already drawn, d is gone before its turn, c and e
        // keep their old places, and n has to wait. The next frame uses the new order, "enc". As b
        // removes itself here, the visit must keep it alive until its name is read below.
        for (Node* node : {a, b, d})
            node->removeFromParent();
        c->setLocalZOrder(5);
        stage->sortAllChildren();
        witness("n", stage);
        drawn += b->getName();
    };
    EXPECT_EQ(drawingOrder(), "abce");
    EXPECT_EQ(drawingOrder(), "enc");
}

TEST_F(NodeTest, EntriesAndExitsStayPairedWhenEnteringChangesTheSiblings) {
    Node* parent = Node::create();
    Node* a = witness("a", parent);
    Node* b = witness("b", parent);
    Node* c = witness("c", parent);
    b->setOnEnterCallback([&] {
        // By now a has entered, so it leaves and exits; c has not, so its removal is silent. The
        // new n enters in its turn, once. The callback runs before b's own "b.enter" is written,
        // which is why a's exit comes first in the string.
        a->removeFromParentAndCleanup(false);
        c->removeFromParentAndCleanup(false);
        witness("n", parent);
    });
    stage->addChild(parent);
    EXPECT_EQ(takeEvents(), "a.enter a.leaving a.exit b.enter n.enter b.entered n.entered ");
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeTest, ANodeThatRemovesItselfWhileEnteringDoesNotRun) {
    Node* node = Node::create();
    // The removal happens inside addChild, which must not leave the node marked as running when it
    // returns.
    node->setOnEnterCallback([node] { node->removeFromParent(); });
    stage->addChild(node);
    EXPECT_FALSE(node->isRunning());
}

TEST_F(NodeTest, ExitingMayRemoveSiblingsItselfAndItsParent) {
    Node* parent = witness("p", stage);
    Node* a = witness("a", parent);
    Node* b = witness("b", parent);
    witness("c", parent);
    step();
    takeEvents();
    // The callback runs in the middle of removeChild(b) and before "b.exit" is written. Removing b
    // again adds no events, and the count of 1 shows that only c is left. Removing the parent then
    // takes c out with it, while the outer removeChild is still at work on that parent.
    b->setOnExitCallback([&] {
        a->removeFromParentAndCleanup(false);
        b->removeFromParentAndCleanup(false);
        EXPECT_EQ(parent->getChildrenCount(), 1U);
        parent->removeFromParentAndCleanup(false);
    });
    parent->removeChild(b, false);
    EXPECT_EQ(takeEvents(), "b.leaving a.leaving a.exit c.leaving p.leaving c.exit p.exit b.exit ");
}

TEST_F(NodeTest, RemovingAllChildrenCopesWithCallbacksThatRemoveThemToo) {
    Node* parent = witness("p", stage);
    // The nested call takes out b while a is still exiting, so b's exit comes before a's. The
    // outer call then finds nothing left, and no node exits twice.
    witness("a", parent)->setOnExitCallback([parent] { parent->removeAllChildrenWithCleanup(false); });
    witness("b", parent);
    step();
    takeEvents();
    parent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(takeEvents(), "a.leaving b.leaving b.exit a.exit ");
    EXPECT_EQ(parent->getChildrenCount(), 0U);
}

TEST_F(NodeTest, LocalTransformTurnsOnTheAnchorPoint) {
    // The anchor sits at (10, 10), and the top right corner is (50, 25) away from it, hence (60,
    // 35) in the plain case. Each change acts on that offset: a rotation skew of 30 gives (50 + 25
    // * sin 30, 25 * cos 30) = (62.5, 21.65), so (72.5, 31.65).
    const struct {
        const char* name;
        std::function<void(Node&)> change;
        Vec2 centre, topRight;
    } cases[] = {
        {"plain", [](Node&) {}, {10, 10}, {60, 35}},
        {"ignored anchor", [](Node& n) { n.setIgnoreAnchorPointForPosition(true); }, {60, 35}, {110, 60}},
        {"scale", [](Node& n) { n.setScale(2, -1); }, {10, 10}, {110, -15}},
        {"clockwise", [](Node& n) { n.setRotation(90); }, {10, 10}, {35, -40}},
        {"quaternion",
         [](Node& n) {
             // A positive angle about z turns counterclockwise, taking (50, 25) to (-25, 50).
             // setRotation(90) above turns the other way, to (25, -50).
             n.setRotationQuat({{0, 0, 1}, kPi / 2});
         },
         {10, 10},
         {-15, 60}},
        {"about y",
         [](Node& n) {
             // Seen from the front, the half width shrinks to 50 * cos 60 = 25, so the corner's x
             // is 35.
             n.setRotation3D({0, 60, 0});
         },
         {10, 10},
         {35, 35}},
        {"rotation skew", [](Node& n) { n.setRotationSkewX(30); }, {10, 10}, {72.5, 31.65}},
        {"skew", [](Node& n) { n.setSkewX(45); }, {10, 10}, {85, 35}},
        {"scaled skew", [](Node& n) { n.setSkewY(45), n.setScale(2); }, {10, 10}, {110, 160}},
        {"additional",
         [](Node& n) {
             // The extra shift applies before the node's own scale, so 1 becomes 2 and the centre
             // lands on x = 12, not 11.
             Mat4 shift;
             shift.translate(1, 0, 0);
             n.setScale(2);
             n.setAdditionalTransform(&shift);
         },
         {12, 10},
         {112, 60}},
    };
    for (const auto& each : cases) {
        Node* node = Node::create();
        node->setAnchorPoint(anchor::kCenter);
        node->setContentSize({100, 50});
        node->setPosition(10, 10);
        node->getParentToNodeTransform(); // Fills the caches that the change has to spoil.
        each.change(*node);
        EXPECT_TRUE(near(node->convertToWorldSpace({50, 25}), each.centre)) << each.name;
        EXPECT_TRUE(near(node->convertToWorldSpace({100, 50}), each.topRight)) << each.name;
        const Vec3 back =
            node->getParentToNodeTransform().transformPoint(node->getNodeToParentTransform().transformPoint({3, 4, 0}));
        EXPECT_TRUE(near({back.x, back.y}, {3, 4})) << each.name;
    }
}

TEST_F(NodeTest, TransformsChainThroughAncestors) {
    Node* parent = witness("p", stage);
    Node* child = witness("c", parent);
    parent->setPosition(100, 0);
    parent->setRotation(-90);
    child->setPosition(10, 0);
    child->setContentSize({4, 2});
    // The point (1, 0) is (11, 0) in the parent. Turned by -90, which is counterclockwise, it
    // becomes (0, 11), and the parent's position makes it (100, 11).
    EXPECT_TRUE(near(child->convertToWorldSpace({1, 0}), {100, 11}));
    EXPECT_TRUE(near(child->convertToNodeSpace({100, 11}), {1, 0}));
    EXPECT_NEAR(child->getNodeToWorldAffineTransform().ty, 10, 0.001);
    EXPECT_EQ(child->getNodeToParentTransform(parent).m[12], 10);
    EXPECT_EQ(child->getBoundingBox(), Rect(10, 0, 4, 2));

    child->setRotationQuat(parent->getRotationQuat());
    EXPECT_NEAR(child->getRotation(), -90, 0.01);
}

TEST_F(NodeTest, NormalizedPositionFollowsTheParentsSizeUntilTheNodeIsPlaced) {
    Node* parent = witness("p", stage);
    Node* child = witness("c", parent);
    child->setNormalizedPosition({0.5, 1});
    // The position is worked out again when a frame passes, so step() has to follow the resize.
    // The expected places are (50, 40) and then (10, 10).
    for (const Size size : {Size(100, 40), Size(20, 10)}) {
        parent->setContentSize(size);
        step();
        EXPECT_EQ(child->getPosition(), size.at({0.5, 1}));
    }
    child->setPosition(1, 2);
    parent->setContentSize({7, 7});
    step();
    EXPECT_EQ(child->getPosition(), Vec2(1, 2));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOneLevelForEachSwitch) {
    Node* parent = Node::create();
    Node* child = witness("c", parent);
    Node* grandchild = witness("g", child);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor({255, 128, 0});
    child->setColor({100, 100, 100});
    grandchild->setOpacity(101);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Each channel is own * parent / 255, cut to a whole number: 100 * 128 / 255 gives 50. The
    // grandchild stays at 101, because the child's own switch is still off.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 50, 0));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 101);
    EXPECT_EQ(witness("late", parent)->getDisplayedOpacity(), 128);

    child->setCascadeOpacityEnabled(true);
    // The child already shows 128, so the grandchild gets 101 * 128 / 255, which is 50.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 50);
    parent->setCascadeOpacityEnabled(false);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 101);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 100, 100));
}

TEST_F(NodeTest, EnumeratesChildrenByPattern) {
    Node* root = Node::create();
    Node* a = witness("a", root);
    witness("deep", witness("b", a));
    witness("b", root);
    witness("item12x", witness("item12", root));
    const auto found = [&](std::string_view pattern, std::string_view last = "") {
        std::string names;
        root->enumerateChildren(pattern, [&](Node* node) {
            names += node->getName() + " ";
            return node->getName() == last;
        });
        return names;
    };
    EXPECT_EQ(found("b"), "b ");
    EXPECT_EQ(found("//b"), "b b ");
    EXPECT_EQ(found("a/b/d.*"), "deep ");
    EXPECT_EQ(found("//item[0-9]+"), "item12 ");
    EXPECT_EQ(found("item.*/.."), "item12x ");
    EXPECT_EQ(found("//"), "");
    // All children of a node are tried before the search goes down into the first of them, so
    // "deep" comes before "item12x", although it lies lower. Returning true from the callback ends
    // the whole search, as the next line shows.
    EXPECT_EQ(found("//.*"), "a b item12 b deep item12x ");
    EXPECT_EQ(found("//.*", "deep"), "a b item12 b deep ");

    root->enumerateChildren("//.*", [](Node* node) { return node->removeFromParent(), false; });
    EXPECT_EQ(root->getChildrenCount(), 0U);

    // A dot takes no line break, and an expression is compiled only for the names it is tried on.
    witness("cd", witness("deep", witness("a", root)));
    witness("b", root);
    witness("two\nlines", root);
    EXPECT_EQ(found(".*"), "a b ");
    EXPECT_EQ(found("//.."), "cd ") << "a final /.. is looked for after the two slashes are taken off";
    EXPECT_EQ(found("two\\nlines"), "two\nlines ");
    // This b has no children, so the broken expression is not tried on anything. Below, a has the
    // child "deep", and the same expression throws.
    EXPECT_EQ(found("b/("), "");
    EXPECT_NO_THROW(Node::create()->enumerateChildren("(", [](Node*) { return true; }));
    EXPECT_THROW(found("//a/("), std::regex_error);
}

TEST_F(NodeTest, ProtectedChildrenAreDrawnBetweenTheOrdinaryOnesAndStayApart) {
    ProtectedNode* widget = witness<ProtectedNode>("W");
    witness("a", widget, -1);
    witness("e", widget, 0);
    Node* c = witness("c");
    widget->addProtectedChild(witness("b"), -5);
    widget->addProtectedChild(c, 10, 3);
    widget->addProtectedChild(witness("d"), 10);
    stage->addChild(widget);
    // Z orders are compared within each kind. Ordinary children below zero come first, then
    // protected ones below zero, the node itself, the other protected ones and the other ordinary
    // ones; so a at -1 is drawn before b at -5.
    EXPECT_EQ(drawingOrder(), "abWcde");

    widget->setOpacity(9);
    EXPECT_EQ(c->getDisplayedOpacity(), 9);
    EXPECT_EQ(widget->getChildByName("a")->getDisplayedOpacity(), 255);
    EXPECT_EQ(widget->getChildByTag(3), nullptr);

    // As with ordinary children, reordering to the same z order makes c the latest arrival, after
    // d. removeAllChildren leaves the protected ones in place.
    widget->reorderProtectedChild(c, 10);
    widget->removeAllChildren();
    EXPECT_EQ(drawingOrder(), "bWdc");
    widget->removeProtectedChildByTag(3);
    takeEvents();
    widget->removeFromParentAndCleanup(false);
    // W was removed without cleanup and reports none, yet its protected children are cleaned up
    // after the last exit.
    EXPECT_EQ(takeEvents(), "b.leaving d.leaving W.leaving b.exit d.exit W.exit b.cleanup d.cleanup ");
}

TEST_F(NodeTest, ProtectedChildOperationsAreVirtualAndEachPartIsAskedItsZOrder) {
    struct Behind : Node {
        int getLocalZOrder() const override { return -1; }
    };
    struct Panel : ProtectedNode {
        void addProtectedChild(Node* child, int localZOrder, int tag) override {
            calls += StringUtils::format("add %d ", tag);
            ProtectedNode::addProtectedChild(child, localZOrder, tag);
        }
        void removeProtectedChild(Node* child, bool cleanup) override {
            calls += child ? child->getName() + " " : "null ";
            ProtectedNode::removeProtectedChild(child, cleanup);
        }
        std::string calls;
    };
    auto* panel = witness<Panel>("P", stage);
    // Panel's three-argument override hides the shorter overloads of the base, so the calls go
    // through a base pointer. That also shows that they reach the overrides.
    ProtectedNode* widget = panel;
    widget->addProtectedChild(witness<Behind>("b"), 0);
    widget->addProtectedChild(witness("c"), 0, 4);
    EXPECT_EQ(drawingOrder(), "bPc");

    widget->removeProtectedChildByTag(9);
    widget->removeProtectedChildByTag(4);
    // The call without a tag arrives at the override with -1. Tag 9 matches no child, so
    // removeProtectedChild is not called for it; otherwise "null " would be in the string.
    EXPECT_EQ(panel->calls, "add -1 add 4 c ");
}

struct Errand : Component {
    Errand(std::string_view name, std::function<void(Errand&)> work) : work(std::move(work)) { name_ = name; }
    void update(float) override { work(*this); }

    std::function<void(Errand&)> work;
};

TEST_F(NodeTest, ComponentsAreUpdatedWhileTheNodeRunsAndMayRemoveThemselvesOrIt) {
    // The component removes itself while its own update runs, so the update loop must cope with
    // the container changing under it.
    const auto quit = [this](Errand& errand) {
        events += errand.getName();
        errand.getOwner()->removeComponent(&errand);
    };
    const auto removeOwner = [this](Errand& errand) {
        // The owner leaves the tree here but is read on the next line, so it must stay alive, and
        // known to the component, until the update is over.
        errand.getOwner()->removeFromParent();
        events += errand.getOwner()->getName();
    };
    Node* node = Node::create();
    node->setName("!");
    EXPECT_TRUE(node->addComponent(make<Errand>("a", quit)));
    EXPECT_FALSE(node->addComponent(make<Errand>("a", removeOwner)));
    node->addComponent(make<Errand>("b", quit));
    stage->addChild(node);
    step();
    std::string updated = takeEvents();
    std::sort(updated.begin(), updated.end()); // The container keeps no order of its own.
    EXPECT_EQ(updated, "ab");
    EXPECT_FALSE(node->removeComponent("a"));

    node->addComponent(make<Errand>("c", removeOwner));
    step();
    step();
    EXPECT_EQ(takeEvents(), "!");
}

/// Tells each hook it hears, with whether it knew its owner then.
struct Witness : Component {
    Witness(std::string_view name, std::string& heard) : heard(heard) { name_ = name; }
    void onAdd() override { tell("add"); }
    void onRemove() override { tell("remove"); }
    void onEnter() override { tell("enter"); }
    void onExit() override { tell("exit"); }
    void tell(std::string_view hook) { (heard += hook) += getOwner() ? "+ " : "- "; }

    std::string& heard;
};

TEST_F(NodeTest, AComponentKnowsItsOwnerFromItsAddingToItsRemovalAndHearsTheNodeComeAndGo) {
    const RefPtr<Node> node = Node::create(); // Held while it is out of the tree.
    auto* first = make<Witness>("a", events);
    EXPECT_TRUE(node->addComponent(first));
    std::string ignored;
    auto* twin = make<Witness>("a", ignored);
    EXPECT_FALSE(node->addComponent(twin));
    EXPECT_EQ(twin->getOwner(), nullptr);
    EXPECT_EQ(node->getComponent("a"), first);
    stage->addChild(node);
    node->removeFromParentAndCleanup(false);
    // "remove+" means that onRemove still sees the owner; it is cleared only afterwards, as the
    // next check shows.
    EXPECT_TRUE(node->removeComponent(first));
    EXPECT_EQ(first->getOwner(), nullptr);
    EXPECT_EQ(takeEvents(), "add+ enter+ exit+ remove+ ");
    EXPECT_EQ(ignored, "") << "the twin was never added";

    node->addComponent(make<Witness>("b", events));
    node->addComponent(make<Witness>("c", events));
    takeEvents();
    node->removeAllComponents();
    EXPECT_EQ(takeEvents(), "remove+ remove+ ");
}

struct Ticking : Node {
    void update(float delta) override {
        ++ticks;
        Node::update(delta);
    }
    int ticks = 0;
};

TEST_F(NodeTest, TheUpdateOfComponentsWaitsForTheSceneAndOutlivesTheLastOneButNotRemovingThemAll) {
    const RefPtr<Ticking> node = make<Ticking>(); // Not yet in the tree: held through the frames.
    int updates = 0;
    const auto count = [&updates](Errand&) { ++updates; };
    node->addComponent(make<Errand>("a", count));
    step();
    EXPECT_EQ(updates, 0);
    stage->addChild(node);
    step();
    EXPECT_EQ(updates, 1);

    EXPECT_TRUE(node->removeComponent("a"));
    // Removing the last component by name leaves the node's own update running, so ticks reaches
    // 2. removeAllComponents, further down, ends it: another frame passes and ticks stays at 2.
    step();
    EXPECT_EQ(node->ticks, 2);

    // A component renamed after it was added is still taken out by the name it was stored under.
    auto* renamed = make<Errand>("b", count);
    node->addComponent(renamed);
    renamed->setName("c");
    EXPECT_EQ(node->getComponent("b"), renamed);
    node->removeAllComponents();
    EXPECT_EQ(renamed->getOwner(), nullptr);
    EXPECT_EQ(node->getComponent("b"), nullptr);
    step();
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace rill::test
