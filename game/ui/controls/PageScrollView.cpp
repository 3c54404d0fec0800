#include "game/ui/controls/PageScrollView.h"

#include "engine/events/Touch.h"

#include <algorithm>
#include <cmath>

namespace bramfin {

namespace {

constexpr float kFlickSeconds = 0.25f;
constexpr float kFlickDistance = 100;

float snapped(float offset, float page, float min, float max) {
    return std::max(min, std::min(max, std::round(offset / page) * page));
}

} // namespace

bool PageScrollView::initWithViewSize(const rill::Size& viewSize, Node* container) {
    // Rather than none, which would put the pages at no offset that a number can hold.
    pageSize_ = viewSize;
    smoothFlingEnabled_ = false;
    return ScrollViewEx::initWithViewSize(viewSize, container);
}

int PageScrollView::getCurrentPage() const {
    return std::abs(static_cast<int>(std::lround(getContentOffset().x / pageSize_.width)));
}

void PageScrollView::scrollToPage(int page, bool animated) {
    const int lastIndex = static_cast<int>(container_->getBoundingBox().size.width / pageSize_.width - 1);
    if (page >= 1 && page - 1 <= lastIndex)
        setContentOffset({(1 - page) * pageSize_.width, 0}, animated);
}

void PageScrollView::turnTo(int index) {
    scrollToPage(index + 1, true);
}

bool PageScrollView::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    touchSeconds_ = 0;
    touchStartX_ = touch->getLocation().x;
    touchStartPage_ = getCurrentPage();
    return ScrollViewEx::onTouchBegan(touch, event);
}

void PageScrollView::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    ScrollViewEx::onTouchEnded(touch, event);
    const float swipe = touchStartX_ - touch->getLocation().x;
    if (pagingEnabled_ && touchSeconds_ < kFlickSeconds && std::abs(swipe) > kFlickDistance)
        turnTo(touchStartPage_ + (swipe > 0 ? 1 : -1));
}

void PageScrollView::updateSmoothScroll(float delta) {
    touchSeconds_ += delta;
    ScrollViewEx::updateSmoothScroll(delta);
}

void PageScrollView::relocateContainer(bool animated) {
    if (!pagingEnabled_)
        return ScrollViewEx::relocateContainer(animated);
    // Snapping under the finger would pull a slow drag back for ever.
    if (isDragging())
        return;
    const rill::Vec2 min = minContainerOffset();
    const rill::Vec2 max = maxContainerOffset();
    rill::Vec2 rest = targetOffset_;
    if (getDirection() == Direction::Horizontal || getDirection() == Direction::Both)
        rest.x = snapped(rest.x, pageSize_.width, min.x, max.x);
    if (getDirection() == Direction::Vertical || getDirection() == Direction::Both)
        rest.y = snapped(rest.y, pageSize_.height, min.y, max.y);
    if (rest != targetOffset_)
        setContentOffset(rest, animated);
}

void PageScrollView::scrollByWheel(rill::Vec2 notches) {
    if (!pagingEnabled_)
        return ScrollViewEx::scrollByWheel(notches);
    if (const float onwards = notches.x - notches.y; onwards != 0)
        turnTo(getCurrentPage() + (onwards > 0 ? 1 : -1));
}

} // namespace bramfin
