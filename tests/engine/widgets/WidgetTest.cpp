/*
 * Checks the widgets from touch to focus: who hears a press, what clipping cuts off, how layouts
 * and layout rules place children, what a clone takes over, and where a focus move ends. The
 * fixture builds small trees of plain boxes whose corners are known, then touches, steps or
 * refreshes them. Touch results are compared as short strings of letters, and layout results as
 * positions that follow from margins and sizes. A step usually comes between building a tree and
 * using it, because layouts place their children then, while some tests ask for the placing
 * directly.
 */
#include "engine/core/ObjectFactory.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventFocus.h"
#include "engine/events/EventListener.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutComponent.h"
#include "engine/widgets/scrolling/PageView.h"
#include "tests/support/EngineTest.h"

namespace rill::ui {
namespace {

using Direction = Widget::FocusDirection;
using Align = RelativeLayoutParameter::RelativeAlign;

class WidgetTest : public test::EngineTest {
protected:
    template <class T = Widget>
    static T* add(Node* parent, const Rect& box = {0, 0, 10, 10}) {
        T* widget = T::create();
        // Without this the widget would take its size from its content, and the size set below
        // would not hold.
        widget->ignoreContentAdaptWithSize(false);
        // With the anchor in the corner, the position is the box's lower left corner in its
        // parent.
        widget->setAnchorPoint({0, 0});
        widget->setPosition(box.origin);
        widget->setContentSize(box.size);
        parent->addChild(widget);
        return widget;
    }

    static Layout* addLayout(Node* parent, Layout::Type type) {
        auto* layout = add<Layout>(parent, {0, 0, 100, 100});
        // The type is set while the layout is empty, since a child gets its layout parameter when
        // it is added.
        layout->setLayoutType(type);
        return layout;
    }

    Widget* addButton(Node* parent, const Rect& box) {
        Widget* button = add(parent, box);
        button->setTouchEnabled(true);
        button->addTouchEventListener(
            [this](Ref*, Widget::TouchEventType type) { log_ += "bmex"[static_cast<int>(type)]; });
        // A click is logged apart from the release, which makes their order visible.
        button->addClickEventListener([this](Ref*) { log_ += '!'; });
        return button;
    }

    // Hands the log over and empties it, so each check covers what happened since the last.
    std::string takeLog() { return std::exchange(log_, ""); }

private:
    std::string log_;
};

TEST_F(WidgetTest, ClicksOnlyWhenReleasedInside) {
    Widget* button = addButton(scene(), {100, 100, 100, 100});
    step();
    drag({150, 150}, {400, 150}, 1);
    // Released at x 400, outside a button that ends at 200, the touch is cancelled and no click
    // follows.
    EXPECT_EQ(takeLog(), "bmx");
    touchDown({150, 150});
    touchMove({400, 150});
    // Leaving the box ends the highlight but not the touch: coming back before the release still
    // gives a click.
    EXPECT_FALSE(button->isHighlighted());
    touchMove({160, 150});
    touchUp({160, 150});
    EXPECT_EQ(takeLog(), "bmme!");
    EXPECT_EQ(Widget::getCurrentFocusedWidget(), button);

    // This listener replaces the logging one, so just the click's mark is left. The button is
    // taken out of the tree while the release is being reported, and the click must still be
    // delivered.
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED)
            button->removeFromParent();
    });
    tap({150, 150});
    EXPECT_EQ(takeLog(), "!");
    step();
    // The focus must not go on pointing at a widget that no longer exists.
    EXPECT_FALSE(Widget::getCurrentFocusedWidget());
}

/// A container that notes whether it sees the camera of a child's touch while the touch is passed up to it.
class CameraWatcher : public Widget {
public:
    static CameraWatcher* create() { return make<CameraWatcher>(); }
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override {
        // Noted before the base class runs, as the question is whether the camera was there on
        // arrival.
        sawCamera += touchCamera_ ? '+' : '-';
        Widget::interceptTouchEvent(type, sender, touch);
    }
    bool holdsCamera() const { return touchCamera_; }
    std::string sawCamera;
};

TEST_F(WidgetTest, AChildsTouchLendsItsCameraToTheParentOnlyWhileThePhaseIsPassedUp) {
    auto* parent = add<CameraWatcher>(scene(), {0, 0, 400, 400});
    parent->setTouchEnabled(true);
    addButton(parent, {100, 100, 100, 100});
    step();
    // This tap misses the button and hits the parent itself, which keeps the camera afterwards.
    // The child's touch then has to lend its own for each of the three phases and leave none
    // behind.
    tap({300, 300});
    ASSERT_TRUE(parent->holdsCamera());
    drag({150, 150}, {160, 150}, 1);
    EXPECT_EQ(parent->sawCamera, "+++");
    EXPECT_FALSE(parent->holdsCamera());
    EXPECT_EQ(takeLog(), "bme!");
}

