#include "engine/widgets/scrolling/ScrollView.h"

#include "engine/core/ObjectFactory.h"
#include "engine/widgets/scrolling/ScrollViewBar.h"

namespace rill::ui {
namespace {

constexpr int kContainerZOrder = 1;
constexpr int kContainerTag = 1;
constexpr int kBarZOrder = 2;

const ObjectFactory::TypeEntry kScrollViewType("ScrollView", ScrollView::createInstance);

} // namespace

bool ScrollView::init() {
    if (!Layout::init())
        return false;
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
    setClippingEnabled(true);
    renewScrollBars();
    listenToWheel();
    return true;
}

void ScrollView::initRenderer() {
    inner_ = Layout::create();
    inner_->setCascadeColorEnabled(true);
    inner_->setCascadeOpacityEnabled(true);
    addProtectedChild(inner_, kContainerZOrder, kContainerTag);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::addChild(Node* child, int localZOrder, std::string_view name) {
    inner_->addChild(child, localZOrder, name);
}

Widget* ScrollView::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    if (getLayoutType() == Type::Vertical || getLayoutType() == Type::Horizontal)
        return inner_->findNextFocusedWidget(direction, current);
    return Widget::findNextFocusedWidget(direction, current);
}

void ScrollView::copySpecialProperties(Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view)
        return;
    Layout::copySpecialProperties(model);
    setDirection(view->direction_);
    // The size first, since setting it takes the container back to the top left, and the copy is to show what the
    // model shows.
    setInnerContainerSize(view->inner_->getContentSize());
    setInnerContainerPosition(view->getInnerContainerPosition());
    lastMoves_ = view->lastMoves_;
    sinceLastMove_ = view->sinceLastMove_;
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
    eventCallback_ = view->eventCallback_;
    setCustomEventCallback(view->getCustomEventCallback());
    setScrollBarEnabled(view->scrollBarEnabled_);
    for (std::size_t i = 0; i < bars_.size(); ++i)
        bars_[i]->copyLook(*view->bars_[i]);
}

void ScrollView::dispatchEvent(EventType type) {
    const RefPtr alive = this;
    if (const EventCallback callback = eventCallback_)
        callback(this, type);
    sendCustomEvent(static_cast<int>(type));
}

void ScrollView::processScrollEvent(MoveDirection edge, bool bounce) {
    const EventType ofTop = bounce ? EventType::BOUNCE_TOP : EventType::SCROLL_TO_TOP;
    dispatchEvent(static_cast<EventType>(static_cast<int>(ofTop) + static_cast<int>(edge)));
}

// Geometry.

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    renewScrollBars();
}

Vec2 ScrollView::flatten(Vec2 vector) const {
    return {direction_ == Direction::VERTICAL ? 0 : vector.x, direction_ == Direction::HORIZONTAL ? 0 : vector.y};
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    topBoundary_ = getContentSize().height;
    rightBoundary_ = getContentSize().width;
    if (inner_)
        setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setInnerContainerPosition(positionAtPercent({0, 0}));
    tellScrollBars();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    if (position == getInnerContainerPosition())
        return;
    const RefPtr alive = this;
    inner_->setPosition(position);
    using enum MoveDirection;
    for (const MoveDirection edge : {TOP, BOTTOM, LEFT, RIGHT}) {
        if (bounceEnabled_ && isOutOfBoundary(edge))
            processScrollEvent(edge, true);
    }
    dispatchEvent(EventType::CONTAINER_MOVED);
}

Vec2 ScrollView::outOfBoundaryAgainst(const Rect& bounds, Vec2 addition) const {
    const float left = bounds.getMinX() - (inner_->getLeftBoundary() + addition.x);
    const float right = bounds.getMaxX() - (inner_->getRightBoundary() + addition.x);
    const float top = bounds.getMaxY() - (inner_->getTopBoundary() + addition.y);
    const float bottom = bounds.getMinY() - (inner_->getBottomBoundary() + addition.y);
    return {left < 0 ? left : std::max(right, 0.0f), top > 0 ? top : std::min(bottom, 0.0f)};
}

bool ScrollView::isOutOfBoundary(MoveDirection edge) const {
    const Vec2 correction = getHowMuchOutOfBoundary();
    const float past[] = {correction.y, -correction.y, -correction.x, correction.x};
    return past[static_cast<int>(edge)] > 0;
}

void ScrollView::moveInnerContainer(Vec2 delta, bool canStartBounceBack) {
    setInnerContainerPosition(getInnerContainerPosition() + flatten(delta));
    tellScrollBars();
    if (canStartBounceBack)
        startBounceBackIfNeeded();
}

// Scrolling by program.

Vec2 ScrollView::positionAtPercent(Vec2 percent) const {
    const Size inner = inner_->getContentSize();
    const Size slack = getContentSize() - inner;
    return slack.at({percent.x / 100, 1 - percent.y / 100}) + inner.at(inner_->getAnchorPoint());
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScrollToDestination({inner_->getPositionX(), positionAtPercent({0, percent}).y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScrollToDestination({positionAtPercent({percent, 0}).x, inner_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    if (direction_ == Direction::BOTH)
        startAutoScrollToDestination(positionAtPercent(percent), seconds, attenuated);
}

void ScrollView::jumpToPercentVertical(float percent) {
    doLayout();
    jumpToDestination({inner_->getPositionX(), positionAtPercent({0, percent}).y});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    doLayout();
    jumpToDestination({positionAtPercent({percent, 0}).x, inner_->getPositionY()});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    doLayout();
    if (direction_ == Direction::BOTH)
        jumpToDestination(positionAtPercent(percent));
}

void ScrollView::jumpToDestination(Vec2 destination) {
    const RefPtr alive = this;
    autoScrolling_ = false;
    moveInnerContainer(destination - getInnerContainerPosition(), true);
}

// Scroll bars.

void ScrollView::initScrollBar() {
    if (direction_ != Direction::HORIZONTAL)
        addProtectedChild(bars_.emplace_back(ScrollViewBar::create(this, Direction::VERTICAL)), kBarZOrder);
    if (direction_ != Direction::VERTICAL)
        addProtectedChild(bars_.emplace_back(ScrollViewBar::create(this, Direction::HORIZONTAL)), kBarZOrder);
}

void ScrollView::removeScrollBar() {
    for (ScrollViewBar* bar : std::exchange(bars_, {}))
        removeProtectedChild(bar);
}

void ScrollView::renewScrollBars() {
    removeScrollBar();
    if (scrollBarEnabled_)
        initScrollBar();
}

void ScrollView::tellScrollBars() {
    for (ScrollViewBar* bar : bars_)
        bar->onScrolled(getHowMuchOutOfBoundary());
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    if (std::exchange(scrollBarEnabled_, enabled) != enabled)
        renewScrollBars();
}

void ScrollView::setScrollBarWidth(float width) {
    for (ScrollViewBar* bar : bars_)
        bar->setWidth(width);
}

float ScrollView::getScrollBarWidth() const {
    return bars_.empty() ? 0 : bars_.front()->getWidth();
}

void ScrollView::setScrollBarAutoHideEnabled(bool enabled) {
    for (ScrollViewBar* bar : bars_)
        bar->setAutoHideEnabled(enabled);
}

Ref* ScrollView::createInstance() {
    return create();
}

} // namespace rill::ui
