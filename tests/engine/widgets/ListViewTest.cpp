/*
 * Drives scroll, list and page views through simulated touches, wheel turns, program calls and
 * frames, then checks where the content comes to rest. The fixture shows a 200 x 200 view filled
 * with touchable items and records the scroll events and item clicks that the tests read back.
 * Positions are those of the inner container with y pointing up, so with the default anchor the
 * top of the content is at the view's height less the container's, and the bottom is at 0.
 * Movements take time, so a test advances the clock before it reads a resting place, and clears
 * the recorded events when just the later ones count.
 */
#include "engine/director/GLView.h"
#include "engine/director/Utils.h"
#include "engine/platform/Device.h"
#include "engine/widgets/LayoutComponent.h"
#include "engine/widgets/scrolling/PageView.h"
#include "engine/widgets/scrolling/ScrollViewBar.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <set>
#include <tuple>

namespace rill::ui {
namespace {

using enum ScrollView::EventType;

// Shared ground for the tests. The event set and the click count gather over a whole test and over
// each view it shows, so a test that wants the effect of one action clears the set first or
// compares the count with an earlier one.
class ScrollWidgets : public test::EngineTest {
protected:
    ScrollWidgets() : EngineTest({400, 400}) {}

    // Items of the default size fill the view two at a time. With eight of them in a list the
    // container is 800 high and starts at 200 - 800 = -600; item 0 covers y from 100 to 200 in the
    // view and item 1 covers 0 to 100.
    template <class View>
    View* showView(int items, Size itemSize = {200, 100}) {
        auto* view = show(View::create());
        view->setContentSize({200, 200});
        view->addEventListener([this](Ref*, ScrollView::EventType type) { events_.insert(type); });
        for (int i = 0; i < items; ++i) {
            auto* item = Layout::create();
            item->setContentSize(itemSize);
            // A touchable item takes the touch before the view does, so a drag has to win it back
            // from the item. The click count shows which of the two ended up with it.
            item->setTouchEnabled(true);
            item->addClickEventListener([this](Ref*) { ++clicks_; });
            view->addChild(item);
        }
        // A frame must pass so that lists and pages have laid out their items before a test
        // touches them or reads their positions.
        step();
        return view;
    }

    /// Rests before letting go, so that nothing is flung.
    void pull(Vec2 from, Vec2 to) {
        // The way is split into two equal moves. That matters where the content passes an edge
        // half way, since the second move is then damped.
        touchDown(from);
        touchMove((from + to) / 2);
        touchMove(to);
        advance(0.6f);
        touchUp(to);
    }

    // Being a set, it tells which events came, but not how often or in what order.
    std::set<ScrollView::EventType> events_;
    int clicks_ = 0;
};

TEST_F(ScrollWidgets, JumpsScrollsAndShowsItsBar) {
    auto* view = showView<ScrollView>(0);
    // The width of 0 is raised to the view's 200. The bar has 160 points to run in and shows half
    // of the content, so it is 80 long: at the top its foot is at 180 - 80 = 100, at the bottom at
    // 20.
    view->setInnerContainerSize({0, 400});
    const ScrollViewBar* bar = view->getVerticalScrollBar();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
    EXPECT_EQ(bar->getPosition(), Vec2(180, 100));

    view->jumpToBottom();
    EXPECT_EQ(bar->getPosition(), Vec2(180, 20));
    // A jump tells of the movement alone; no event for reaching the bottom comes with it.
    EXPECT_EQ(events_, std::set{CONTAINER_MOVED});
    step();
    // The body runs from 20 to 100, and a rounded end of six points stands out beyond each.
    for (const float y : {17.0f, 60.0f, 103.0f})
        EXPECT_NE(pixelAt({180, y}), Color4B::BLACK) << y;
    for (const float y : {12.0f, 108.0f})
        EXPECT_EQ(pixelAt({180, y}), Color4B::BLACK) << y;

    // A call that names a corner needs both axes. This view scrolls vertically, so the content
    // stays at the bottom, and a second is enough for the bar to fade out.
    view->scrollToTopLeft(0.5f, true);
    advance(1);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_EQ(pixelAt({180, 60}), Color4B::BLACK);

    // Percentages count from the top: the container can travel 200, so 25 % gives -200 + 50 =
    // -150. The wheel turn that follows would carry it beyond the top, but without bouncing it
    // stops at -200.
    view->scrollToPercentVertical(25, 0.5f, true);
    advance(1);
    EXPECT_EQ(view->getInnerContainerPosition().y, -150);
    scroll({100, 100}, 5);
    EXPECT_EQ(view->getInnerContainerPosition().y, -200);
    EXPECT_TRUE(events_.contains(AUTOSCROLL_ENDED) && events_.contains(SCROLL_TO_TOP));
}

TEST_F(ScrollWidgets, TheBarShrinksFastWhileTheContentIsPulledPastAnEdge) {
    struct Case {
        const char* what;
        float inner;
        float containerY;
        float out;
        float foot;
    };
    // A view 200 high keeps 20 points free at each end of its bar, so that the longest bar is 160.
    const Case cases[] = {
        {"at the top, a bar of 80", 400, -200, 0, 100},
        {"at the bottom", 400, 0, 0, 20},
        {"pulled 20 past the top, a bar of 40", 400, -220, 20, 140},
        {"no more content than the view", 200, 0, 0, 20},
    };
    auto* view = showView<ScrollView>(0);
    ScrollViewBar* bar = view->getVerticalScrollBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setInnerContainerSize({200, c.inner});
        view->setInnerContainerPosition({0, c.containerY});
        // The overshoot is handed to the bar directly, so the view's own handling of an edge plays
        // no part in the expected length.
        bar->onScrolled({0, c.out});
        EXPECT_EQ(bar->getPosition(), Vec2(180, c.foot));
    }
    // The last case leaves a bar of full length, from 20 to 180, so points just inside both ends
    // must be lit.
    step();
    for (const float y : {25.0f, 175.0f})
        EXPECT_NE(pixelAt({180, y}), Color4B::BLACK) << y;

