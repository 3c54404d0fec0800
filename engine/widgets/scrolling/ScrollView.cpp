/*
 * Moves an inner container, kept at least as large as the view, behind the view's clipped frame.
 * The jumps stop a running scroll and go through moveInnerContainer, which tells listeners and
 * scroll bars and may start the bounce back; the timed scrolls hand the same destinations to
 * startAutoScrollToDestination. Destinations are container positions with y growing upwards, so
 * the content's bottom is shown at 0 and its top at 0 or below. The distance past the edges is
 * cached, and a change of position marks it stale.
 */
#include "engine/widgets/scrolling/ScrollView.h"

#include "engine/core/ObjectFactory.h"
#include "engine/widgets/scrolling/ScrollViewBar.h"

namespace rill::ui {
namespace {

constexpr int kContainerZOrder = 1;
constexpr int kContainerTag = 1;
// Above the container's order, so that the content does not cover the bars.
constexpr int kBarZOrder = 2;

const ObjectFactory::TypeEntry kScrollViewType("ScrollView", ScrollView::createInstance);

} // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
}

bool ScrollView::init() {
    if (!Layout::init())
        return false;
    setClippingEnabled(true);
    // The container is made in initRenderer, which Layout::init has to have run by this point.
    innerContainer_->setTouchEnabled(false);
    if (scrollBarEnabled_)
        initScrollBar();
    listenToWheel();
    return true;
}

void ScrollView::initRenderer() {
    Layout::initRenderer();
    innerContainer_ = Layout::create();
    // White and opaque with cascading on, so that the view's own tint and opacity reach the
    // content unaltered.
    innerContainer_->setColor(Color3B::WHITE);
    innerContainer_->setOpacity(255);
    innerContainer_->setCascadeColorEnabled(true);
    innerContainer_->setCascadeOpacityEnabled(true);
    addProtectedChild(innerContainer_, kContainerZOrder, kContainerTag);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

Widget* ScrollView::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    // In a linear layout the candidates for the focus are inside the container, so the search
    // starts there; otherwise Widget's version is used, past that of Layout.
    if (getLayoutType() == Type::VERTICAL || getLayoutType() == Type::HORIZONTAL)
        return innerContainer_->findNextFocusedWidget(direction, current);
    return Widget::findNextFocusedWidget(direction, current);
}

void ScrollView::copySpecialProperties(Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view)
        return;
    Layout::copySpecialProperties(model);
    // Replaces the bars where they are enabled, so it has to come before the bars' own settings
    // are copied below.
    setDirection(view->direction_);
    // The size first, since setting it takes the container back to the top left, and the copy is to show what the
    // model shows.
    setInnerContainerSize(view->innerContainer_->getContentSize());
    setInnerContainerPosition(view->getInnerContainerPosition());
    topBoundary_ = view->topBoundary_;
    bottomBoundary_ = view->bottomBoundary_;
    leftBoundary_ = view->leftBoundary_;
    rightBoundary_ = view->rightBoundary_;
    // The state of a touch and of a running scroll is copied as well, so a copy made in mid scroll
    // takes over its start, target and elapsed time.
    bePressed_ = view->bePressed_;
    childFocusCancelOffsetInInch_ = view->childFocusCancelOffsetInInch_;
    touchMoveDisplacements_ = view->touchMoveDisplacements_;
    touchMoveTimeDeltas_ = view->touchMoveTimeDeltas_;
    touchMovePreviousTimestamp_ = view->touchMovePreviousTimestamp_;
    autoScrolling_ = view->autoScrolling_;
    autoScrollAttenuate_ = view->autoScrollAttenuate_;
    autoScrollStartPosition_ = view->autoScrollStartPosition_;
    autoScrollTargetDelta_ = view->autoScrollTargetDelta_;
    autoScrollTotalTime_ = view->autoScrollTotalTime_;
    autoScrollAccumulatedTime_ = view->autoScrollAccumulatedTime_;
    autoScrollCurrentlyOutOfBoundary_ = view->autoScrollCurrentlyOutOfBoundary_;
    autoScrollBraking_ = view->autoScrollBraking_;
    autoScrollBrakingStartPosition_ = view->autoScrollBrakingStartPosition_;
    inertiaScrollEnabled_ = view->inertiaScrollEnabled_;
    bounceEnabled_ = view->bounceEnabled_;
    // Taken over only now, so that sizing and moving the container above does not call the model's
    // listener.
    eventCallback_ = view->eventCallback_;
    setCustomEventCallback(view->getCustomEventCallback());
    setScrollBarEnabled(view->scrollBarEnabled_);
    if (!scrollBarEnabled_)
        return;
    if (verticalScrollBar_ && view->verticalScrollBar_)
        verticalScrollBar_->setPositionFromCorner(view->verticalScrollBar_->getPositionFromCorner());
    if (horizontalScrollBar_ && view->horizontalScrollBar_)
        horizontalScrollBar_->setPositionFromCorner(view->horizontalScrollBar_->getPositionFromCorner());
    setScrollBarWidth(view->getScrollBarWidth());
    // One bar of the model gives the colour and the hiding behaviour for both bars of the copy.
    const ScrollViewBar* modelBar = view->firstScrollBar();
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->setColor(modelBar ? modelBar->getColor() : Color3B::WHITE);
    }
    if (modelBar) {
        setScrollBarAutoHideEnabled(modelBar->isAutoHideEnabled());
        for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
            if (bar)
                bar->setAutoHideTime(modelBar->getAutoHideTime());
        }
    }
}