/// Hears the focus events of a dispatcher.
class FocusListener : public EventListener {
public:
    explicit FocusListener(std::function<void(const EventFocus&)> heard) {
        // The downcast rests on the name: the events heard under it are taken to be focus events.
        init(Type::CUSTOM, "__rill_focus_event",
             [heard = std::move(heard)](Event* event) { heard(static_cast<const EventFocus&>(*event)); });
    }
    bool checkAvailable() const override { return true; }
    EventListener* clone() const override { return nullptr; }
};

TEST_F(WidgetTest, AChangeOfFocusTellsTheGainerThenTheLoserThenTheDirectorsDispatcher) {
    Widget* first = addButton(scene(), {100, 100, 100, 100});
    Widget* second = addButton(scene(), {300, 100, 100, 100});
    std::string told;
    for (Widget* widget : {first, second}) {
        // The callback is replaced, so it passes the change on to the widget's usual handler;
        // noting the order must not swallow the change itself.
        widget->onFocusChanged = [&told, widget, tag = widget == first ? 'a' : 'b'](Widget* lost, Widget* gained) {
            told += tag;
            Widget::onFocusChange(lost, gained);
        };
    }
    // The widget's own dispatcher is another one: the event goes to the director's all the same.
    second->setEventDispatcher(makeRef<EventDispatcher>());
    const auto listener = makeRef<FocusListener>([&](const EventFocus& event) {
        told += event.getWidgetLosingFocus() == first && event.getWidgetGettingFocus() == second ? "[ab]" : "[?]";
    });
    director()->getEventDispatcher()->addEventListenerWithPriority(listener, 1);
    first->dispatchFocusEvent(nullptr, first);
    // The first focus is just the starting point, and what it wrote is dropped.
    told.clear();
    second->dispatchFocusEvent(first, second);
    // The gainer "b" comes first, then the loser "a", then the dispatcher.
    EXPECT_EQ(told, "ba[ab]");
    EXPECT_FALSE(first->isFocused());
    EXPECT_TRUE(second->isFocused());
    // Giving the focus to the widget that has it tells nobody.
    second->dispatchFocusEvent(second, second);
    EXPECT_EQ(told, "ba[ab]");
    // The listener is bound to no node and refers to a local string, so it must go before the test
    // ends.
    director()->getEventDispatcher()->removeEventListener(listener);
}

// Counts the calls of the press hooks, as "n", "p" and "d".
class HookWidget : public Widget {
public:
    static HookWidget* create() { return make<HookWidget>(); }
    std::string hooks;

protected:
    // Lets clone() build the same class; the casts of clones to HookWidget rely on it.
    Widget* createCloneInstance() override { return create(); }
    void onPressStateChangedToNormal() override { hooks += 'n'; }
    void onPressStateChangedToPressed() override { hooks += 'p'; }
    void onPressStateChangedToDisabled() override { hooks += 'd'; }
};

// A hook runs when the look changes, not each time the highlight does; a missed touch still records where it began.
TEST_F(WidgetTest, ThePressHooksFollowTheLookAndAMissedTouchIsStillRecorded) {
    auto* widget = add<HookWidget>(scene(), {100, 100, 100, 100});
    widget->setTouchEnabled(true);
    step();
    widget->hooks.clear();
    touchDown({150, 150});
    // The widget is enabled already, so the call adds no hook between the press and the release.
    widget->setEnabled(true);
    touchUp({150, 150});
    EXPECT_EQ(widget->hooks, "pn");

    widget->setEnabled(false);
    widget->setHighlighted(true);
    // Highlighting a disabled widget shows the disabled look again, not the pressed one.
    EXPECT_EQ(widget->hooks, "pndd");
    widget->setEnabled(true);
    widget->setHighlighted(false);
    // Enabling it and lifting the highlight add one hook between them.
    EXPECT_EQ(widget->hooks, "pnddn");

    widget->hooks.clear();
    // Made, enabled and given its look once more.
    EXPECT_EQ(static_cast<HookWidget*>(widget->clone())->hooks, "nnn");

    // The point lies outside the box, which starts at (100, 100).
    tap({20, 30});
    EXPECT_NEAR(widget->getTouchBeganPosition().x, 20, 1);
    EXPECT_NEAR(widget->getTouchBeganPosition().y, 30, 1);
}

TEST_F(WidgetTest, AncestorsThatHideDisableOrClipKeepTouchesAway) {
    auto* outer = add<Layout>(scene(), {100, 100, 100, 100});
    // The button hangs two levels below the outer layout and spans x 150 to 350, while that layout
    // ends at 200. The layout between them is tiny but does not clip, so it takes no touch away.
    addButton(add<Layout>(outer), {50, 0, 200, 100});
    step();
    const auto clicks = [this](Vec2 point) {
        tap(point);
        return takeLog() == "be!";
    };
    // Outside the outer layout, yet inside the button: this is fine until the layout clips.
    EXPECT_TRUE(clicks({300, 150}));
    outer->setClippingEnabled(true);
    EXPECT_FALSE(clicks({300, 150}));
    EXPECT_TRUE(clicks({170, 150}));
    outer->setEnabled(false);
    EXPECT_FALSE(clicks({170, 150}));
    outer->setEnabled(true);
    outer->setVisible(false);
    EXPECT_FALSE(clicks({170, 150}));
}