    // Hidden, it stays hidden when given another opacity, and shows with it at the next movement.
    advance(1);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0);
    bar->setOpacity(200);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0);
    // The bar keeps the opacity it was given apart from the one it is drawn with, so the getter
    // returns 200 while nothing is to be seen.
    EXPECT_EQ(bar->getOpacity(), 200);
    bar->onScrolled({});
    EXPECT_EQ(bar->getDisplayedOpacity(), 200);
    EXPECT_EQ(bar->getColor(), ScrollViewBar::DEFAULT_COLOR);
}

TEST_F(ScrollWidgets, ACloneIsScrolledAsItsModelIsAndItsBarLooksTheSame) {
    auto* view = showView<ScrollView>(0);
    view->setInnerContainerSize({0, 400});
    view->jumpToBottom();
    ScrollViewBar* bar = view->getVerticalScrollBar();
    bar->setPositionFromCorner({8, 30});
    bar->setColor(Color3B::RED);
    bar->setAutoHideTime(2);
    view->setScrollBarWidth(6);
    view->setScrollBarAutoHideEnabled(false);

    const auto* copy = static_cast<ScrollView*>(view->clone());
    EXPECT_EQ(copy->getInnerContainer()->getContentSize(), Size(200, 400));
    // A view freshly given a container of 400 starts at -200, so a copy standing at 0 has taken
    // over the scroll position along with the size.
    EXPECT_EQ(copy->getInnerContainerPosition(), Vec2(0, 0));
    const ScrollViewBar* copied = copy->getVerticalScrollBar();
    // The checks below dereference this pointer, so the test has to stop here if the copy has no
    // vertical bar.
    ASSERT_TRUE(copied);
    EXPECT_EQ(copy->getHorizontalScrollBar(), nullptr);
    EXPECT_EQ(copied->getPositionFromCorner(), Vec2(8, 30));
    EXPECT_EQ(copied->getColor(), Color3B::RED);
    EXPECT_EQ(copied->getAutoHideTime(), 2);
    EXPECT_FALSE(copied->isAutoHideEnabled());
    EXPECT_FLOAT_EQ(copy->getScrollBarWidth(), 6);
}

