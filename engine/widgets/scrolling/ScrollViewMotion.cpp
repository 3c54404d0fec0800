/*
 * Turns touches, wheel turns and timed scrolls into moves of the inner container. Touches come
 * either to the view directly or from a child through `interceptTouchEvent`, and both ways meet in
 * the press, move and release handlers; `isInterceptTouch_` keeps one touch from being handled
 * twice. Moves pass through `scrollChildren`, which limits them and reports events, while their
 * recent history is kept for a fling. A release starts a bounce back or a fling as an automatic
 * scroll, which `update` advances until it ends or a press or the wheel stops it.
 */
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/Utils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/events/Touch.h"
#include "engine/platform/Device.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/scrolling/ScrollView.h"
#include "engine/widgets/scrolling/ScrollViewBar.h"

#include <cmath>

namespace rill::ui {

namespace {

constexpr std::size_t kMovesRemembered = 5;
constexpr float kFlingReachSeconds = 0.7f;
constexpr float kBounceBackSeconds = 1;
// While braking, time runs 1 / 0.05 = 20 times as fast and the distance beyond the braking point
// shrinks to a twentieth.
constexpr float kBrakingFactor = 0.05f;
constexpr float kPointsPerNotch = 60;

// Rounding can leave a tiny correction at an edge, which must not count as being past it.
bool isNegligible(Vec2 amount) {
    return std::abs(amount.x) <= 1e-4f && std::abs(amount.y) <= 1e-4f;
}

// Points are scaled to pixels before the division by dots per inch. At scale 1 and 160 dpi, the
// view's limit of 7 / 160 inch is a drag of 7 points.
float convertDistanceFromPointToInch(Vec2 distance) {
    const GLView* view = Director::getInstance()->getGLView();
    const auto dpi = static_cast<float>(Device::getDPI());
    return Vec2(distance.x * view->getScaleX() / dpi, distance.y * view->getScaleY() / dpi).length();
}

} // namespace

// Touches.

// A touch that a child has passed on is handled there alone, and not again when it reaches the view itself.
bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = Layout::onTouchBegan(touch, event);
    if (!isInterceptTouch_ && taken)
        handlePressLogic(touch);
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    if (!isInterceptTouch_)
        handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    if (!isInterceptTouch_)
        handleReleaseLogic(touch);
    // Cleared last, since the check above still needs it; the next touch then starts afresh.
    isInterceptTouch_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    if (!isInterceptTouch_)
        handleReleaseLogic(touch);
    isInterceptTouch_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The handlers below call listeners, which may release the view.
    const RefPtr alive = this;
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    if (direction_ == Direction::NONE)
        return;
    const Vec2 point = touch->getLocation();
    if (type == TouchEventType::BEGAN) {
        isInterceptTouch_ = true;
        touchBeganPosition_ = point;
        handlePressLogic(touch);
    } else if (type == TouchEventType::MOVED) {
        touchMovePosition_ = point;
        // The distance is taken from where the touch began on the child, and only along the
        // scrolling direction. In a vertical view a move of (50, 3) counts as 3, so a sideways
        // swipe stays with the child.
        const Vec2 moved = point - sender->getTouchBeganPosition();
        if (convertDistanceFromPointToInch(flatten({std::abs(moved.x), std::abs(moved.y)})) >
            childFocusCancelOffsetInInch_) {
            sender->setHighlighted(false);
            handleMoveLogic(touch);
        }
    } else {
        touchEndPosition_ = point;
        handleReleaseLogic(touch);
        // A child that swallows touches keeps the end of this one from the view, so the flag is
        // cleared here. Otherwise it stays set until the view's own `onTouchEnded` or
        // `onTouchCancelled` has seen it and skipped a second release.
        if (sender->isSwallowTouches())
            isInterceptTouch_ = false;
    }
}

void ScrollView::handlePressLogic(Touch* /*touch*/) {
    bePressed_ = true;
    // A press catches content in flight. The flag is cleared directly, so no `AUTOSCROLL_ENDED` is
    // sent.
    autoScrolling_ = false;
    // The first move is timed from the press, and nothing from an earlier drag may count towards
    // this one's speed.
    touchMovePreviousTimestamp_ = utils::getTimeInMilliseconds();
    touchMoveDisplacements_.clear();
    touchMoveTimeDeltas_.clear();
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->onTouchBegan();
    }
}

void ScrollView::handleMoveLogic(Touch* touch) {
    Vec3 current;
    Vec3 previous;
    // A move with either point outside the view is dropped whole. The timestamp stays too, so the
    // next recorded move carries the time that passed.
    if (!calculateCurrPrevTouchPoints(touch, &current, &previous))
        return;
    const Vec2 delta(current.x - previous.x, current.y - previous.y);
    scrollChildren(delta);
    gatherTouchMove(delta);
}