void ScrollView::dispatchEvent(EventType type) {
    const RefPtr alive = this;
    // Called through a copy, because the listener may set another callback, which would destroy
    // the function while it runs.
    if (const EventCallback callback = eventCallback_)
        callback(this, type);
    sendCustomEvent(static_cast<int>(type));
}

void ScrollView::processScrollEvent(MoveDirection edge, bool bounce) {
    // Counts on both groups of events standing in the order of MoveDirection, with TOP at 0: the
    // edge one after TOP gives the event one after BOUNCE_TOP or SCROLL_TO_TOP.
    const EventType ofTop = bounce ? EventType::BOUNCE_TOP : EventType::SCROLL_TO_TOP;
    dispatchEvent(static_cast<EventType>(static_cast<int>(ofTop) + static_cast<int>(edge)));
}

// Geometry.

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    if (scrollBarEnabled_) {
        // initScrollBar keeps a bar that exists, so one for the former axis has to go first. The
        // new bars do not take over the width or colour of the old ones.
        removeScrollBar();
        initScrollBar();
    }
}

// In a VERTICAL view (5, -30) becomes (0, -30); with BOTH the vector stays as it is.
Vec2 ScrollView::flatten(Vec2 vector) const {
    return {direction_ == Direction::VERTICAL ? 0 : vector.x, direction_ == Direction::HORIZONTAL ? 0 : vector.y};
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    const Size view = getContentSize();
    topBoundary_ = view.height;
    rightBoundary_ = view.width;
    const Size inner = innerContainer_->getContentSize();
    innerContainer_->setContentSize({std::max(inner.width, view.width), std::max(inner.height, view.height)});
    // A change of size takes the content back to its top left: for a view 100 high and a container
    // 250 high, y is -150.
    setInnerContainerPosition({0, view.height - innerContainer_->getContentSize().height});
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->onScrolled(getHowMuchOutOfBoundary());
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    innerContainer_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    const Size inner = innerContainer_->getContentSize();
    const Vec2 anchor = innerContainer_->getAnchorPoint();
    Vec2 position = getInnerContainerPosition();
    // A container whose left or top edge is off the view's is moved until the two meet, whatever
    // its anchor. With the anchor at the bottom left, a view 100 high and content 300 high give y
    // = 100 - 300 = -200.
    if (innerContainer_->getLeftBoundary() != 0)
        position.x = anchor.x * inner.width;
    if (innerContainer_->getTopBoundary() != view.height)
        position.y = view.height - inner.height * (1 - anchor.y);
    setInnerContainerPosition(position);
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->onScrolled(Vec2::ZERO);
    }
}

// The hold on the view begins before the bounce events, which call out as well.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    if (position == getInnerContainerPosition())
        return;
    const RefPtr alive = this;
    innerContainer_->setPosition(position);
    // Has to be set before the events, since isOutOfBoundary reads the amount through this cache.
    // Each edge is asked about anew, as a listener may have moved the container in between.
    outOfBoundaryAmountDirty_ = true;
    if (bounceEnabled_) {
        using enum MoveDirection;
        for (const MoveDirection edge : {TOP, BOTTOM, LEFT, RIGHT}) {
            if (isOutOfBoundary(edge))
                processScrollEvent(edge, true);
        }
    }
    dispatchEvent(EventType::CONTAINER_MOVED);
}

Vec2 ScrollView::getHowMuchOutOfBoundary(Vec2 addition) {
    return outOfBoundaryAgainst(getBoundaries(), addition);
}