TEST_F(ScrollWidgets, EachDirectionHasTheBarsOfItsAxes) {
    struct Case {
        ScrollView::Direction direction;
        bool enabled;
        bool vertical;
        bool horizontal;
    };
    using enum ScrollView::Direction;
    // The cases run in order on one view, and the order counts: NONE leaves the bars as they are,
    // so it still has the two that BOTH made just before. The last case shows that enabling the
    // bars again brings back just the one for the current axis.
    const Case cases[] = {
        {VERTICAL, true, true, false}, {HORIZONTAL, true, false, true}, {BOTH, true, true, true},
        {NONE, true, true, true},      {BOTH, false, false, false},     {VERTICAL, true, true, false},
    };
    auto* view = showView<ScrollView>(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        view->setScrollBarEnabled(c.enabled);
        view->setDirection(c.direction);
        const ScrollViewBar* bar = view->getVerticalScrollBar();
        EXPECT_EQ(bar != nullptr, c.vertical);
        EXPECT_EQ(view->getHorizontalScrollBar() != nullptr, c.horizontal);
        if (bar) {
            // The bar belongs to the view itself and not to the inner container, so it stays in
            // place while the content moves.
            EXPECT_EQ(bar->getParent(), view);
        }
        EXPECT_FLOAT_EQ(view->getScrollBarWidth(), c.enabled ? 12 : 0);
    }
}

TEST_F(ScrollWidgets, ScrollingOrJumpingByProgramGoesWhereTheViewsAxesAllow) {
    struct Case {
        const char* what;
        std::function<void(ScrollView&)> call;
        Vec2 both;
        Vec2 vertical;
    };
    // The view is 200 x 200 and its container 400 x 600: it starts at (0, -400), and goes 200 left and 400 up.
    const float seconds = 0.5f;
    // The two vectors are the resting places with both axes on and with the vertical one alone. An
    // axis that a call does not name keeps its start, x at -50 and y at -100. With one axis, calls
    // for a corner, for both directions or for the horizontal axis change nothing, not even y. For
    // 50 % and 10 % the place is (-0.5 * 200, -400 + 0.1 * 400) = (-100, -360).
    const Case cases[] = {
        {"to the bottom", [](ScrollView& v) { v.jumpToBottom(); }, {-50, 0}, {0, 0}},
        {"to the top", [](ScrollView& v) { v.jumpToTop(); }, {-50, -400}, {0, -400}},
        {"to the right", [](ScrollView& v) { v.jumpToRight(); }, {-200, -100}, {0, -100}},
        {"to the left", [](ScrollView& v) { v.jumpToLeft(); }, {0, -100}, {0, -100}},
        {"to the top right", [](ScrollView& v) { v.jumpToTopRight(); }, {-200, -400}, {0, -100}},
        {"to the bottom left", [](ScrollView& v) { v.jumpToBottomLeft(); }, {0, 0}, {0, -100}},
        {"to the bottom right", [](ScrollView& v) { v.jumpToBottomRight(); }, {-200, 0}, {0, -100}},
        {"to the top left", [](ScrollView& v) { v.jumpToTopLeft(); }, {0, -400}, {0, -100}},
        {"to 25 % down", [](ScrollView& v) { v.jumpToPercentVertical(25); }, {-50, -300}, {0, -300}},
        {"to 75 % across", [](ScrollView& v) { v.jumpToPercentHorizontal(75); }, {-150, -100}, {0, -100}},
        {"to 50 %, 10 %",
         [](ScrollView& v) {
             v.jumpToPercentBothDirection({50, 10});
         },
         {-100, -360},
         {0, -100}},
        {"scrolled to the bottom", [=](ScrollView& v) { v.scrollToBottom(seconds, true); }, {-50, 0}, {0, 0}},
        {"scrolled to the top right",
         [=](ScrollView& v) { v.scrollToTopRight(seconds, false); },
         {-200, -400},
         {0, -100}},
        {"scrolled to the bottom left", [=](ScrollView& v) { v.scrollToBottomLeft(seconds, true); }, {0, 0}, {0, -100}},
        {"scrolled to 75 % across",
         [=](ScrollView& v) { v.scrollToPercentHorizontal(75, seconds, true); },
         {-150, -100},
         {0, -100}},
        {"scrolled to 50 %, 10 %",
         [=](ScrollView& v) {
             v.scrollToPercentBothDirection({50, 10}, seconds, false);
         },
         {-100, -360},
         {0, -100}},
    };
    auto* view = showView<ScrollView>(0);
    for (const auto direction : {ScrollView::Direction::BOTH, ScrollView::Direction::VERTICAL}) {
        view->setDirection(direction);
        view->setInnerContainerSize({400, 600});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            view->setInnerContainerPosition(direction == ScrollView::Direction::BOTH ? Vec2(-50, -100) : Vec2(0, -100));
            c.call(*view);
            // Longer than the half second the scrolls take, so jumps and scrolls can be checked
            // alike.
            advance(1);
            EXPECT_EQ(view->getInnerContainerPosition(), direction == ScrollView::Direction::BOTH ? c.both : c.vertical)
                << static_cast<int>(direction);
        }
    }
}

