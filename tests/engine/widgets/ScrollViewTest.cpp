/*
 * Drives a scroll view with simulated fingers and wheel turns, and checks the offset and scale
 * that its container ends up with. The fixture starts each test from the same scrolled position
 * and is itself the view's delegate, so it can count the notifications. Most motion is spread over
 * frames: a touch or an animated offset sets a target, and steps then bring the container towards
 * it, which is why many checks let the view settle first.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/EngineTest.h"

namespace rill::extension {
namespace {

/// A window of 300 x 300 at (100, 100), onto content of 1000 x 1000 that is scrolled to the middle.
class ScrollViewTest : public test::EngineTest, public ScrollViewDelegate {
protected:
    // The middle of the range: (300 - 1000) / 2.
    static constexpr Vec2 kStart{-350, -350};
    // The middle of the window on the screen: 100 + 300 / 2.
    static constexpr Vec2 kMiddle{250, 250};

    ScrollViewTest() : EngineTest({500, 500}) {
        view->setPosition(100, 100);
        view->setContentSize({1000, 1000});
        view->setContentOffset(kStart);
        // Set after the jump to the start offset, so that jump is not counted.
        view->setDelegate(this);
        step();
    }

    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }

    /// Puts a finger down and moves it far enough to count as a drag, which scrolls nothing yet.
    void grab() {
        touchDown(kMiddle - Vec2(30, 30));
        touchMove(kMiddle);
    }

    /// The easing stops within two points of its target.
    void expectToSettleAt(Vec2 offset) {
        // At a fifteenth of the distance a frame, a rest under 1.5 points gives a step below 0.1
        // and is left uncovered, which the tolerance of 2 allows for.
        step(200);
        EXPECT_NEAR(view->getContentOffset().x, offset.x, 2);
        EXPECT_NEAR(view->getContentOffset().y, offset.y, 2);
    }

    ScrollView* view = show(ScrollView::create({300, 300}));
    int scrolls = 0;
    int zooms = 0;
};

TEST_F(ScrollViewTest, FollowsADragAndIsThrownOnByItsLastStep) {
    touchDown(kMiddle);
    // A move of one point each way is too small to count as a drag.
    touchMove(kMiddle + Vec2(1, 1));
    EXPECT_FALSE(view->isTouchMoved());
    touchUp(kMiddle);

    grab();
    touchMove(kMiddle + Vec2(100, 70));
    step();
    // With a finger down a frame closes a seventh of the distance: 70 / 7 = 10.
    EXPECT_NEAR(view->getContentOffset().y, kStart.y + 10, 0.1);
    expectToSettleAt(kStart + Vec2(65, 70));

    touchMove(kMiddle + Vec2(100, 74));
    touchUp(kMiddle + Vec2(100, 74));
    // The last move of 4 brings the target to 74, and the throw adds twenty times that move: 74 +
    // 80 = 154. It had no sideways part, so x stays.
    expectToSettleAt(kStart + Vec2(65, 154));

    scrolls = 0;
    step();
    EXPECT_EQ(scrolls, 0);
}

TEST_F(ScrollViewTest, StaysOnItsAxisAndInItsRange) {
    view->setDirection(ScrollView::Direction::VERTICAL);
    drag(kMiddle, kMiddle + Vec2(-140, -200), 4);
    // The sideways part of the drag is dropped. The throw would carry y past the end, so it comes
    // to rest at 300 - 1000 = -700.
    expectToSettleAt({kStart.x, -700});

    view->setContentOffset({kStart.x, 90});
    EXPECT_EQ(view->getContentOffset().y, 90);
    expectToSettleAt({kStart.x, 0});

    view->setBounceable(false);
    view->setContentSize({1000, 100});
    view->setContentOffset({50, 0});
    // Without bouncing the offset is limited at once. Content lower than the window is held at its
    // top, 300 - 100 = 200, and x cannot exceed 0.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 200));
}

TEST_F(ScrollViewTest, EachFrameClosesAPartOfTheDistanceAndADragPastTheEndIsDamped) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(-700, -700));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));

    // With no finger down the container covers a fifteenth of the distance a frame, and nothing of a step below 0.1.
    view->setContentOffset(kStart + Vec2(0, 30), true);
    // An animated offset only sets the target; nothing moves before the next step.
    EXPECT_EQ(view->getContentOffset(), kStart);
    step();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, kStart.y + 2);
    // Half a point away, the step would be 0.5 / 15, about 0.03, so the container stays where it
    // is.
    view->setContentOffset(view->getContentOffset() + Vec2(0.5f, 0), true);
    const float x = view->getContentOffset().x;
    step();
    EXPECT_EQ(view->getContentOffset().x, x);

    // Past its end the container takes 35 percent of a step.
    view->setDecelerationEnabled(true);
    view->setContentOffset({kStart.x, 90});
    grab();
    touchMove(kMiddle + Vec2(0, 20));
    // The offset starts 90 past the end, so a move of 20 counts for 7.
    EXPECT_NEAR(view->getContentOffset().y, 97, 0.05);
    touchUp(kMiddle + Vec2(0, 20));

    view->setContainer(nullptr);
    EXPECT_EQ(view->getContentSize(), Size(1000, 1000));
}

TEST_F(ScrollViewTest, InDecelerationModeItSticksToTheFingerCoastsAndComesBack) {
    view->setDecelerationEnabled(true);
    grab();
    touchMove(kMiddle + Vec2(0, 40));
    // No step is needed here: in this mode the container moves together with the finger.
    EXPECT_NEAR(view->getContentOffset().y, kStart.y + 40, 0.1);
    touchUp(kMiddle + Vec2(0, 40));
    step(14);
    // The coasting overshoots the end at 0 before the view is drawn back.
    EXPECT_GT(view->getContentOffset().y, 0);
    expectToSettleAt({kStart.x, 0});
}

TEST_F(ScrollViewTest, ATouchWhoseEndWasMissedDoesNotBlockLaterOnes) {
    grab();
    view->setVisible(false);
    touchUp(kMiddle);
    view->setVisible(true);
    EXPECT_FALSE(view->isTouchMoved());

    grab();
    // With the dispatcher off the view does not hear the finger lift. The next grab must then
    // count as a first finger, not as a second one beside the lost touch.
    director()->getEventDispatcher()->setEnabled(false);
    touchUp(kMiddle);
    director()->getEventDispatcher()->setEnabled(true);

    grab();
    touchMove(kMiddle + Vec2(0, 70));
    expectToSettleAt(kStart + Vec2(0, 70));
}

TEST_F(ScrollViewTest, APinchZoomsAboutTheFingersEvenIfTheyLandOnOneSpot) {
    view->setMaxScale(3);
    const Vec2 center(200, 200);
    const Vec2 pointUnderFingers = view->getContainer()->convertToNodeSpace(center);
    // Both fingers start at distance 0, from which no ratio can be formed. The first move apart,
    // to 40, becomes the base, so the next one, to 80, doubles the scale.
    touchDown(center, 0);
    touchDown(center, 1);
    touchMove(center + Vec2(40, 0), 1);
    EXPECT_EQ(view->getZoomScale(), 1);
    touchMove(center + Vec2(-40, 0), 0);
    EXPECT_NEAR(view->getZoomScale(), 2, 0.05);
    // The distance is now 230, a ratio of 5.75, which the maximum scale cuts to 3.
    touchMove(center + Vec2(190, 0), 1);

    EXPECT_EQ(view->getZoomScale(), 3);
    EXPECT_EQ(zooms, 2);
    EXPECT_LT((view->getContainer()->convertToWorldSpace(pointUnderFingers) - center).length(), 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsOrElseZoomsUnderThePointer) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    // The pointer is outside the window here, so this turn must leave no trace in the final
    // offset.
    scroll({50, 50}, 99);
    scroll(kMiddle, -99);
    view->setDirection(ScrollView::Direction::VERTICAL);
    scroll(kMiddle, 99);
    expectToSettleAt({-700, -700});

    view->setMaxScale(2);
    const Vec2 pointer(150, 300);
    // Taken before the wheel turns, since zooming changes the mapping.
    const Vec2 pointUnderPointer = view->getContainer()->convertToNodeSpace(pointer);
    scroll(pointer, 2);
    EXPECT_GT(view->getZoomScale(), 1);
    EXPECT_LT((view->getContainer()->convertToWorldSpace(pointUnderPointer) - pointer).length(), 1);
}

TEST_F(ScrollViewTest, NestedViewsClipToWhatBothShow) {
    constexpr Color4B kRed{255, 0, 0, 255};
    constexpr Color4B kBlue{0, 0, 255, 255};
    constexpr Color4B kBlack{0, 0, 0, 255};
    view->setContentOffset({});
    const auto addInner = [&](Vec2 position, Color4B color) {
        ScrollView* inner = ScrollView::create({100, 100});
        inner->setPosition(position);
        // The flood reaches far beyond its inner view on every side, so whatever is not clipped
        // would show.
        LayerColor* flood = LayerColor::create(color, 2000, 2000);
        flood->setPosition(-1000, -1000);
        inner->addChild(flood);
        view->addChild(inner);
    };
    // At offset 0 this view spans x 350 to 450 on the screen, and the outer window ends at 400: x
    // 375 is red and x 425 is not.
    addInner({250, 0}, kRed);
    // This one lies wholly above the outer window. With no area in common it must draw nothing,
    // rather than go unclipped.
    addInner({0, 600}, kBlue);
    show(LayerColor::create(kBlue, 20, 20));
    step();

    EXPECT_EQ(pixelAt({375, 150}), kRed);
    EXPECT_EQ(pixelAt({425, 150}), kBlack);
    EXPECT_EQ(pixelAt({250, 250}), kBlack);
    // The small layer is drawn outside the window, so it appears only if the clipping ends with
    // the view.
    EXPECT_EQ(pixelAt({10, 10}), kBlue);
}

TEST_F(ScrollViewTest, WorksOnAfterItsChildrenAreRemoved) {
    view->addChild(Node::create());
    view->removeAllChildren();
    step(2);
    Node* child = Node::create();
    view->addChild(child);
    // Setting the container that is already in place must neither stop nor lose its children.
    view->setContainer(view->getContainer());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
}

} // namespace
} // namespace rill::extension
