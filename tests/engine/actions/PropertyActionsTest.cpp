/*
 * Checks actions that drive one property of a node, and the animation of a sprite's frames. The
 * property tests mostly skip the manager: applyAt starts an action from the node's present state
 * and updates it once, so successive calls in a test build on what the earlier ones left. The
 * animation tests step whole frames with tick() and read from the journal which frames were
 * displayed, in order.
 */
#include "engine/actions/Animate.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/events/EventCustom.h"
#include "engine/events/ScopedListener.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/engine/actions/ActionTest.h"

namespace rill {
namespace {

class PropertyActionsTest : public test::ActionTest {
protected:
    // Starts the action on the fixture's node and leaves it unstopped, so the action can be
    // updated further or started again. A test that wants another kind of node replaces the member
    // first.
    void applyAt(float time, Action* action) {
        action->startWithTarget(node);
        action->update(time);
    }
};

TEST_F(PropertyActionsTest, MovesAddUpWithEachOtherAndWithOutsideChanges) {
    node->setPosition(10, 10);
    run(MoveTo::create(1, Vec2(110, 10)), node);
    run(JumpBy::create(1, {0, 100}, 50, 2), node);
    tick();
    tick(0.25f);
    // After a quarter, the move gives x = 10 + 25. The jump gives y = 10 + 25 for its share of the
    // way, plus its full height of 50, as a quarter of the time is the middle of the first of two
    // jumps.
    EXPECT_EQ(node->getPosition(), Vec2(35, 85));
    node->setPositionX(36);
    tick(1);
    // The step from 35 to 36 made from outside survives to the end, 110 + 1, because the actions
    // add to the present position rather than overwrite it.
    EXPECT_EQ(node->getPosition(), Vec2(111, 110));

    applyAt(1, JumpTo::create(1, {5, 5}, 50, 1));
    // With -1 jumps the node stays where it was, even though the action has a way of 100 to go.
    applyAt(0.5f, JumpBy::create(1, {100, 0}, 50, -1));
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(PropertyActionsTest, AReversedBezierRetracesTheCurve) {
    BezierBy* curve = BezierBy::create(1, {.endPosition{128, 0}, .controlPoint1{0, 64}, .controlPoint2{64, 128}});
    applyAt(0.25f, curve);
    // From 0 the curve gives x = 9 + 2 = 11, from the second control point and the end, and y = 27
    // + 18 = 45, from the two control points.
    EXPECT_EQ(node->getPosition(), Vec2(11, 45));
    // The reverse starts from where the node is, so the node must first be brought to the end of
    // the curve at (128, 0).
    curve->update(1);
    applyAt(0.75f, curve->reverse());
    EXPECT_EQ(node->getPosition(), Vec2(11, 45));
}

TEST_F(PropertyActionsTest, RotateToTakesTheShorterWay) {
    const struct {
        // The expected end is the raw angle, not one brought into 0 to 360: from 350 to 10 is 20
        // forwards, which ends at 370. One turn is taken off 720, leaving 360. From -730 it ends
        // at 0 and not at -720, and exactly 180 is kept as it is.
        float from, to, end;
    } cases[] = {{350, 10, 370}, {170, -170, 190}, {0, 720, 360}, {-730, 0, 0}, {0, 180, 180}};
    for (const auto& [from, to, end] : cases) {
        node->setRotation(from);
        applyAt(1, RotateTo::create(1, to));
        EXPECT_EQ(node->getRotation(), end) << from;
    }

    node->setRotation(10);
    // x is at its goal already while y is 20 away, so the two halves need a way of their own.
    node->setRotationSkewY(30);
    applyAt(1, RotateTo::create(1, 10));
    EXPECT_EQ(node->getRotationSkewY(), 10) << "one half was there already";
}

TEST_F(PropertyActionsTest, RotationsAndScalesDriveEachAxis) {
    applyAt(0.5f, RotateBy::create(1, 20, 60)->reverse());
    EXPECT_EQ(Vec2(node->getRotationSkewX(), node->getRotationSkewY()), Vec2(-10, -30));
    applyAt(1, RotateBy::create(1, Vec3(1, 2, 3))->clone());
    // The third part goes on from the -10 that the half reverse left: -10 + 3 = -7.
    EXPECT_EQ(node->getRotation3D(), Vec3(1, 2, -7));

    applyAt(1, ScaleTo::create(1, 4));
    applyAt(1, ScaleTo::create(1, 2, 3));
    applyAt(1, ScaleBy::create(1, 2, 4)->reverse());
    // The reverse divides: 2 / 2 = 1 and 3 / 4 = 0.75. The z scale was 4 after the first action,
    // so the forms with two numbers have brought it back to 1.
    EXPECT_EQ(Vec3(node->getScaleX(), node->getScaleY(), node->getScaleZ()), Vec3(1, 0.75f, 1));
}

TEST_F(PropertyActionsTest, FadesTruncateAndDoNotWrapWhenTheyOvershoot) {
    applyAt(0.5f, FadeTo::create(1, 128));
    // Halfway from 255 to 128 is 191.5, and the fraction is dropped.
    EXPECT_EQ(node->getOpacity(), 191);
    // Time 1.1 would lead from 191 to about 261, which wraps to 5 in a byte; the fade-out below
    // would pass 0 in the same way.
    applyAt(1.1f, FadeIn::create(1));
    EXPECT_EQ(node->getOpacity(), 255);
    applyAt(1.1f, FadeOut::create(1));
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(PropertyActionsTest, AReversedFadeReturnsToWhereTheFirstBeganEvenAfterThatIsDropped) {
    node->setOpacity(90);
    RefPtr<Action> back;
    {
        const AutoreleasePool pool;
        FadeOut* out = FadeOut::create(1);
        // Taken before the fade-out has started, so the reverse cannot know the opacity of 90 yet
        // and has to learn it when the fade runs.
        back = out->reverse();
        applyAt(1, out);
    }
    // The pool is gone and the test holds just the reverse, so the value to return to must have
    // outlived the pool with it.
    applyAt(1, back);
    EXPECT_EQ(node->getOpacity(), 90);
}

TEST_F(PropertyActionsTest, ActionsToAnEndHaveNoReverseAndACopiedFadeUndoesNothing) {
    const Action* toAnEnd[] = {RotateTo::create(1, 10), MoveTo::create(1, Vec2(1, 1)), JumpTo::create(1, {}, 5, 1),
                               ScaleTo::create(1, 2),   ScaleTo::create(1, 2, 3),      FadeTo::create(1, 9)};
    for (int row = 0; const Action* action : toAnEnd)
        EXPECT_EQ(action->reverse(), nullptr) << row++;

    node->setOpacity(90);
    FadeOut* out = FadeOut::create(1);
    Action* back = out->reverse();
    applyAt(1, out);
    // The copy has no tie to the fade-out, so it fades to full opacity instead of back to 90.
    applyAt(1, back->clone());
    EXPECT_EQ(node->getOpacity(), 255);
    node->setOpacity(40);
    applyAt(1, out);
    applyAt(1, back);
    EXPECT_EQ(node->getOpacity(), 40) << "where the fade-out began this time";
}

TEST_F(PropertyActionsTest, ProgressRunsBothWays) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create());
    node = timer;
    // Reversed, it runs from 100 to 20, and a quarter of the way is 100 - 20 = 80.
    applyAt(0.25f, ProgressFromTo::create(1, 20, 100)->reverse());
    EXPECT_EQ(timer->getPercentage(), 80);
}

class AnimateTest : public test::ActionTest {
protected:
    /// A frame that is told apart by its width, and sends its name when it is shown.
    AnimationFrame* frame(const char* name, float width, float units) {
        return AnimationFrame::create(SpriteFrame::createWithTexture(sprite->getTexture(), {0, 0, width, 1}), units,
                                      {{"name", name}});
    }

