/*
 * Scrolls and zooms a container node behind a fixed window, and clips what it draws to that
 * window. Touches and the wheel mostly move a target offset, which a per-frame update makes the
 * container approach by a fraction of the distance left. With deceleration enabled, a drag moves
 * the container at once, a coasting step carries it on after release, and animated moves run as a
 * timed action. Offsets are container positions, and one pair of range functions bounds them for
 * all these paths. The list of held touches and the flags beside it decide between drag and pinch.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/events/Touch.h"
#include "engine/platform/Device.h"
#include "engine/renderer/Renderer.h"
#include "engine/widgets/Scissor.h"

#include <algorithm>
#include <cmath>

namespace rill::extension {
namespace {

constexpr Size kDefaultViewSize{200, 200};
// A third finger is held but moves nothing, since a drag needs exactly one touch and a pinch
// exactly two.
constexpr std::size_t kMaxFingers = 3;
constexpr std::size_t kTouchesReserved = 15;

// A length on the glass, so the slop is the same at any density: at 160 dots per inch it is 7
// pixels.
constexpr float kTapSlopInches = 0.04375f;
constexpr float kShortestPinch = 1;
constexpr float kOverscrollDamping = 0.35f;
// A sideways step of 10 points scrolls by 6.5.
constexpr float kHorizontalDamping = 0.65f;
/// A throw carries on for this many of the drag's last step.
constexpr float kFlingSteps = 20;

/// Each frame the container covers the distance to its target divided by one of these.
constexpr float kFollowDivisor = 7;
constexpr float kGlideDivisor = 15;
// Smaller steps are dropped, so the container may rest short of its target, by under 0.7 points
// with the follow divisor and under 1.5 with the glide one.
constexpr float kSmallestStep = 0.1f;
/// Within this many points of its target, a container that is out of range turns back.
constexpr float kTurnBackDistance = 50;

// Applied once per frame: a throw of 20 points a frame falls to the end speed after 59 frames.
constexpr float kCoastFriction = 0.95f;
constexpr float kCoastEndSpeed = 1;
constexpr float kCoastOvershoot = 0.2f; ///< Of the view's size.
constexpr float kAnimatedScrollSeconds = 0.65f;

constexpr float kPointsPerNotch = 110;
constexpr float kZoomPerNotch = 1.1f;

/// Unlike std::clamp this accepts a minimum above the maximum, and the minimum wins.
float limited(float value, float minimum, float maximum) {
    return std::max(minimum, std::min(maximum, value));
}

// Tests each axis by itself, not the vector's length.
bool isWithin(Vec2 vector, float limit) {
    return std::abs(vector.x) <= limit && std::abs(vector.y) <= limit;
}

Vec2 scaledSize(const Node& node) {
    return {node.getContentSize().width * node.getScaleX(), node.getContentSize().height * node.getScaleY()};
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return make<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

ScrollView::ScrollView() {
    // Runs when the renderer reaches the command, not during the visit. The flag and the outer box
    // stored here are what the closing command needs to put the clipping back.
    beforeDrawCommand_.func = [this] {
        if (clippingToBounds_)
            scissorRestored_ = narrowScissor(*director_->getGLView(), getViewRect(), parentScissorRect_);
    };
    afterDrawCommand_.func = [this] {
        if (clippingToBounds_)
            restoreScissor(*director_->getGLView(), scissorRestored_, parentScissorRect_);
    };
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    return initWithViewSize(kDefaultViewSize);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    // Set before addChild, which compares against it to tell the container from ordinary content.
    container_ = container;
    if (!container_) {
        container_ = Layer::create();
        container_->setIgnoreAnchorPointForPosition(false);
        container_->setAnchorPoint({});
    }
    setViewSize(viewSize);

    setTouchEnabled(true);
    touches_.reserve(kTouchesReserved);
    delegate_ = nullptr;
    bounceable_ = true;
    clippingToBounds_ = true;
    direction_ = Direction::BOTH;
    container_->setPosition(Vec2());
    touchLength_ = 0;
    addChild(container_);
    // Equal limits fix the zoom at 1 and leave the wheel to scroll, until a wider range is set.
    minScale_ = maxScale_ = 1;

    schedule(&ScrollView::updateSmoothScroll);
    // Taken again because setTouchEnabled read the offset before the container was moved to zero;
    // a container that arrived elsewhere would otherwise glide back there.
    targetOffset_ = lastPosition_ = getContentOffset();
    decelerationEnabled_ = false;
    return true;
}

// The window and the container

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the base directly, since this class's own setContentSize resizes the container instead
    // of the window.
    Layer::setContentSize(size);
}

// Multiplies the scales of the view and its ancestors. Under a mirrored parent the origin lands on
// the opposite edge: a width of 200 at scale -1 gives -200, so the box is shifted by -200 and its
// width made positive.
Rect ScrollView::getViewRect() const {
    Vec2 extent(viewSize_.width, viewSize_.height);
    for (const Node* node = this; node; node = node->getParent())
        extent = {extent.x * node->getScaleX(), extent.y * node->getScaleY()};

    const Vec2 mirrorShift(std::min(extent.x, 0.0f), std::min(extent.y, 0.0f));
    return {convertToWorldSpace({}) + mirrorShift, {std::abs(extent.x), std::abs(extent.y)}};
}

// Giving the view its own container again keeps what that holds, where emptying the old one would empty it.
void ScrollView::setContainer(Node* container) {
    if (!container)
        return;
    const RefPtr<Node> arriving(container); // It may be a child of the old one.
    if (container != container_)
        removeAllChildrenWithCleanup(true);
    container_ = arriving;
    // With the anchor in the lower left corner, the container's position is that corner and the
    // largest offset is zero.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint({});
    attachedContainer();
    setViewSize(viewSize_);
}

// Puts the container back in the tree when removeAllChildrenWithCleanup or removeChild has taken
// it out, so content added later is still shown.
Node& ScrollView::attachedContainer() {
    if (!container_->getParent())
        addChild(container_);
    return *container_;
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_)
        return;
    container_->setContentSize(size);
    updateInset();
}

// Widens the range by a fifth of the view for coasting: a view 200 high over content 500 high goes
// from -300..0 to -340..40.
void ScrollView::updateInset() {
    const Vec2 overshoot = viewSize_.at({kCoastOvershoot, kCoastOvershoot});
    minInset_ = minContainerOffset() - overshoot;
    maxInset_ = maxContainerOffset() + overshoot;
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : viewSize_;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container goes to the layer itself and other nodes go into the container. Without this
    // branch attachedContainer would call back here without end.
    if (child == container_)
        Layer::addChild(child, localZOrder, tag);
    else
        attachedContainer().addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, std::string_view name) {
    if (child == container_)
        Layer::addChild(child, localZOrder, name);
    else
        attachedContainer().addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == container_)
        Layer::removeChild(child, cleanup);
    else
        container_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (container_)
        container_->removeAllChildrenWithCleanup(cleanup);
    // Detaches the container too, though container_ still refers to it.
    Layer::removeAllChildrenWithCleanup(cleanup);
}

// Offset and zoom

Vec2 ScrollView::maxContainerOffset() const {
    // The offset that puts the container's lower left corner on the view's. With a centred anchor
    // and a scaled width of 400 it is 200; with the anchor ignored the position already means the
    // corner, so it is zero.
    const Vec2 anchor = container_->isIgnoreAnchorPointForPosition() ? Vec2() : container_->getAnchorPoint();
    const Vec2 size = scaledSize(*container_);
    return {anchor.x * size.x, anchor.y * size.y};
}

Vec2 ScrollView::minContainerOffset() const {
    // Here the upper right corners meet. A container 500 wide in a view of 200 gives -300, but one
    // of 150 gives 50, which is above the maximum of 0.
    return maxContainerOffset() + Vec2(viewSize_.width, viewSize_.height) - scaledSize(*container_);
}

Vec2 ScrollView::clampedToRange(Vec2 offset) const {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    return {limited(offset.x, min.x, max.x), limited(offset.y, min.y, max.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // Only an immediate move in a view that does not bounce is clamped here; the others may aim
    // out of range and are brought back later.
    targetOffset_ = animated || bounceable_ ? offset : clampedToRange(offset);
    if (!animated) {
        // Position and target change together, or the next frame update would pull the container
        // towards the old target. An animated move without deceleration sets just the target and
        // leaves the gliding to that update.
        container_->setPosition(targetOffset_);
        notifyScroll();
    } else if (decelerationEnabled_) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
    }
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    // The delegate is told when an earlier scroll is stopped, and may let go of this view.
    const RefPtr<ScrollView> keepAlive(this);
    if (animatedScrollAction_)
        stopAnimatedContentOffset();
    // The container may outlive the view, so the last step finds its way back through the tree.
    auto* arrive = CallFuncN::create([](Node* container) {
        if (auto* view = dynamic_cast<ScrollView*>(container->getParent()))
            view->stoppedAnimatedScroll();
    });
    animatedScrollAction_ =
        container_->runAction(Sequence::create(EaseExponentialOut::create(MoveTo::create(duration, offset)), arrive));
    // Reports to the delegate on each frame while the action moves the container.
    schedule(&ScrollView::performedAnimatedScroll);
}

void ScrollView::stopAnimatedContentOffset() {
    container_->stopAction(animatedScrollAction_);
    stoppedAnimatedScroll();
}

void ScrollView::performedAnimatedScroll(float /*delta*/) {
    if (dragging_)
        unschedule(&ScrollView::performedAnimatedScroll);
    else
        notifyScroll();
}