TEST_F(WidgetTest, NestedLayoutsClipToWhatTheyShare) {
    auto* outer = add<Layout>(scene(), {200, 200, 200, 200});
    // Moving the anchor to the centre shifts the box to 100 to 300 on both axes. The inner layout
    // then spans 200 to 400, and the two share 200 to 300.
    outer->setAnchorPoint(anchor::kCenter);
    auto* inner = add<Layout>(outer, {100, 100, 200, 200});
    // Spans 0 to 600 on the screen, more than both layouts, so the edges of the red come from
    // clipping alone.
    auto* content = add<Layout>(inner, {-200, -200, 600, 600});
    content->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    content->setBackGroundColor(Color3B::RED);
    for (const auto type : {Layout::ClippingType::STENCIL, Layout::ClippingType::SCISSOR}) {
        for (Layout* layout : {outer, inner}) {
            layout->setClippingEnabled(true);
            layout->setClippingType(type);
        }
        step();
        // Two points lie just inside opposite corners of the shared square. Of the others, (196,
        // 250) is within the outer layout only and (250, 304) within the inner one only, so each
        // catches one clip being ignored.
        for (const auto& [point, red] :
             {std::pair(Vec2(203, 203), 255), {Vec2(297, 297), 255}, {Vec2(196, 250), 0}, {Vec2(250, 304), 0}})
            EXPECT_EQ(pixelAt(point).r, red);
    }
}

TEST_F(WidgetTest, AClippingBoxIsCutToTheNearestClippingLayoutUpToTheFirstPlainNode) {
    auto* outer = add<Layout>(scene(), {100, 100, 200, 200});
    outer->setClippingEnabled(true);
    // A layout that does not clip is passed over in the search for a clipping one.
    auto* through = add<Layout>(outer, {0, 0, 200, 200});
    // A widget that is no layout ends the search, and what lies below it is not cut.
    Widget* plain = add(outer, {0, 0, 200, 200});
    // In the second case x runs from 250 to 350 and is cut at 300, and y from 70 to 130 is cut at
    // 100, which leaves 50 by 30. A box wholly outside keeps its corner and gets a size of zero.
    const std::tuple<Node*, Rect, Rect> cases[] = {
        {through, {50, 50, 20, 20}, {150, 150, 20, 20}},   {through, {150, -30, 100, 60}, {250, 100, 50, 30}},
        {through, {-50, 180, 60, 60}, {100, 280, 10, 20}}, {through, {300, 300, 20, 20}, {400, 400, 0, 0}},
        {plain, {150, -30, 100, 60}, {250, 70, 100, 60}},
    };
    for (const auto& [parent, box, clipped] : cases) {
        auto* layout = add<Layout>(parent, box);
        // Asked without a step: the box is worked out from the tree as it stands.
        EXPECT_EQ(layout->getClippingRect(), clipped) << box.origin.x << ',' << box.origin.y;
    }
}

TEST_F(WidgetTest, AClonedLayoutClipsAsItsModelDoes) {
    for (const auto type : {Layout::ClippingType::STENCIL, Layout::ClippingType::SCISSOR}) {
        auto* model = Layout::create();
        model->setContentSize({100, 100});
        model->setClippingType(type);
        model->setClippingEnabled(true);
        auto* content = add<Layout>(model, {-50, -50, 300, 300});
        content->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        content->setBackGroundColor(Color3B::RED);
        // The model stays out of the scene, so what is drawn comes from the clone and its copied
        // child.
        Widget* clone = model->clone();
        clone->setPosition({100, 100});
        scene()->addChild(clone);
        step();
        EXPECT_EQ(pixelAt({150, 150}).r, 255);
        // The child spans 50 to 350, so both dark points would be red if the clone did not clip to
        // its 100 to 200.
        EXPECT_EQ(pixelAt({90, 150}).r, 0);
        EXPECT_EQ(pixelAt({150, 210}).r, 0);
        // Removed so that its red does not show up in the round for the other clipping type.
        clone->removeFromParent();
    }
}