    RefPtr<Sprite> sprite = Sprite::create();
    // Puts the name of each displayed frame in the journal, so tick() returns the frames shown, as
    // in "bc". It reads "name" without a check, so frames that send this event need that entry.
    ScopedListener listener{AnimationFrame::kDisplayedEvent, [this](EventCustom* event) {
                                const auto* info =
                                    static_cast<AnimationFrame::DisplayedEventInfo*>(event->getUserData());
                                journal += info->userInfo->at("name").asString();
                            }};
};

TEST_F(AnimateTest, ShowsEveryFrameOfEveryLoopAndRestoresTheSprite) {
    sprite->setTextureRect({0, 0, 9, 1});
    // One loop has 1 + 2 + 1 = 4 units of 0.5 seconds, with b starting at 0.5 and c at 1.5. Two
    // loops take 4 seconds.
    Animation* animation = Animation::create({frame("a", 1, 1), frame("b", 2, 2), frame("c", 3, 1)}, 0.5f, 2);
    animation->setRestoreOriginalFrame(true);
    run(Animate::create(animation)->clone(), sprite);

    EXPECT_EQ(tick(), "a");
    EXPECT_EQ(tick(1.25f), "b");
    EXPECT_EQ(sprite->getContentSize().width, 2);
    EXPECT_EQ(tick(0.25f), "c");
    EXPECT_EQ(tick(0.5f), "a");
    // This frame goes from 2 to 4 seconds and passes b and c of the second loop. Both are
    // reported, and then the width of 9 from before the animation returns.
    EXPECT_EQ(tick(2), "bc");
    EXPECT_EQ(sprite->getContentSize().width, 9);
}

TEST_F(AnimateTest, PlaysBackwardsAndShowsNothingWithoutADelay) {
    Animation* animation = Animation::create({frame("a", 1, 1), frame("b", 2, 3)}, 0, 1);
    run(Animate::create(animation), sprite);
    animation->setDelayPerUnit(1);
    run(Animate::create(animation)->reverse(), sprite);
    // Just the reversed one is seen; the animation without a delay would have added an "a".
    // Backwards, b lasts its 3 units and a follows at 3 seconds.
    EXPECT_EQ(tick(), "b");
    EXPECT_EQ(tick(2.5f), "");
    EXPECT_EQ(tick(0.5f), "a");
}

TEST_F(AnimateTest, AnEmptyAnimationTakesItsFramesAndDelayLaterAndItsCopiesKeepLoopsAndRestoring) {
    Animation* animation = Animation::create();
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_EQ(animation->getDelayPerUnit(), 0);
    animation->addSpriteFrameWithTexture(sprite->getTexture(), {0, 0, 1, 1});
    animation->addSpriteFrameWithTexture(sprite->getTexture(), {0, 0, 2, 1});
    animation->setDelayPerUnit(0.75f);
    EXPECT_EQ(animation->getTotalDelayUnits(), 2);
    EXPECT_EQ(animation->getDuration(), 1.5f);
    EXPECT_EQ(Animate::create(animation)->getDuration(), 1.5f);

    Animation* looped = Animation::create(animation->getFrames(), 0.75f, 3);
    looped->setRestoreOriginalFrame(true);
    for (const Animate* animate : {Animate::create(looped)->clone(), Animate::create(looped)->reverse()}) {
        EXPECT_EQ(animate->getDuration(), 4.5f);
        EXPECT_EQ(animate->getAnimation()->getLoops(), 3u);
        EXPECT_TRUE(animate->getAnimation()->getRestoreOriginalFrame());
    }
    // A clone shares the frame objects, while the reverse below holds copies of them in the
    // opposite order.
    EXPECT_EQ(looped->clone()->getFrames().at(1), animation->getFrames().at(1));
    const Animate* backwards = Animate::create(looped)->reverse();
    EXPECT_EQ(backwards->getAnimation()->getFrames().at(0)->getSpriteFrame()->getRect().size.width, 2);
    EXPECT_NE(backwards->getAnimation()->getFrames().at(0), animation->getFrames().at(1));

    // Frame 2 comes once a third of the time has gone; with the second loop, frame 1 again.
    sprite->setTextureRect({0, 0, 9, 1});
    run(Animate::create(looped), sprite);
    const auto width = [this] { return sprite->getContentSize().width; };
    tick();
    EXPECT_EQ(width(), 1);
    // Frame 2 is due at 0.75 seconds and the second loop at 1.5, so the steps look at 0.7, 0.8 and
    // 1.6. The last step goes past the end at 4.5.
    tick(0.7f);
    EXPECT_EQ(width(), 1);
    tick(0.1f);
    EXPECT_EQ(width(), 2);
    tick(0.8f);
    EXPECT_EQ(width(), 1);
    tick(9);
    EXPECT_EQ(width(), 9);
}

TEST_F(AnimateTest, EachAnimateTellsOfItsFramesWithOneEventThatNamesTheSprite) {
    std::vector<const EventCustom*> events;
    const ScopedListener watcher{AnimationFrame::kDisplayedEvent, [&](EventCustom* event) {
                                     events.push_back(event);
                                     const auto* info =
                                         static_cast<AnimationFrame::DisplayedEventInfo*>(event->getUserData());
                                     EXPECT_EQ(info->target, sprite.get());
                                 }};
    run(Animate::create(Animation::create({frame("a", 1, 1), frame("b", 2, 1)}, 0.5f, 1)), sprite);
    EXPECT_EQ(tick(), "a");
    EXPECT_EQ(tick(0.5f), "b");
    ASSERT_EQ(events.size(), 2u);
    // The same event object serves both frames. The stored pointers are compared and not read,
    // since its contents are meant for the time of the callback.
    EXPECT_EQ(events[0], events[1]);
}

} // namespace
} // namespace rill