// Reached both on arrival and on an early stop. Clearing the action tells the next timed scroll
// that there is nothing to stop.
void ScrollView::stoppedAnimatedScroll() {
    unschedule(&ScrollView::performedAnimatedScroll);
    animatedScrollAction_.reset();
    notifyScroll();
}

void ScrollView::notifyScroll() {
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void ScrollView::setZoomScale(float scale) {
    // During a pinch the centre is the midpoint where the two fingers landed; otherwise it is the
    // middle of the view.
    zoomAbout(convertToWorldSpace(touchLength_ != 0 ? touchPoint_ : viewSize_.center()), scale);
}

// The drift of the point under the centre is measured in the view's own space, where the container's position is, so
// that a scaled parent does not make the point creep.
void ScrollView::zoomAbout(Vec2 worldCenter, float scale) {
    if (scale == getZoomScale())
        return;
    const RefPtr<ScrollView> keepAlive(this);
    // Must be read before the scale changes. With the container at 0, a point at 100 moves to 200
    // when the scale goes from 1 to 2, so the drift is 100 and the offset becomes -100.
    const Vec2 centerInContainer = container_->convertToNodeSpace(worldCenter);
    container_->setScale(limited(scale, minScale_, maxScale_));
    const Vec2 drift =
        convertToNodeSpace(container_->convertToWorldSpace(centerInContainer)) - convertToNodeSpace(worldCenter);
    if (delegate_)
        delegate_->scrollViewDidZoom(this);
    setContentOffset(getContentOffset() - drift);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // A container smaller than the view settles against the left edge, but against the top.
    Vec2 offset = getContentOffset();
    // The maximum wins here, unlike in limited: a container of 150 in a view of 200 has the range
    // 50 to 0, so x settles at 0 and y at 50.
    if (direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH)
        offset.x = std::min(max.x, std::max(min.x, offset.x));
    if (direction_ == Direction::VERTICAL || direction_ == Direction::BOTH)
        offset.y = limited(offset.y, min.y, max.y);
    // The frame update calls this near the target. Without the test, an offset already in range
    // would become the new target and cut the glide short.
    if (offset != getContentOffset())
        setContentOffset(offset, animated);
}

void ScrollView::updateSmoothScroll(float /*delta*/) {
    const RefPtr<ScrollView> keepAlive(this);
    const Vec2 remaining = targetOffset_ - getContentOffset();
    const float divisor = dragging_ || !smoothFlingEnabled_ ? kFollowDivisor : kGlideDivisor;
    const auto stepOver = [divisor](float distance) {
        const float step = distance / divisor;
        return std::abs(step) < kSmallestStep ? 0 : step;
    };
    // Sets the position directly, because setContentOffset would overwrite the target being
    // approached.
    container_->setPosition(getContentOffset() + Vec2(stepOver(remaining.x), stepOver(remaining.y)));

    if (isWithin(remaining, kTurnBackDistance))
        relocateContainer(true);
    if (getContentOffset() != lastPosition_)
        notifyScroll();
    // Read after the report, so a move made by the delegate is not reported again on the next
    // frame.
    lastPosition_ = getContentOffset();
}

void ScrollView::deaccelerateScrolling(float /*delta*/) {
    // A new drag ends the coasting.
    if (dragging_) {
        unschedule(&ScrollView::deaccelerateScrolling);
        return;
    }
    const RefPtr<ScrollView> keepAlive(this);
    const Vec2 offset = getContentOffset() + scrollDistance_;
    scrollDistance_ *= kCoastFriction;
    setContentOffset(offset);

    const Vec2 min = bounceable_ ? minInset_ : minContainerOffset();
    const Vec2 max = bounceable_ ? maxInset_ : maxContainerOffset();
    // Such an axis has nowhere left to go. Coasting ends when both are stuck, or earlier when the
    // speed has died down on both.
    const bool stuckX = !scrollsHorizontally() || offset.x <= min.x || offset.x >= max.x;
    const bool stuckY = !scrollsVertically() || offset.y <= min.y || offset.y >= max.y;
    if (isWithin(scrollDistance_, kCoastEndSpeed) || (direction_ != Direction::NONE && stuckX && stuckY)) {
        unschedule(&ScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
}

// Input

void ScrollView::setTouchEnabled(bool enabled) {
    eventDispatcher_->removeEventListener(std::exchange(dragListener_, nullptr));
    eventDispatcher_->removeEventListener(std::exchange(wheelListener_, nullptr));
    unschedule(&ScrollView::updateSmoothScroll);
    if (!enabled) {
        // The listener that would have heard these touches end is gone.
        forgetAllTouches();
        return;
    }

    dragListener_ = createOneByOneListener(false);
    wheelListener_ = EventListenerMouse::create([this](EventMouse* event) { onMouseScroll(*event); });
    eventDispatcher_->addEventListenerForNode(dragListener_, this);
    eventDispatcher_->addEventListenerForNode(wheelListener_, this);
    schedule(&ScrollView::updateSmoothScroll);
    // Without this, a target left from before would set the container moving as soon as touches
    // are enabled.
    targetOffset_ = lastPosition_ = getContentOffset();
}

bool ScrollView::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    // A touch whose number is in use again has ended unheard, as happens during a scene transition.
    const auto stale = std::find_if(touches_.begin(), touches_.end(),
                                    [touch](const Touch* held) { return held->getId() == touch->getId(); });
    if (stale != touches_.end())
        forgetTouch(*stale);

    // Once a drag is under way further fingers are refused, so it cannot turn into a pinch.
    if (!isVisibleWithAncestors() || touches_.size() >= kMaxFingers || touchMoved_ ||
        !getViewRect().containsPoint(touch->getLocation()))
        return false;

    touches_.pushBack(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = {};
        touchLength_ = 0;
    } else if (touches_.size() == 2) {
        touchPoint_ = (convertTouchToNodeSpace(touches_[0]) + convertTouchToNodeSpace(touches_[1])) / 2;
        touchLength_ = fingerDistance();
        // It stays false when one of the two fingers lifts, so the other moves nothing until all
        // are up and a new touch begins.
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!isVisible() || !touches_.contains(touch))
        return;
    if (touches_.size() == 1 && dragging_)
        drag(convertTouchToNodeSpace(touch));
    else if (touches_.size() == 2 && !dragging_)
        pinch();
}

// A touch that ends or is cancelled is forgotten even while the view is hidden, or it would hold a finger for good.
void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (isVisible() && touchMoved_ && touches_.size() == 1 && touches_.contains(touch)) {
        if (decelerationEnabled_)
            schedule(&ScrollView::deaccelerateScrolling);
        else if (dragging_ && smoothFlingEnabled_)
            targetOffset_ = clampedToRange(targetOffset_ + scrollDistance_ * kFlingSteps);
    }
    // Comes last, since it clears the flags tested above. It also clears the dragging flag that
    // would end the coasting on its first step.
    forgetTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) {
    forgetTouch(touch);
}

void ScrollView::onExit() {
    forgetAllTouches(); // Their ends will not be heard.
    Layer::onExit();
}

void ScrollView::forgetTouch(Touch* touch) {
    touches_.eraseObject(touch);
    // A zero length makes setZoomScale use the middle of the view again.
    if (touches_.size() < 2)
        touchLength_ = 0;
    if (touches_.empty())
        dragging_ = touchMoved_ = false;
}

void ScrollView::forgetAllTouches() {
    while (!touches_.empty())
        forgetTouch(touches_.back());
}

void ScrollView::drag(Vec2 point) {
    Vec2 step = point - touchPoint_;
    // Movement along a locked axis is dropped before the slop test, so it does not start a drag.
    step = {scrollsHorizontally() ? step.x : 0, scrollsVertically() ? step.y : 0};
    if (!touchMoved_) {
        // The starting point is left alone on this return, so slow movement adds up until it
        // passes the slop.
        if (!exceedsTapSlop(step))
            return;
        touchMoved_ = true;
        step = {}; // Otherwise the content would start with a jump.
    }
    touchPoint_ = point;
    // Kept as the speed for a throw when the finger lifts.
    scrollDistance_ = dampedAtEnds({step.x * kHorizontalDamping, step.y});

    if (decelerationEnabled_)
        setContentOffset(getContentOffset() + scrollDistance_);
    else
        targetOffset_ = clampedToRange(targetOffset_ + scrollDistance_);
}

// Judges each axis by where the container is now. When it is smaller than the view the minimum
// exceeds the maximum, so any offset counts as outside and steps are damped throughout.
Vec2 ScrollView::dampedAtEnds(Vec2 step) const {
    const Vec2 offset = getContentOffset();
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    if (offset.x < min.x || offset.x > max.x)
        step.x *= kOverscrollDamping;
    if (offset.y < min.y || offset.y > max.y)
        step.y *= kOverscrollDamping;
    return step;
}

bool ScrollView::exceedsTapSlop(Vec2 step) const {
    const GLView* view = director_->getGLView();
    // Turns points into pixels by the mean of the two view scales: 3.5 points at scale 2 are 7
    // pixels.
    const float pixels = step.length() * (view->getScaleX() + view->getScaleY()) / 2;
    return pixels >= kTapSlopInches * static_cast<float>(Device::getDPI());
}

// Measured in the container's space, so zooming cancels the spread: fingers going from 100 to 150
// give a zoom of 1.5, after which they measure 100 again. That is why pinch can keep the starting
// length.
float ScrollView::fingerDistance() const {
    return (container_->convertTouchToNodeSpace(touches_[0]) - container_->convertTouchToNodeSpace(touches_[1]))
        .length();
}

void ScrollView::pinch() {
    if (touchLength_ < kShortestPinch) // Fingers that landed on one spot give no measure until they part.
        touchLength_ = fingerDistance();
    else
        setZoomScale(getZoomScale() * fingerDistance() / touchLength_);
}

void ScrollView::onMouseScroll(EventMouse& event) {
    if (!isVisibleWithAncestors() || !getViewRect().containsPoint(event.getLocation()))
        return;
    // Keeps listeners further along from handling the same notch.
    event.stopPropagation();
    // The wheel zooms when the limits leave room for it; two notches multiply the scale by 1.21.
    if (minScale_ < maxScale_)
        zoomAbout(event.getLocation(), getZoomScale() * std::pow(kZoomPerNotch, event.getScroll().y));
    else if (direction_ != Direction::NONE)
        scrollByWheel(event.getScroll());
}

void ScrollView::scrollByWheel(Vec2 notches) {
    if (direction_ == Direction::HORIZONTAL)
        notches.x -= notches.y; // Most mice have only the one wheel.

    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // Counts from the target, not from the present offset, so quick notches add up: two ask for
    // 220 points.
    const Vec2 wanted = clampedToRange(targetOffset_ - notches * kPointsPerNotch);
    // An axis that is locked, or whose content fits in the view, keeps its target.
    setContentOffset({scrollsHorizontally() && min.x < max.x ? wanted.x : targetOffset_.x,
                      scrollsVertically() && min.y < max.y ? wanted.y : targetOffset_.y},
                     true);
}

// Drawing

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible())
        return;
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const ModelViewScope scope(*this);
    // The contents must be queued between these two commands, as clipping is in force only from
    // the first to the second.
    beforeDrawCommand_.init(globalZOrder_);
    renderer->addCommand(&beforeDrawCommand_);
    visitContents(renderer, flags);
    afterDrawCommand_.init(globalZOrder_);
    renderer->addCommand(&afterDrawCommand_);
}

} // namespace rill::extension