// A layout made by the function registered under its name, as a plain widget added to a column, gets a linear
// parameter unless it has one already.
TEST_F(WidgetTest, TheFactoryMakesALayoutByNameAndAColumnGivesItsChildrenLinearParameters) {
    // Each name is tested with a cast to its own class and, for the first three, against the next
    // more derived one; otherwise a function registered under the wrong name could pass.
    const auto& types = ObjectFactory::getInstance()->getTypes();
    const struct {
        const char* name;
        bool (*isOne)(Ref*);
    } registered[] = {
        {"Layout", [](Ref* made) { return dynamic_cast<Layout*>(made) && !dynamic_cast<ScrollView*>(made); }},
        {"ScrollView", [](Ref* made) { return dynamic_cast<ScrollView*>(made) && !dynamic_cast<ListView*>(made); }},
        {"ListView", [](Ref* made) { return dynamic_cast<ListView*>(made) && !dynamic_cast<PageView*>(made); }},
        {"PageView", [](Ref* made) { return dynamic_cast<PageView*>(made) != nullptr; }},
    };
    for (const auto& [name, isOne] : registered) {
        const auto found = types.find(name);
        ASSERT_NE(found, types.end()) << name;
        EXPECT_EQ(found->second.className, name);
        // These types are registered through the plain function, and the functor stays empty.
        EXPECT_FALSE(found->second.createFunctor) << name;
        EXPECT_TRUE(isOne(found->second.createFunction())) << name;
    }
    // Nothing else may be registered, so a further type needs a row in the table above.
    EXPECT_EQ(types.size(), std::size(registered));
    // The first entry of a name stays.
    const ObjectFactory::TypeEntry again("ScrollView", [] { return static_cast<Ref*>(Layout::create()); });
    // Making an entry is what registers it; the second one under this name has left the first in
    // place.
    EXPECT_EQ(types.at("ScrollView").createFunction, &ScrollView::createInstance);

    auto* made = static_cast<Layout*>(types.at("Layout").createFunction());
    EXPECT_EQ(made->getAnchorPoint(), Vec2(0, 0));

    made->setLayoutType(Layout::Type::VERTICAL);
    Widget* plain = Widget::create();
    made->addChild(plain);
    EXPECT_EQ(plain->getLayoutParameter()->getLayoutType(), LayoutParameter::Type::LINEAR);
    Widget* kept = Widget::create();
    LinearLayoutParameter* own = LinearLayoutParameter::create();
    // Set before the widget is added, so the column finds a parameter and keeps that very object.
    kept->setLayoutParameter(own);
    made->addChild(kept, 3);
    EXPECT_EQ(kept->getLayoutParameter(), own);
    EXPECT_EQ(kept->getLocalZOrder(), 3);
}

TEST_F(WidgetTest, PercentagesFollowTheParent) {
    auto* parent = add<Layout>(scene(), {0, 0, 200, 100});
    Widget* child = add(parent, {50, 50, 100, 10});
    // Choosing percent turns the present values into fractions of the parent: 100 of 200 is a half
    // and 10 of 100 a tenth. The larger parent then gives 200 by 20.
    child->setSizeType(Widget::SizeType::PERCENT);
    child->setPositionType(Widget::PositionType::PERCENT);
    parent->setContentSize({400, 200});
    EXPECT_EQ(child->getBoundingBox(), Rect(100, 100, 200, 20));

    LayoutComponent* rules = child->getOrCreateLayoutComponent();
    rules->setHorizontal({.edge = LayoutComponent::Axis::Edge::High, .highMargin = 10});
    rules->setVertical(
        {.edge = LayoutComponent::Axis::Edge::Center, .lowMargin = 20, .highMargin = 30, .stretch = true});
    rules->refreshLayout();
    // Across, 400 - 10 - 200 = 190 with the width kept. Upwards, the margins of 20 and 30 leave
    // 150 of 200.
    EXPECT_EQ(child->getBoundingBox(), Rect(190, 20, 200, 150));
}

TEST_F(WidgetTest, LayoutRulesPlaceAndSizeAlongEachEdge) {
    using Axis = LayoutComponent::Axis;
    using enum Axis::Edge;
    // Stretching between margins takes what they leave: 200 - 30 - 50 = 120, and with a centred
    // anchor x is 30 + 60 = 90. Margins of 150 + 100 leave less than nothing, so the width becomes
    // 0 rather than negative, and x stays at the low margin.
    struct Case {
        const char* what;
        Axis axis;
        // Switches off edges, margins and stretching, and leaves the fractions that are in use.
        bool percentOnly = false;
        // The expected x is that of the anchor point, not of the left edge: against the right edge
        // with a margin of 10 it is 190 for an anchor of 1, whatever the width.
        float anchor = 0;
        float x = 7, width = 20;
    };
    // Across a parent 200 wide, from a child at x 7 and 20 wide.
    const std::tuple<Case, float, float> cases[] = {
        {{"left at a fraction", {.edge = Low, .lowMargin = 10, .usingSizePercent = true, .sizePercent = 0.5f}},
         10,
         100},
        {{"left, centred anchor", {.edge = Low, .lowMargin = 10, .sizePercent = 0.5f, .stretch = true}, false, 0.5f},
         60,
         100},
        {{"right", {.edge = High, .highMargin = 10, .usingSizePercent = true, .sizePercent = 0.25f}}, 140, 50},
        {{"right, anchor at the right", {.edge = High, .highMargin = 10}, false, 1}, 190, 20},
        {{"centre, stretched", {.edge = Center, .lowMargin = 30, .highMargin = 50, .stretch = true}, false, 0.5f},
         90,
         120},
        {{"centre, squeezed", {.edge = Center, .lowMargin = 150, .highMargin = 100, .stretch = true}, false, 0.5f},
         150,
         0},
        {{"centre at a fraction unasked", {.edge = Center, .positionPercent = 0.25f}}, 50, 20},
        {{"no edge, stretched", {.lowMargin = 5, .sizePercent = 0.5f, .stretch = true}}, 5, 100},
        {{"no edge, fractions",
          {.usingPositionPercent = true, .positionPercent = 0.5f, .usingSizePercent = true, .sizePercent = 0.25f}},
         100,
         50},
        {{"no edge, no rule", {.lowMargin = 5, .positionPercent = 0.5f, .sizePercent = 0.5f}}, 7, 20},
        {{"an edge, percent only", {.edge = Low, .lowMargin = 10, .usingSizePercent = true, .sizePercent = 0.5f}, true},
         7,
         20},
        {{"percent only stretches nothing",
          {.lowMargin = 5, .usingPositionPercent = true, .positionPercent = 0.5f, .sizePercent = 0.5f, .stretch = true},
          true},
         100,
         20},
    };
    for (const auto& [rule, x, width] : cases) {
        Node* parent = show(Node::create());
        parent->setContentSize({200, 100});
        Node* child = Node::create();
        child->setAnchorPoint({rule.anchor, 0});
        child->setPosition({rule.x, 3});
        child->setContentSize({rule.width, 10});
        parent->addChild(child);
        auto* component = LayoutComponent::create();
        // The rules read the parent's size through the child, so the component is attached to a
        // child that already has its parent.
        child->addComponent(component);
        component->setHorizontal(rule.axis);
        component->setPercentOnly(rule.percentOnly);
        component->refreshLayout();
        // No vertical rule is given, so y must stay at 3 and the height at 10.
        EXPECT_EQ(child->getPosition(), Vec2(x, 3)) << rule.what;
        EXPECT_EQ(child->getContentSize(), Size(width, 10)) << rule.what;
    }
}