Vec2 ScrollView::outOfBoundaryAgainst(const Rect& edges, Vec2 addition) {
    // Only the amount at the present position is cached; one for a supposed further movement is
    // worked out each time and leaves the cache alone.
    const bool here = addition == Vec2::ZERO;
    if (here && !outOfBoundaryAmountDirty_)
        return outOfBoundaryAmount_;

    // The amount is the movement that would bring the container back. With edges at 0 and 100, a
    // top at 80 gives y = 20, and a bottom at 15 gives y = -15. Where both sides of an axis are
    // out, left and top win.
    Vec2 amount;
    if (const float left = innerContainer_->getLeftBoundary() + addition.x; left > edges.getMinX())
        amount.x = edges.getMinX() - left;
    else if (const float right = innerContainer_->getRightBoundary() + addition.x; right < edges.getMaxX())
        amount.x = edges.getMaxX() - right;
    if (const float top = innerContainer_->getTopBoundary() + addition.y; top < edges.getMaxY())
        amount.y = edges.getMaxY() - top;
    else if (const float bottom = innerContainer_->getBottomBoundary() + addition.y; bottom > edges.getMinY())
        amount.y = edges.getMinY() - bottom;

    if (here) {
        outOfBoundaryAmount_ = amount;
        outOfBoundaryAmountDirty_ = false;
    }
    return amount;
}

bool ScrollView::isOutOfBoundary(MoveDirection edge) {
    const Vec2 amount = getHowMuchOutOfBoundary();
    // The sign is that of the way back: a container whose top has been pulled below the edge must
    // go up, so y > 0 means TOP.
    switch (edge) {
    case MoveDirection::TOP:
        return amount.y > 0;
    case MoveDirection::BOTTOM:
        return amount.y < 0;
    case MoveDirection::LEFT:
        return amount.x < 0;
    case MoveDirection::RIGHT:
        return amount.x > 0;
    }
    return false;
}

void ScrollView::moveInnerContainer(Vec2 delta, bool canStartBounceBack) {
    // Movement across the scrolling axis is dropped here, so a caller may pass a delta with both
    // parts set.
    setInnerContainerPosition(getInnerContainerPosition() + flatten(delta));
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->onScrolled(getHowMuchOutOfBoundary());
    }
    if (bounceEnabled_ && canStartBounceBack)
        startBounceBackIfNeeded();
}