TEST_F(ScrollWidgets, ANewContainerSizeSetsItsTopLeftByItsAnchorAndANewViewSizeMovesTheEdges) {
    struct Case {
        Vec2 anchor;
        Size size;
        Vec2 position;
    };
    // The view is 200 x 200; its container starts at the origin, so only an anchor other than the bottom left moves
    // its left or top edge off the view's.
    const Case cases[] = {
        {{0, 0}, {100, 50}, {0, 0}},      {{0, 0}, {400, 600}, {0, -400}}, {{0.5f, 0.5f}, {400, 600}, {200, -100}},
        {{1, 1}, {300, 300}, {300, 200}}, {{0, 1}, {200, 500}, {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor.x << ", " << c.anchor.y << " / " << c.size.height);
        auto* view = showView<ScrollView>(0);
        view->setDirection(ScrollView::Direction::BOTH);
        // The anchor has to be set before the size, because the new size places the container by
        // the anchor it has at that moment.
        view->getInnerContainer()->setAnchorPoint(c.anchor);
        view->setInnerContainerSize(c.size);
        EXPECT_EQ(view->getInnerContainer()->getContentSize(),
                  Size(std::max(c.size.width, 200.0f), std::max(c.size.height, 200.0f)));
        EXPECT_EQ(view->getInnerContainerPosition(), c.position);
    }

    // A taller view puts the container's top at its own, and a container a little below that top is past the edge.
    auto* view = showView<ScrollView>(0);
    view->setBounceEnabled(true);
    view->setInnerContainerSize({200, 600});
    view->setContentSize({200, 300});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    // The resizing above moved the container too, so the set is emptied to leave just what the
    // next call sends. With the top at -300, a position of -310 is 10 past it.
    events_.clear();
    view->setInnerContainerPosition({0, -310});
    EXPECT_EQ(events_, (std::set{BOUNCE_TOP, CONTAINER_MOVED}));
}

TEST_F(ScrollWidgets, TheBarFadesOnlyOnceTheFingerIsLiftedAndAutoHideOffShowsOnlyARestingBar) {
    auto* view = showView<ScrollView>(0);
    view->setInnerContainerSize({0, 400});
    ScrollViewBar* bar = view->getVerticalScrollBar();
    bar->onTouchBegan();
    bar->onScrolled({});
    advance(1);
    // While the finger is down the bar stays at its full opacity of 102, however long it rests.
    EXPECT_EQ(bar->getDisplayedOpacity(), 102);
    bar->onTouchEnded();
    advance(0.1f);
    // Half the opacity is gone after a tenth of a second, so a whole fade takes about 0.2 seconds.
    EXPECT_NEAR(bar->getDisplayedOpacity(), 51, 6);

    // The bar is caught in the middle of its fade here, and so is not at rest: turning auto-hide
    // off blanks it instead of showing it.
    bar->setAutoHideEnabled(false);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0);
    // This touch begins while auto-hide is off and is never ended, yet it does not hold the bar: a
    // second later the bar counts as resting and is shown as soon as auto-hide goes off.
    bar->onTouchBegan();
    bar->setAutoHideEnabled(true);
    advance(1);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0);
    bar->setAutoHideEnabled(false);
    EXPECT_EQ(bar->getDisplayedOpacity(), 102);
}

TEST_F(ScrollWidgets, ATapSelectsAnItemAndADragTakesTheTouchFromIt) {
    auto* list = showView<ListView>(8);
    tap({100, 50});
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    EXPECT_EQ(clicks_, 1);
    // The touch goes to the item, which passes it on to the list, so both must report the same
    // points.
    EXPECT_EQ(list->getTouchBeganPosition(), list->getItem(1)->getTouchBeganPosition());
    EXPECT_EQ(list->getTouchEndPosition(), list->getItem(1)->getTouchEndPosition());

    // The finger rises by 60, so the container goes from -600 to -540, and the item under the
    // finger gets no click because the drag took the touch over.
    pull({100, 20}, {100, 80});
    advance(1);
    EXPECT_EQ(clicks_, 1);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -540, 1);

    drag({100, 20}, {100, 80});
    advance(4);
    EXPECT_GT(list->getInnerContainerPosition().y, -300);

    // The drags pressed items as well, so the index is read here instead of being taken as still
    // 1. Removing an item before the selected one moves the index down by one.
    const int selected = list->getCurSelectedIndex();
    list->removeChild(list->getItem(0));
    EXPECT_EQ(list->getCurSelectedIndex(), selected - 1);
    EXPECT_EQ(static_cast<ListView*>(list->clone())->getItems().size(), 7u);
}