void ScrollView::handleReleaseLogic(Touch* touch) {
    Vec3 current;
    Vec3 previous;
    // This also records the time since the last move: a finger held still for half a second before
    // lifting reaches the threshold and gives no fling.
    if (calculateCurrPrevTouchPoints(touch, &current, &previous))
        gatherTouchMove({current.x - previous.x, current.y - previous.y});
    bePressed_ = false;
    // Content past an edge springs back instead of being flung further.
    if (!startBounceBackIfNeeded() && inertiaScrollEnabled_) {
        if (const Vec2 velocity = calculateTouchMoveVelocity(); velocity != Vec2::ZERO)
            startAttenuatingAutoScroll(velocity * kFlingReachSeconds, velocity);
    }
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->onTouchEnded();
    }
}

bool ScrollView::calculateCurrPrevTouchPoints(Touch* touch, Vec3* current, Vec3* previous) const {
    const Camera* camera = touchCamera_;
    return camera && hitTest(touch->getLocation(), camera, current) &&
           hitTest(touch->getPreviousLocation(), camera, previous);
}

void ScrollView::gatherTouchMove(Vec2 delta) {
    // Dropping down to four leaves room for the new move. Both lists shrink and grow together, so
    // their entries stay paired.
    while (touchMoveDisplacements_.size() > kMovesRemembered - 1) {
        touchMoveDisplacements_.pop_front();
        touchMoveTimeDeltas_.pop_front();
    }
    touchMoveDisplacements_.push_back(delta);
    const std::int64_t now = utils::getTimeInMilliseconds();
    touchMoveTimeDeltas_.push_back(static_cast<float>(now - touchMovePreviousTimestamp_) / 1000);
    touchMovePreviousTimestamp_ = now;
}

Vec2 ScrollView::calculateTouchMoveVelocity() const {
    float totalTime = 0;
    for (const float seconds : touchMoveTimeDeltas_)
        totalTime += seconds;
    // Moves within the same millisecond add up to no time, which must not become a divisor. Five
    // moves of 20 points, 16 ms apart, give 100 / 0.08 = 1250 points a second.
    if (totalTime == 0 || totalTime >= touchTotalTimeThreshold_)
        return Vec2::ZERO;
    Vec2 totalMovement;
    for (const Vec2& delta : touchMoveDisplacements_)
        totalMovement += delta;
    return totalMovement / totalTime;
}

// A move across a view that scrolls only the other way is dropped before anything is told of it, so that a drag a
// little aslant reports no scrolling and no arrival at a side that cannot scroll.
void ScrollView::scrollChildren(Vec2 delta) {
    delta = flatten(delta);
    // With bounce on, content already past an edge follows the finger at half speed. Otherwise the
    // correction stops it at the edge: a move of 30 with 10 left gets -20 added.
    if (bounceEnabled_) {
        const Vec2 out = getHowMuchOutOfBoundary();
        delta = {out.x != 0 ? delta.x / 2 : delta.x, out.y != 0 ? delta.y / 2 : delta.y};
    } else {
        delta += getHowMuchOutOfBoundary(delta);
    }

    // The view's own edges, not those that a magnetic list widens.
    const Rect bounds = ScrollView::getBoundaries();
    // Worked out before the move, because the present edges are compared with `delta` added, but
    // reported after it, so that listeners find the container moved. A zero `delta` reports no
    // arrival, so content held at an edge without bounce does not repeat it.
    const std::pair<MoveDirection, bool> arrivals[] = {
        {MoveDirection::BOTTOM, delta.y > 0 && innerContainer_->getBottomBoundary() + delta.y >= bounds.getMinY()},
        {MoveDirection::TOP, delta.y < 0 && innerContainer_->getTopBoundary() + delta.y <= bounds.getMaxY()},
        {MoveDirection::LEFT, delta.x > 0 && innerContainer_->getLeftBoundary() + delta.x >= bounds.getMinX()},
        {MoveDirection::RIGHT, delta.x < 0 && innerContainer_->getRightBoundary() + delta.x <= bounds.getMaxX()},
    };
    moveInnerContainer(delta, false);
    if (delta != Vec2::ZERO)
        dispatchEvent(EventType::SCROLLING);
    for (const auto& [edge, reached] : arrivals) {
        if (reached)
            processScrollEvent(edge, false);
    }
}

// The wheel: on the desktop it stands in for the finger that flicks the view on a phone.

void ScrollView::listenToWheel() {
    const auto onWheel = [this](EventMouse* event) {
        if (!isTouchEnabled() || !accepts(event->getLocation(), Camera::getVisitingCamera()))
            return;
        // Stopped before scrolling, so that another view under the pointer does not turn with this
        // one.
        event->stopPropagation();
        const Vec2 turn = event->getScroll();
        // A sideways view also follows the ordinary wheel: a turn of (0, -1) becomes (-1, 0) and
        // moves the container 60 points left. The temporary reference holds the view while
        // listeners run.
        RefPtr(this)->scrollByWheel(direction_ == Direction::HORIZONTAL ? Vec2(turn.y - turn.x, 0) : -turn);
    };
    eventDispatcher_->addEventListenerForNode(EventListenerMouse::create(onWheel), this);
}