// Scrolling by program. W and H are the view's size, w and h the container's.

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScrollToDestination({getInnerContainerPosition().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    // With a view 100 high and a container 300 high the tops meet at y = -200. A container as high
    // as the view gives 0, where top and bottom are the same place.
    const float top = getContentSize().height - innerContainer_->getContentSize().height;
    startAutoScrollToDestination({getInnerContainerPosition().x, top}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScrollToDestination({0, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    const float right = getContentSize().width - innerContainer_->getContentSize().width;
    startAutoScrollToDestination({right, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToTopLeft(float seconds, bool attenuated) {
    // A corner needs movement along both axes, so a view that scrolls along one ignores the call.
    if (direction_ == Direction::BOTH)
        startAutoScrollToDestination({0, (getContentSize() - innerContainer_->getContentSize()).height}, seconds,
                                     attenuated);
}

void ScrollView::scrollToTopRight(float seconds, bool attenuated) {
    if (direction_ == Direction::BOTH) {
        const Size slack = getContentSize() - innerContainer_->getContentSize();
        startAutoScrollToDestination({slack.width, slack.height}, seconds, attenuated);
    }
}

void ScrollView::scrollToBottomLeft(float seconds, bool attenuated) {
    if (direction_ == Direction::BOTH)
        startAutoScrollToDestination(Vec2::ZERO, seconds, attenuated);
}

void ScrollView::scrollToBottomRight(float seconds, bool attenuated) {
    if (direction_ == Direction::BOTH)
        startAutoScrollToDestination({(getContentSize() - innerContainer_->getContentSize()).width, 0}, seconds,
                                     attenuated);
}

namespace {

/// Where the container stands at a percentage from the left, given by how much wider it is than the view.
float horizontalAt(float overhang, float percent) {
    // With 200 more width than the view, 25 percent is x = -50. The percentage is not limited, so
    // 110 gives -220, past the right edge.
    return -percent * overhang / 100;
}

/// Where it stands at a percentage from the top, given by how much lower than the view it reaches (H − h).
float verticalAt(float slack, float percent) {
    // Counts from the top down: for a slack of -200, 0 percent gives -200, 25 gives -150 and 100
    // gives 0, the bottom.
    return slack - slack * percent / 100;
}

} // namespace

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float slack = getContentSize().height - innerContainer_->getContentSize().height;
    startAutoScrollToDestination({getInnerContainerPosition().x, verticalAt(slack, percent)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float overhang = innerContainer_->getContentSize().width - getContentSize().width;
    startAutoScrollToDestination({horizontalAt(overhang, percent), getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percents, float seconds, bool attenuated) {
    if (direction_ != Direction::BOTH)
        return;
    const Size slack = getContentSize() - innerContainer_->getContentSize();
    // horizontalAt wants how much wider the container is, while slack is the view minus the
    // container, hence the changed sign.
    startAutoScrollToDestination({horizontalAt(-slack.width, percents.x), verticalAt(slack.height, percents.y)},
                                 seconds, attenuated);
}

void ScrollView::jumpToBottom() {
    // The jumps use the same destinations as the scrolls above but arrive within the call.
    jumpToDestination({getInnerContainerPosition().x, 0});
}

void ScrollView::jumpToTop() {
    jumpToDestination(
        {getInnerContainerPosition().x, getContentSize().height - innerContainer_->getContentSize().height});
}

void ScrollView::jumpToLeft() {
    jumpToDestination({0, getInnerContainerPosition().y});
}

void ScrollView::jumpToRight() {
    jumpToDestination(
        {getContentSize().width - innerContainer_->getContentSize().width, getInnerContainerPosition().y});
}

void ScrollView::jumpToTopLeft() {
    if (direction_ == Direction::BOTH)
        jumpToDestination({0, (getContentSize() - innerContainer_->getContentSize()).height});
}

void ScrollView::jumpToTopRight() {
    if (direction_ == Direction::BOTH) {
        const Size slack = getContentSize() - innerContainer_->getContentSize();
        jumpToDestination({slack.width, slack.height});
    }
}

void ScrollView::jumpToBottomLeft() {
    if (direction_ == Direction::BOTH)
        jumpToDestination(Vec2::ZERO);
}

void ScrollView::jumpToBottomRight() {
    if (direction_ == Direction::BOTH)
        jumpToDestination({(getContentSize() - innerContainer_->getContentSize()).width, 0});
}

void ScrollView::jumpToPercentVertical(float percent) {
    const float slack = getContentSize().height - innerContainer_->getContentSize().height;
    jumpToDestination({getInnerContainerPosition().x, verticalAt(slack, percent)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float overhang = innerContainer_->getContentSize().width - getContentSize().width;
    jumpToDestination({horizontalAt(overhang, percent), getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percents) {
    if (direction_ != Direction::BOTH)
        return;
    const Size slack = getContentSize() - innerContainer_->getContentSize();
    jumpToDestination({horizontalAt(-slack.width, percents.x), verticalAt(slack.height, percents.y)});
}

// Held, since a listener told of the move may let the view go before its bars are told.
void ScrollView::jumpToDestination(Vec2 destination) {
    const RefPtr alive = this;
    // A scroll still running would carry the container off again. The move goes through
    // moveInnerContainer so that the bars follow and a PageView updates its current page.
    autoScrolling_ = false;
    moveInnerContainer(destination - getInnerContainerPosition(), true);
}

// Scroll bars.

void ScrollView::initScrollBar() {
    // A bar that cannot be made is left out; the view scrolls without it.
    if (direction_ != Direction::HORIZONTAL && !verticalScrollBar_) {
        // A bar that is already there is kept, so a second call adds none. BOTH passes the two
        // tests and gets a bar for each axis.
        if ((verticalScrollBar_ = ScrollViewBar::create(this, Direction::VERTICAL)))
            addProtectedChild(verticalScrollBar_, kBarZOrder);
    }
    if (direction_ != Direction::VERTICAL && !horizontalScrollBar_) {
        if ((horizontalScrollBar_ = ScrollViewBar::create(this, Direction::HORIZONTAL)))
            addProtectedChild(horizontalScrollBar_, kBarZOrder);
    }
}

void ScrollView::removeScrollBar() {
    for (ScrollViewBar** bar : {&verticalScrollBar_, &horizontalScrollBar_}) {
        // The member is nulled before the bar is removed, so that nothing called during the
        // removal finds a pointer to it.
        if (*bar)
            removeProtectedChild(std::exchange(*bar, nullptr), true);
    }
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    if (scrollBarEnabled_ == enabled)
        return;
    if (scrollBarEnabled_)
        removeScrollBar();
    scrollBarEnabled_ = enabled;
    if (scrollBarEnabled_)
        initScrollBar();
}

void ScrollView::setScrollBarWidth(float width) {
    // The width is stored in the bars alone: without bars the call has no effect, and bars made
    // later do not know of it.
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->setWidth(width);
    }
}

float ScrollView::getScrollBarWidth() const {
    const ScrollViewBar* bar = firstScrollBar();
    return bar ? bar->getWidth() : 0;
}

void ScrollView::setScrollBarAutoHideEnabled(bool enabled) {
    for (ScrollViewBar* bar : {verticalScrollBar_, horizontalScrollBar_}) {
        if (bar)
            bar->setAutoHideEnabled(enabled);
    }
}

Ref* ScrollView::createInstance() {
    return create();
}

} // namespace rill::ui