TEST_F(ScrollWidgets, TheCustomCallbackHearsSelectionAndScrollingAndIsCloned) {
    auto* list = showView<ListView>(8);
    std::vector<int> heard;
    list->setCustomEventCallback([&heard](Ref*, int event) { heard.push_back(event); });
    tap({100, 50});
    using enum ListView::EventType;
    // Selection and scroll events reach the same callback as plain integers, which is why both
    // enumerations are cast.
    EXPECT_EQ(heard, (std::vector{static_cast<int>(ON_SELECTED_ITEM_START), static_cast<int>(ON_SELECTED_ITEM_END)}));

    auto* copy = static_cast<ListView*>(list->clone());
    heard.clear();
    copy->setInnerContainerPosition({0, -7});
    EXPECT_EQ(heard, std::vector{static_cast<int>(CONTAINER_MOVED)});
}

TEST_F(ScrollWidgets, LayoutComponentsReachThroughPagesToWhatTheyHold) {
    auto* pages = showView<PageView>(2);
    auto* half = Widget::create();
    pages->getItem(1)->addChild(half);
    for (Widget* widget : {half, static_cast<Widget*>(pages)}) {
        widget->setLayoutComponentEnabled(true);
        widget->setSizePercent({0.5f, 0.5f});
    }
    // No frame is stepped: the new size must pass at once from the page view, now 400 x 400, to
    // its page and on to the widget in it, which takes half of that.
    pages->setSizePercent({1, 1});
    EXPECT_EQ(half->getContentSize(), Size(200, 200));
}

TEST_F(ScrollWidgets, AnItemAddedWithATagIsInTheList) {
    auto* list = showView<ListView>(1);
    auto* item = Layout::create();
    list->addChild(item, 0, 7);
    EXPECT_EQ(list->getInnerContainer()->getChildByTag(7), item);
    EXPECT_EQ(list->getIndex(item), 1);
}

TEST_F(ScrollWidgets, AChildKeepsItsTouchUntilTheDragPassesItsThresholdAndOnlyTheLastFiveMovesFling) {
    auto* list = showView<ListView>(8);
    const GLView* glView = director()->getGLView();
    // The threshold is a length on the glass, 7/160 of an inch. The DPI turns it into pixels and
    // the scale turns those into the view's points.
    const float threshold = 7.0f / 160 * static_cast<float>(Device::getDPI()) / glView->getScaleY();
    Widget* item = list->getItem(1);
    touchDown({100, 10});
    ASSERT_TRUE(item->isHighlighted());
    touchMove({100, 10 + threshold * 0.9f});
    step();
    EXPECT_TRUE(item->isHighlighted());
    EXPECT_EQ(list->getInnerContainerPosition().y, -600);

    // Five long moves, then four short ones: the fling takes the short ones and the release a frame later alone.
    float y = 10 + threshold * 0.9f;
    for (const float move : {25, 25, 25, 25, 25, 4, 4, 4, 4}) {
        touchMove({100, y += move});
        step();
    }
    EXPECT_FALSE(item->isHighlighted());
    const float released = list->getInnerContainerPosition().y;
    touchUp({100, y});
    advance(4);
    // The short moves add up to 16 points over five frames, or 16 * 60 / 5 = 192 points a second,
    // and the fling carries the content 0.7 times that, about 134 points. Had the long moves
    // counted, it would go much further.
    EXPECT_NEAR(list->getInnerContainerPosition().y, released + 16 * 60 / 5 * 0.7f, 2);

    // Without bouncing, a drag past the top stops there, and tells of the top as it arrives.
    list->jumpToTop();
    // This takes the content away from the top, so that the next drag has a top to arrive at.
    drag({100, 20}, {100, 50}, 2);
    events_.clear();
    drag({100, 50}, {100, 0}, 2);
    advance(4);
    EXPECT_EQ(list->getInnerContainerPosition().y, -600);
    EXPECT_TRUE(events_.contains(SCROLL_TO_TOP));
}