void ScrollView::scrollByWheel(Vec2 notches) {
    // A running scroll sets positions counted from its own start, so it would undo the wheel's
    // move on the next frame.
    stopAutoScroll();
    const Vec2 delta = notches * kPointsPerNotch;
    // The wheel has no release to start a bounce back, so it stops at the edge even with bounce
    // on: one notch with 20 points left moves 60 - 40 = 20.
    scrollChildren(delta + getHowMuchOutOfBoundary(delta));
}

// Automatic scrolling.

// The node's own update still runs, so that components on the view keep working; and the view is held, since the end
// of a scroll calls out before the container's last move.
void ScrollView::update(float delta) {
    const RefPtr alive = this;
    Layout::update(delta);
    if (autoScrolling_)
        processAutoScrolling(delta);
}

void ScrollView::startAutoScroll(Vec2 delta, float seconds, bool attenuated) {
    autoScrolling_ = true;
    autoScrollTargetDelta_ = flatten(delta);
    autoScrollAttenuate_ = attenuated;
    autoScrollStartPosition_ = getInnerContainerPosition();
    autoScrollTotalTime_ = seconds;
    autoScrollAccumulatedTime_ = 0;
    autoScrollBraking_ = false;
    // A brake that is on from the start slows the scroll from where it starts, not from the origin.
    autoScrollBrakingStartPosition_ = autoScrollStartPosition_;
    if (const Vec2 out = getHowMuchOutOfBoundary(); !isNegligible(out)) {
        const Vec2 outAfterwards = getHowMuchOutOfBoundary(autoScrollTargetDelta_);
        autoScrollCurrentlyOutOfBoundary_ = true;
        // The brake is on at once only if the target is still past the same edge. A bounce back
        // from 10 out ends at 0, and 10 * 0 is not positive, so it runs unbraked.
        autoScrollBraking_ = out.x * outAfterwards.x > 0 || out.y * outAfterwards.y > 0;
    }
}

void ScrollView::startAutoScrollToDestination(Vec2 destination, float seconds, bool attenuated) {
    startAutoScroll(destination - getInnerContainerPosition(), seconds, attenuated);
}

void ScrollView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    // The fourth root keeps long flings short: 80 points a second last 2 seconds, and 1280 last
    // only 4.
    startAutoScroll(delta, std::sqrt(std::sqrt(initialVelocity.length() / 5)), true);
}

bool ScrollView::startBounceBackIfNeeded() {
    const Vec2 out = getHowMuchOutOfBoundary();
    if (!bounceEnabled_ || isNegligible(out))
        return false;
    startAutoScroll(out, kBounceBackSeconds, true);
    return true;
}

/// The brake goes on at the moment that a scroll passes an edge, and stays on.
bool ScrollView::isNecessaryAutoScrollBrake() {
    if (autoScrollBraking_)
        return true;
    const bool out = !isNegligible(getHowMuchOutOfBoundary());
    // Only the step from inside to outside sets the brake, so a scroll that started outside and is
    // coming back is left alone. The position kept is the one from which further travel is shrunk.
    if (!std::exchange(autoScrollCurrentlyOutOfBoundary_, out) && out) {
        autoScrollBraking_ = true;
        autoScrollBrakingStartPosition_ = getInnerContainerPosition();
    }
    return autoScrollBraking_;
}

void ScrollView::processAutoScrolling(float delta) {
    const float factor = isNecessaryAutoScrollBrake() ? kBrakingFactor : 1;
    autoScrollAccumulatedTime_ += delta / factor;
    // A scroll of no duration goes straight to 1 without dividing by zero.
    float progress =
        autoScrollAccumulatedTime_ < autoScrollTotalTime_ ? autoScrollAccumulatedTime_ / autoScrollTotalTime_ : 1;
    // Eases out: halfway through the time, (-0.5)^5 + 1 gives about 0.97 of the way.
    if (autoScrollAttenuate_)
        progress = std::pow(progress - 1, 5.0f) + 1;

    // A scroll that is as good as done ends exactly at its target, not the last fraction short of it.
    bool reachedEnd = 1 - progress <= getAutoScrollStopEpsilon();
    Vec2 position = autoScrollStartPosition_ + autoScrollTargetDelta_ * (reachedEnd ? 1 : progress);
    if (bounceEnabled_) {
        // With braking begun at 10 and an unbraked position of 110, the container goes to 10 + 100
        // * 0.05 = 15. Without the brake the factor is 1 and the position is unchanged.
        position = autoScrollBrakingStartPosition_ + (position - autoScrollBrakingStartPosition_) * factor;
    } else if (const Vec2 out = getHowMuchOutOfBoundary(position - getInnerContainerPosition()); !isNegligible(out)) {
        // Without bounce, the scroll is put back on the edge and ends there, however much time is
        // left.
        position += out;
        reachedEnd = true;
    }

    if (reachedEnd) {
        // Cleared before the event, so that a scroll started by the listener is not switched off
        // again.
        autoScrolling_ = false;
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
    }
    moveInnerContainer(position - getInnerContainerPosition(), reachedEnd);
}

} // namespace rill::ui