TEST_F(WidgetTest, LayoutMarginsAreMeasuredFromTheAnchorAndKeptAsTheParentGrows) {
    Node* parent = show(Node::create());
    parent->setContentSize({200, 100});
    Node* child = Node::create();
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition({50, 50});
    child->setContentSize({20, 10});
    parent->addChild(child);
    auto* component = LayoutComponent::create();
    child->addComponent(component);

    component->refreshHorizontalMargin();
    // The child's box runs from 40 to 60, which leaves 40 before it and 200 - 60 = 140 after it.
    EXPECT_EQ(component->getHorizontal().lowMargin, 40);
    EXPECT_EQ(component->getHorizontal().highMargin, 140);
    component->setHorizontalEdge(LayoutComponent::HorizontalEdge::RIGHT);
    parent->setContentSize({300, 100});
    component->refreshLayout();
    // The right margin of 140 is kept: 300 - 140 puts the box's right edge at 160, and its centre
    // at 150.
    EXPECT_EQ(child->getPositionX(), 150);

    // Resizing by a fraction measures the margins anew, only where the fraction is in use.
    component->setPercentWidth(0.5f);
    EXPECT_EQ(child->getContentSize().width, 20);
    component->setUsingPercentContentSize(true);
    component->setPercentContentSize({0.1f, 0.5f});
    EXPECT_EQ(child->getContentSize(), Size(30, 50));
    // With a width of 30 about x 150, the left edge is at 135. Upwards, a height of 50 about y 50
    // leaves 25 above.
    EXPECT_EQ(component->getHorizontal().lowMargin, 135);
    EXPECT_EQ(component->getVertical().highMargin, 25);

    component->setActive(false);
    parent->setContentSize({400, 100});
    // An inactive component does nothing, even when asked directly.
    component->refreshLayout();
    EXPECT_EQ(child->getPositionX(), 150);
    // Keeps the child, and the component on it, alive once the parent lets go.
    const RefPtr<Node> kept(child);
    child->removeFromParent();
    // Without a parent there is nothing to take a fraction of, and the width stays.
    component->setPercentWidth(1);
    EXPECT_EQ(child->getContentSize().width, 30);
}

TEST_F(WidgetTest, ABoxOnScreenIsInFramePixelsFromTheTopLeft) {
    director()->getGLView()->setDesignResolutionSize(426, 568, ResolutionPolicy::NO_BORDER);
    Node* whole = show(Node::create());
    whole->setContentSize({426, 568});
    // The frame is twice the design size each way, so each design point covers two pixels.
    EXPECT_EQ(Helper::convertBoundingBoxToScreen(whole), Rect(0, 0, 852, 1136));

    Node* box = Node::create();
    box->setPosition({100, 50});
    box->setContentSize({200, 100});
    whole->addChild(box);
    // The distance from the top is (568 - 50 - 100) * 2 = 836.
    EXPECT_EQ(Helper::convertBoundingBoxToScreen(box), Rect(200, 836, 400, 200));
    box->setScaleX(-1);
    // Mirrored about its corner at x 100, the box runs from -100 to 100; the result still has a
    // positive width.
    EXPECT_EQ(Helper::convertBoundingBoxToScreen(box), Rect(-200, 836, 400, 200));
}