// The moves come faster than frames here, so a clock that went by the frames would see no time pass and no fling.
TEST_F(ScrollWidgets, MovesAreTimedByTheWallClock) {
    // Static, so that the lambda below can read it without a capture. It runs on from case to
    // case, which does no harm as just the gaps between touches count.
    static std::int64_t now = 0;
    utils::setTimeSource([] { return now; });
    for (const auto& [gapMilliseconds, flings] : {std::pair{10, true}, {200, false}}) {
        auto* list = showView<ListView>(8);
        float y = 10;
        touchDown({100, y});
        for (int move = 0; move < 3; ++move) {
            now += gapMilliseconds;
            touchMove({100, y += 20});
        }
        now += gapMilliseconds;
        touchUp({100, y});
        const float released = list->getInnerContainerPosition().y;
        // Both cases move the content by the same 60 points, so what happens after the release
        // depends on the timing alone: 40 milliseconds in all against 800.
        ASSERT_NEAR(released, -540, 1) << gapMilliseconds;
        advance(4);
        EXPECT_EQ(list->getInnerContainerPosition().y > released, flings) << gapMilliseconds;
        // The next list is shown in the same place and must be the one that gets the touches.
        list->removeFromParent();
    }
}

TEST_F(ScrollWidgets, ContentPulledOrFlungPastAnEdgeSpringsBack) {
    auto* list = showView<ListView>(4);
    list->setBounceEnabled(true);
    pull({100, 180}, {100, 100});
    // The pull is two moves of 40. The first counts in full and takes the container from -200 to
    // -240; the second starts past the edge and counts by half, giving -260.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -260, 1);
    advance(1.1f);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -200, 0.01);

    drag({100, 20}, {100, 180}, 4);
    advance(4);
    EXPECT_NEAR(list->getInnerContainerPosition().y, 0, 0.01);
    EXPECT_TRUE(events_.contains(BOUNCE_TOP) && events_.contains(BOUNCE_BOTTOM));
}

TEST_F(ScrollWidgets, AMagneticListRestsWithAnItemAtItsCentre) {
    auto* list = showView<ListView>(9, {200, 60});
    list->setItemsMargin(10);
    list->setMagneticType(ListView::MagneticType::CENTER);
    // Each call first waits for the list to settle, then gives the distance from the middle of the
    // view, at 100, to the middle of the item nearest to it.
    const auto offCentre = [&] {
        advance(4);
        return list->getCenterItemInCurrentView()->getBoundingBox().center().y + list->getInnerContainerPosition().y -
               100;
    };
    pull({100, 20}, {100, 45});
    EXPECT_NEAR(offCentre(), 0, 0.1);
    drag({100, 20}, {100, 60});
    EXPECT_NEAR(offCentre(), 0, 0.1);
    // The nine items and their gaps are 620 high, so the top would normally be at -420. To bring
    // the first item to the centre the list must rest at 100 - 590 = -490, which is 70 beyond
    // that.
    drag({100, 190}, {100, 10}, 3);
    EXPECT_NEAR(offCentre(), 0, 0.1);
    EXPECT_EQ(list->getIndex(list->getCenterItemInCurrentView()), 0);
}

TEST_F(ScrollWidgets, AListIsLaidOutWhenAskedAndItsSelectionStaysWithItsItem) {
    auto* list = showView<ListView>(0);
    list->setContentSize({200, 300});
    list->setItemsMargin(10);
    list->doLayout();
    EXPECT_EQ(list->getInnerContainer()->getContentSize(), Size(200, 300));
    for (const float height : {100, 50, 80}) {
        auto* item = Layout::create();
        item->setContentSize({200, height});
        item->setTouchEnabled(true);
        list->addChild(item);
    }
    list->requestDoLayout();
    list->doLayout();
    EXPECT_EQ(list->getInnerContainer()->getContentSize(), Size(200, 300)); // 250, raised to the view's height
    const Margin first = list->getItem(0)->getLayoutParameter()->getMargin();
    const Margin second = list->getItem(1)->getLayoutParameter()->getMargin();
    EXPECT_EQ(std::tuple(first.left, first.top, first.right, first.bottom), std::tuple(0, 0, 0, 0));
    // The gap is kept as the top margin of each item after the first, so nothing is added above
    // the list or below it.
    EXPECT_EQ(std::tuple(second.left, second.top, second.right, second.bottom), std::tuple(0, 10, 0, 0));
    EXPECT_EQ(list->getItem(2)->getLocalZOrder(), 2);

    // Added after the layout, an item waits for the next request.
    auto* late = Layout::create();
    late->setContentSize({200, 100});
    late->setLocalZOrder(-5);
    list->addChild(late);
    list->doLayout();
    EXPECT_EQ(late->getLocalZOrder(), -5);
    EXPECT_EQ(list->getInnerContainer()->getContentSize().height, 300);
    list->requestDoLayout();
    list->doLayout();
    EXPECT_EQ(late->getLocalZOrder(), 3);
    // The three items with their gaps take 250, and the late one adds its 100 and another gap of
    // 10.
    EXPECT_EQ(list->getInnerContainer()->getContentSize().height, 360);

    step();
    // The container now stands at 300 - 360 = -60, so the third item covers y from 50 to 130 and
    // is the one tapped.
    tap({100, 100});
    ASSERT_EQ(list->getCurSelectedIndex(), 2);
    list->removeChild(list->getItem(0));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    auto* stranger = Widget::create();
    // Put straight into the container, the stranger is a child but not an item, so removing it
    // must not shift the selection.
    list->getInnerContainer()->addChild(stranger);
    list->removeChild(stranger);
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    list->removeChild(list->getItem(1));
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
}

TEST_F(ScrollWidgets, AMagneticListOfWideItemsStillSnaps) {
    auto* list = showView<ListView>(9, {300, 60});
    list->setMagneticType(ListView::MagneticType::CENTER);
    // The items are 300 wide in a view of 200, so their middles are not on the view's centre line.
    // The snap is judged by y alone, where the middle must come to 100.
    pull({100, 20}, {100, 45});
    advance(4);
    EXPECT_NEAR(list->getCenterItemInCurrentView()->getBoundingBox().center().y + list->getInnerContainerPosition().y,
                100, 0.1);
}

TEST_F(ScrollWidgets, TheClosestItemIsFoundByHalvingTowardsTheNearerEnd) {
    auto* list = showView<ListView>(0);
    for (const float height : {10, 10, 10, 10, 160}) {
        auto* item = Layout::create();
        item->setContentSize({200, height});
        list->addChild(item);
    }
    list->requestDoLayout();
    list->doLayout();
    // The item centres lie 35, 25, 15, 5 and 80 points from the target: the halving ends at the third.
    EXPECT_EQ(list->getIndex(list->getClosestItemToPositionInCurrentView({0.5f, 0.8f}, anchor::kCenter)), 2);
}

TEST_F(ScrollWidgets, AClonedListKeepsTheGapsBetweenItsItems) {
    auto* list = showView<ListView>(2);
    list->setItemsMargin(10);
    list->doLayout();
    auto* copy = static_cast<ListView*>(list->clone());
    ASSERT_EQ(copy->getItems().size(), 2u);
    copy->doLayout();
    EXPECT_EQ(copy->getItem(0)->getLayoutParameter()->getMargin().top, 0);
    EXPECT_EQ(copy->getItem(1)->getLayoutParameter()->getMargin().top, 10);
}

TEST_F(ScrollWidgets, ALeftSnappingColumnMayLiftItsLastItemToTheTop) {
    auto* list = showView<ListView>(3);
    list->setBounceEnabled(true);
    list->setMagneticType(ListView::MagneticType::LEFT);
    advance(2);
    list->scrollToItem(2, anchor::kTop, anchor::kTop, 0.5f);
    advance(2);
    // The third item's top is at 100 in the container, and the view's top is at 200, so the
    // container rests at 100, past its usual bottom limit of 0. Snapping to the left does not pull
    // a column back vertically.
    EXPECT_NEAR(list->getInnerContainerPosition().y, 100, 0.01);
}