TEST_F(WidgetTest, RowsAndColumnsHeedMarginsAndGravityAndSoDoTheirClones) {
    Layout* layout = addLayout(scene(), Layout::Type::VERTICAL);
    add(layout)->getLayoutParameter()->setMargin({.left = 1, .top = 5, .right = 3, .bottom = 2});
    Widget* second = add(layout);
    static_cast<LinearLayoutParameter*>(second->getLayoutParameter())
        ->setGravity(LinearLayoutParameter::LinearGravity::RIGHT);
    step();
    // The first widget uses up 5 + 10 + 2 = 17 from the top, so the second lies at 100 - 17 - 10 =
    // 73. Its gravity moves it to 100 - 10 = 90.
    EXPECT_EQ(second->getPosition(), Vec2(90, 73));

    auto* row = static_cast<Layout*>(layout->clone());
    row->setLayoutType(Layout::Type::HORIZONTAL);
    // The clone is not in the scene, so its layout is run by hand.
    row->doLayout();
    // In a row the side margins count instead: 1 + 10 + 3 = 14.
    EXPECT_EQ(row->getChildren().back()->getPosition(), Vec2(14, 90));
}

TEST_F(WidgetTest, RelativeWidgetsWaitForTheirSiblingAndACircleStaysPut) {
    Layout* layout = addLayout(scene(), Layout::Type::RELATIVE);
    const auto addAligned = [&](std::string_view name, Align align, std::string_view sibling) {
        Widget* widget = add(layout, {7, 7, 10, 10});
        auto* parameter = static_cast<RelativeLayoutParameter*>(widget->getLayoutParameter());
        parameter->setRelativeName(name);
        parameter->setAlign(align);
        parameter->setRelativeToWidgetName(sibling);
        // In the order left, top, right, bottom.
        parameter->setMargin({1, 2, 3, 4});
        return widget;
    };
    // Entries in braces are evaluated from top to bottom, so three widgets that refer to "a" are
    // added before it and must wait. With "a" at (45, 45), the one below lies at 45 - 10 - 2 = 33,
    // and the one to the left at 45 - 10 - 3 = 32. A sibling that nobody is named after holds
    // nothing up, and an unknown alignment ends at the origin.
    const std::pair<Widget*, Vec2> expected[] = {
        {addAligned("", Align::LOCATION_BELOW_CENTER, "a"), {45, 33}},
        {addAligned("", Align::LOCATION_LEFT_OF_BOTTOMALIGN, "a"), {32, 49}},
        {addAligned("", Align::LOCATION_ABOVE_RIGHTALIGN, "a"), {42, 59}},
        {addAligned("a", Align::CENTER_IN_PARENT, ""), {45, 45}},
        {addAligned("", Align::PARENT_RIGHT_BOTTOM, ""), {87, 4}},
        {addAligned("", Align::LOCATION_RIGHT_OF_CENTER, "nobody"), {1, 0}},
        {addAligned("x", Align::LOCATION_BELOW_CENTER, "y"), {7, 7}},
        {addAligned("y", Align::LOCATION_BELOW_CENTER, "x"), {7, 7}},
        {addAligned("", static_cast<Align>(22), "a"), {0, 0}},
    };
    step();
    for (const auto& [widget, position] : expected) {
        EXPECT_EQ(widget->getPosition(), position);
        // Only the two in a circle are left unplaced by the pass.
        const bool placed = position != Vec2(7, 7);
        // Read after the pass, the flag tells a widget that was placed from one that was given up.
        EXPECT_EQ(static_cast<RelativeLayoutParameter*>(widget->getLayoutParameter())->isPut(), placed);
    }
}

// A clone takes the model's place, turn, mirroring and look, and a copy of each kind of layout parameter, the last
// one copied in force; a child that is no widget stays behind.
TEST_F(WidgetTest, ACloneCopiesPlaceTurnMirroringLookAndParameters) {
    auto* model = add<HookWidget>(scene(), {10, 20, 30, 40});
    model->setRotation(30);
    model->setScale(2, 3);
    model->setFlippedX(true);
    model->setActionTag(7);
    model->setTag(5);
    model->setEnabled(false);
    model->setLayoutParameter(LinearLayoutParameter::create());
    // Both parameters are kept side by side, one for each kind, and the later one is in force.
    model->setLayoutParameter(RelativeLayoutParameter::create());
    model->addChild(Widget::create());
    model->addChild(Node::create());

    auto* copy = static_cast<HookWidget*>(model->clone());
    // The widget's getter leaves the mirroring out of the scale, so both must be compared.
    EXPECT_EQ(std::tuple(copy->getRotation(), copy->getScaleX(), copy->getScaleY(), copy->isFlippedX()),
              std::tuple(30.f, 2.f, 3.f, true));
    // The node itself holds the mirrored scale.
    EXPECT_EQ(copy->Node::getScaleX(), -2.f);
    EXPECT_EQ(std::tuple(copy->getPosition(), copy->getContentSize(), copy->getActionTag(), copy->getTag()),
              std::tuple(Vec2(10, 20), Size(30, 40), 7, 5));
    EXPECT_FALSE(copy->isBright());
    // Made, disabled, then given the disabled look once more.
    EXPECT_EQ(copy->hooks, "ndd");
    copy->setHighlighted(true);
    // The copy is disabled too, and its highlight leads to the disabled look.
    EXPECT_EQ(copy->hooks, "nddd");
    EXPECT_EQ(copy->getLayoutParameter()->getLayoutType(), LayoutParameter::Type::RELATIVE);
    // The model has two children, a widget and a plain node, and just the widget is cloned.
    EXPECT_EQ(copy->getChildrenCount(), 1);
}

TEST_F(WidgetTest, ACopiedParameterTakesTheMarginAlwaysAndTheRestOnlyFromItsOwnKind) {
    auto* linear = LinearLayoutParameter::create();
    linear->setMargin({1, 2, 3, 4});
    linear->setGravity(LinearLayoutParameter::LinearGravity::BOTTOM);
    auto* relative = RelativeLayoutParameter::create();
    relative->setAlign(Align::CENTER_IN_PARENT);
    relative->setRelativeName("a");
    relative->setRelativeToWidgetName("b");

    const auto* linearCopy = static_cast<LinearLayoutParameter*>(linear->clone());
    EXPECT_EQ(linearCopy->getMargin().bottom, 4);
    EXPECT_EQ(linearCopy->getGravity(), LinearLayoutParameter::LinearGravity::BOTTOM);
    const auto* relativeCopy = static_cast<RelativeLayoutParameter*>(relative->clone());
    EXPECT_EQ(
        std::tuple(relativeCopy->getAlign(), relativeCopy->getRelativeName(), relativeCopy->getRelativeToWidgetName()),
        std::tuple(Align::CENTER_IN_PARENT, "a", "b"));

    // The source is of the other kind, so its margin is the one thing both share; the alignment
    // and the names must survive.
    relative->copyProperties(linear);
    EXPECT_EQ(relative->getMargin().left, 1);
    EXPECT_EQ(relative->getAlign(), Align::CENTER_IN_PARENT);
    EXPECT_EQ(relative->getRelativeName(), "a");
}

TEST_F(WidgetTest, TheFocusWalksAGrid) {
    Layout* column = addLayout(scene(), Layout::Type::VERTICAL);
    Layout* top = addLayout(column, Layout::Type::HORIZONTAL);
    Layout* bottom = addLayout(column, Layout::Type::HORIZONTAL);
    Widget* grid[2][3] = {{add(top), add(top), add(top)}, {add(bottom), add(bottom), add(bottom)}};
    grid[0][1]->setFocusEnabled(false);
    // The lower row is the only one that wraps round, so a move to the right at its end leads to
    // its start, while the upper row stays at its end.
    bottom->setLoopFocus(true);
    step();

    Widget* focus = grid[0][0];
    focus->dispatchFocusEvent(nullptr, focus);
    // The first move to the right skips the middle widget, which takes no focus. Moving down
    // enters the lower row at the widget nearest to the one left, not at its start.
    const std::pair<Direction, Widget*> moves[] = {
        {Direction::LEFT, grid[0][0]}, {Direction::RIGHT, grid[0][2]}, {Direction::RIGHT, grid[0][2]},
        {Direction::DOWN, grid[1][2]}, {Direction::RIGHT, grid[1][0]}, {Direction::DOWN, grid[1][0]},
        {Direction::UP, grid[0][0]},
    };
    for (const auto& [direction, expected] : moves) {
        // The search also moves the focus, so each row of the table starts from where the last one
        // ended.
        focus = focus->findNextFocusedWidget(direction, focus);
        EXPECT_EQ(focus, expected);
        EXPECT_EQ(Widget::getCurrentFocusedWidget(), expected);
    }
}

TEST_F(WidgetTest, TheArrowKeysMoveTheFocusUntilItsHolderIsDestroyed) {
    Layout* row = addLayout(scene(), Layout::Type::HORIZONTAL);
    Widget* cells[] = {add(row), add(row), add(row)};
    step();
    Widget::setFocusNavigationEnabled(true);
    pressKey(EventKeyboard::KeyCode::RightArrow);
    // With no widget in focus an arrow key has nothing to start from.
    EXPECT_FALSE(Widget::getCurrentFocusedWidget());

    row->dispatchFocusEvent(nullptr, cells[0]);
    pressKey(EventKeyboard::KeyCode::RightArrow);
    EXPECT_TRUE(cells[1]->isFocused());
    // The loser is given as null, yet the widget that held the focus must lose it.
    row->dispatchFocusEvent(nullptr, cells[2]);
    EXPECT_FALSE(cells[1]->isFocused()) << "only one widget has the focus";

    cells[2]->removeFromParent();
    step();
    row->dispatchFocusEvent(nullptr, cells[0]);
    pressKey(EventKeyboard::KeyCode::RightArrow);
    // Once the holder is destroyed the keys no longer move the focus, although cells[1] lies to
    // the right of this one.
    EXPECT_TRUE(cells[0]->isFocused());
}