TEST_F(ScrollWidgets, PagesTurnOneAtATimeByAFlingButNotByAShortPull) {
    auto* pages = showView<PageView>(3);
    // Before the first turn the index is -1 and not 0, although the first page is in view.
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    pull({150, 100}, {90, 100});
    advance(1.1f);
    EXPECT_NEAR(pages->getInnerContainerPosition().x, 0, 0.01);

    // The third fling starts on the last page, so it has nowhere to go and the view springs back
    // to that page.
    for (const int expected : {1, 2, 2}) {
        drag({150, 100}, {90, 100}, 3);
        EXPECT_EQ(pages->getCurrentPageIndex(), expected) << "taken at the fling, before the page has come";
        advance(1.1f);
        EXPECT_EQ(pages->getCurrentPageIndex(), expected);
        EXPECT_NEAR(pages->getInnerContainerPosition().x, -200 * expected, 0.01);
    }
    scroll({100, 100}, 1);
    advance(1.1f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);

    pages->setDirection(ScrollView::Direction::VERTICAL);
    EXPECT_EQ(pages->getIndicatorPositionAsAnchorPoint(), Vec2(0.1f, 0.5f));
    pages->setDirection(ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(pages->getIndicatorPositionAsAnchorPoint(), Vec2(0.5f, 0.1f));
}

TEST_F(ScrollWidgets, PagesTakeTheViewsSizeAndATurnEndsOnceItsEasedCourseIsWithinATenthOfAPercent) {
    auto* pages = showView<PageView>(3, {50, 50});
    pages->setContentSize({320, 200});
    step();
    EXPECT_EQ(pages->getInnerContainer()->getContentSize(), Size(960, 200));
    for (const Widget* page : pages->getItems())
        EXPECT_EQ(page->getContentSize(), Size(320, 200));

    drag({150, 100}, {90, 100}, 3);
    // Emptied after the release, so that the end of the scroll found below is that of this turn.
    // The limit of two seconds keeps the loop from running forever if the event never comes.
    events_.clear();
    float seconds = 0;
    for (; seconds < 2 && !events_.contains(AUTOSCROLL_ENDED); seconds += kFrame)
        step();
    // The course eases out as the fifth power, so a thousandth of it is left a quarter of a second before the end.
    EXPECT_GT(seconds, 0.7f);
    EXPECT_LT(seconds, 0.8f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -320) << "and the page stands exactly in place";
}

// The finger goes slowly past half of the first page, then flings 66 one way or the other, with the second page still
// the one at the centre. The fling is measured from that page.
TEST_F(ScrollWidgets, AFlingBackTowardsTheCentrePageSettlesThereAndOneAwayTurnsFromIt) {
    struct Case {
        float slowTo;
        float flingStep;
        int page;
        const char* what;
    };
    // In the first case the slow part takes the container to -180 and the fling brings it back to
    // -114; in the second it goes from -110 to -176. The view's centre is then 214 and 276 into
    // the content, both on the second page, which starts at 200.
    const Case cases[] = {
        {10, 11, 0, "back to the right, away from the second page: turns to the first"},
        {80, -11, 1, "on to the left, with the second page still ahead: settles on it"},
    };
    for (const Case& c : cases) {
        auto* pages = showView<PageView>(3);
        touchDown({190, 100});
        for (float x = 170; x > c.slowTo; x -= 20) {
            touchMove({x, 100});
            // A tenth of a second between moves keeps this part too slow to count as a fling, so
            // the six quick moves alone set the direction.
            advance(0.1f);
        }
        touchMove({c.slowTo, 100});
        advance(0.1f);
        Vec2 at(c.slowTo, 100);
        for (int move = 0; move < 6; ++move) {
            at.x += c.flingStep;
            touchMove(at);
            step();
            // The case means something only while the second page is at the centre, so the test
            // stops if that ever fails.
            ASSERT_EQ(pages->getCurrentPageIndex(), 1) << c.what;
        }
        touchUp(at);
        advance(1.1f);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page) << c.what;
        EXPECT_NEAR(pages->getInnerContainerPosition().x, -200 * c.page, 0.01) << c.what;
        pages->removeFromParent();
    }
}

/// Sends a custom event, as a page view's owner would have it do.
class TellingPages : public PageView {
public:
    static TellingPages* create() { return make<TellingPages>(); }
    void tell(int event) { sendCustomEvent(event); }

protected:
    // Cloning builds the copy through this call. Without it the copy would be a plain page view,
    // and the cast in the test below would give null.
    Widget* createCloneInstance() override { return create(); }
};

TEST_F(ScrollWidgets, ACopyOfAPageViewSendsItsCustomEventsWhereTheModelDoes) {
    int heard = 0;
    auto* pages = TellingPages::create();
    pages->setCustomEventCallback([&heard](Ref*, int event) { heard = event; });
    auto* copy = dynamic_cast<TellingPages*>(pages->clone());
    ASSERT_NE(copy, nullptr);
    // The event is sent by the copy while the callback was set on the model alone, so the 7
    // arrives only if cloning took the callback along.
    copy->tell(7);
    EXPECT_EQ(heard, 7);
}

} // namespace
} // namespace rill::ui