// A move along a row walks its children by position: a widget that takes no focus stands in for the current one, so
// the walk goes on from the last of them, and where only plain nodes lie ahead the first widget of the row is taken.
// A walk that would come round to a widget it has passed ends where it began.
TEST_F(WidgetTest, AFocusMoveWalksTheChildrenByPosition) {
    constexpr int kAfterRow = -1; ///< The widget beside the row in its parent.
    struct Case {
        Layout::Type type;
        const char* children; ///< 'w' a widget, 'd' one that takes no focus, 'n' a plain node.
        bool widgetAfterRow;
        int from;
        Direction direction;
        int reached;
    };
    const Case cases[] = {
        {Layout::Type::HORIZONTAL, "wdn", false, 0, Direction::RIGHT, 0},
        {Layout::Type::HORIZONTAL, "wd", false, 0, Direction::RIGHT, 0},
        {Layout::Type::HORIZONTAL, "wd", true, 0, Direction::RIGHT, kAfterRow},
        {Layout::Type::HORIZONTAL, "wdw", false, 2, Direction::LEFT, 0},
        {Layout::Type::HORIZONTAL, "wndw", false, 3, Direction::LEFT, 3},
        {Layout::Type::VERTICAL, "ww", false, 1, static_cast<Direction>(4), 1},
    };
    for (const auto& [type, children, widgetAfterRow, from, direction, reached] : cases) {
        SCOPED_TRACE(children);
        Layout* outer = addLayout(scene(), type);
        Layout* row = addLayout(outer, type);
        std::vector<Widget*> widgets;
        for (const char* kind = children; *kind; ++kind) {
            if (*kind == 'n') {
                row->addChild(Node::create());
                // A gap is kept for a plain node, so the positions in the string and in the vector
                // agree.
                widgets.push_back(nullptr);
                continue;
            }
            widgets.push_back(add(row));
            widgets.back()->setFocusEnabled(*kind == 'w');
        }
        Widget* after = widgetAfterRow ? add(outer) : nullptr;
        step();
        // The marker is no valid index, so it has to be tested before the vector is read.
        Widget* expected = reached == kAfterRow ? after : widgets[reached];
        widgets[from]->dispatchFocusEvent(nullptr, widgets[from]);
        // Must run before the check of the current focus, since this call is what moves it.
        EXPECT_EQ(widgets[from]->findNextFocusedWidget(direction, widgets[from]), expected);
        EXPECT_EQ(Widget::getCurrentFocusedWidget(), expected);
        outer->removeFromParent();
    }
}

TEST_F(WidgetTest, AFocusSearchThatLeadsNowhereEnds) {
    Layout* row = addLayout(scene(), Layout::Type::HORIZONTAL);
    // A layout that holds nothing but another empty layout offers no target, however deep the
    // search goes.
    Layout* empty = addLayout(row, Layout::Type::HORIZONTAL);
    addLayout(empty, Layout::Type::VERTICAL);
    Widget* only = add(row);
    row->addChild(Node::create());
    row->setLoopFocus(true);
    only->dispatchFocusEvent(nullptr, only);
    // The focus is taken first and then switched off for its holder. The row wraps round with no
    // target left, and the search still has to end.
    only->setFocusEnabled(false);
    for (const Direction direction : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
        only->findNextFocusedWidget(direction, only);
        // Starting from the row itself without a focused widget gives null.
        EXPECT_FALSE(row->findNextFocusedWidget(direction, nullptr));
        EXPECT_TRUE(only->isFocused());
    }
}

// A layout that the focus comes into is entered at the child nearest to the widget it comes from, or, when its first
// widget lies behind that widget because the search has wrapped round, at the farthest. Of equal distances the first
// child wins, and a child layout with nothing in it is never chosen.
TEST_F(WidgetTest, TheFocusEntersALayoutAtItsNearestOrAfterAWrapItsFarthestChild) {
    struct Case {
        bool wrapping;
        // Each child is 10 by 10. In the third case the widget in focus sits at (0, 90) and the
        // box starts at x 10, so the children lie 60 across and 20 down, and 20 across and 60
        // down: the distances are equal, and the first of the two is taken.
        std::vector<Vec2> children; ///< Within a layout of 100 by 100; (-1, -1) is an empty layout.
        int entered;
    };
    const Case cases[] = {
        {false, {{0, 0}, {80, 0}, {40, 80}}, 2},
        {true, {{0, 0}, {80, 0}, {40, 80}}, 0},
        {false, {{-1, -1}, {50, 70}, {10, 30}}, 1},
        {true, {{90, 90}, {-1, -1}, {0, 0}}, 2},
    };
    for (const auto& [wrapping, children, entered] : cases) {
        SCOPED_TRACE(entered);
        Layout* row = addLayout(scene(), Layout::Type::HORIZONTAL);
        row->setLoopFocus(wrapping);
        // For a wrapped search the widget is added after the box, so that a move to the right runs
        // off the row's end and comes round to it.
        Widget* from = wrapping ? nullptr : add(row);
        Layout* box = addLayout(row, Layout::Type::ABSOLUTE);
        if (wrapping)
            from = add(row);
        std::vector<Widget*> inside;
        for (const Vec2 at : children)
            inside.push_back(at.x < 0 ? addLayout(box, Layout::Type::ABSOLUTE) : add(box, {at.x, at.y, 10, 10}));
        step();
        // The search compares positions, so the step that places everything has to come first.
        from->dispatchFocusEvent(nullptr, from);
        EXPECT_EQ(from->findNextFocusedWidget(Direction::RIGHT, from), inside[entered]);
        EXPECT_TRUE(inside[entered]->isFocused());
        row->removeFromParent();
    }
}

} // namespace
} // namespace rill::ui
