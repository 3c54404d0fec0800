/*
 * Brings a scroll view to rest on whole pages. The start of a touch records its time and place,
 * and its end turns a quick swipe into a new `currentPage_` with `flickPending_` raised.
 * `relocateContainer` then chooses the page, from that flick or else by rounding the offset, and
 * moves there within the bounds. Offsets grow more negative as pages advance, so a page index is
 * the offset divided by the page width with its sign turned. `currentPage_` counts from 0, while
 * `scrollToPage` counts from 1.
 */
#include "game/ui/controls/PageScrollView.h"

#include "engine/events/Touch.h"
#include "game/base/WallClock.h"

#include <algorithm>
#include <cmath>

namespace bramfin {

namespace {

// In microseconds, just under a quarter of a second; a touch of exactly this length still counts
// as a flick.
constexpr std::int64_t kLongestFlick = 249'999;
constexpr float kFlickDistance = 100;
constexpr float kDeceleration = 0.95f;
constexpr float kSlowestDeceleration = 1;

int roundedIndex(float offset, float page) {
    // Halves round away from zero: an offset of -960 on pages of 640 is -1.5 and gives -2, the
    // later page.
    return static_cast<int>(std::round(offset / page));
}

} // namespace

bool PageScrollView::initWithViewSize(const rill::Size& viewSize, Node* container) {
    if (!ScrollViewEx::initWithViewSize(viewSize, container))
        return false;
    smoothFlingEnabled_ = false;
    return true;
}

PageScrollView::~PageScrollView() = default;

int PageScrollView::getCurrentPage() const {
    // Worked out from where the content stands now, not from `currentPage_`, so during an animated
    // turn it can still name the page being left.
    return std::abs(static_cast<int>(std::round(getContentOffset().x / pageSize_.width)));
}

void PageScrollView::scrollToPage(int page, bool animated) {
    if (page < 1)
        return;
    const float width = container_->getBoundingBox().size.width;
    // A container 1920 wide with pages of 640 gives 2 here, so page 3 passes and page 4 is
    // ignored.
    if (static_cast<int>(width / pageSize_.width - 1) < page - 1)
        return;
    // Page 3 on pages of 640 lies at -1280. The vertical offset goes back to 0.
    setContentOffset({-static_cast<float>(page - 1) * pageSize_.width, 0}, animated);
    currentPage_ = page - 1;
}

void PageScrollView::setContentOffset(rill::Vec2 offset, bool animated) {
    ScrollViewEx::setContentOffset(offset, animated);
}

bool PageScrollView::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    touchStartTime_ = WallClock::nowMicroseconds();
    touchStartX_ = touch->getLocation().x;
    return ScrollViewEx::onTouchBegan(touch, event);
}

void PageScrollView::onTouchMoved(rill::Touch* touch, rill::Event* event) {
    ScrollViewEx::onTouchMoved(touch, event);
}

void PageScrollView::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    rill::extension::ScrollView::onTouchEnded(touch, event);
    if (WallClock::nowMicroseconds() - touchStartTime_ > kLongestFlick)
        return;
    // Positive when the finger has gone left, which leads to the next page: from 500 to 380 is
    // 120, enough for a flick. The turn is only noted here, and `relocateContainer` carries it
    // out.
    const float dx = touchStartX_ - touch->getLocation().x;
    if (dx > kFlickDistance) {
        flickPending_ = true;
        ++currentPage_;
    } else if (dx < -kFlickDistance) {
        flickPending_ = true;
        --currentPage_;
    }
}

void PageScrollView::onTouchCancelled(rill::Touch* touch, rill::Event* event) {
    rill::extension::ScrollView::onTouchCancelled(touch, event);
}

void PageScrollView::relocateContainer(bool animated) {
    // Snapping under the finger would pull a slow drag back for ever: the page is chosen once the drag is over.
    if (isDragging())
        return;
    const rill::Vec2 min = minContainerOffset();
    const rill::Vec2 max = maxContainerOffset();
    const rill::Vec2 position = getContentOffset();
    const bool across = getDirection() == Direction::HORIZONTAL || getDirection() == Direction::BOTH;
    const bool down = getDirection() == Direction::VERTICAL || getDirection() == Direction::BOTH;

    rill::Vec2 next = position;
    if (pagingEnabled) {
        // A flick wins over the nearest page, since a quick swipe may have moved the content less
        // than half a page. With `currentPage_` at 2 the index is -2, which on pages of 640 gives
        // -1280.
        const int index = flickPending_ ? -currentPage_ : roundedIndex(position.x, pageSize_.width);
        if (across)
            next.x = static_cast<float>(index) * pageSize_.width;
        if (down)
            next.y = static_cast<float>(roundedIndex(position.y, pageSize_.height)) * pageSize_.height;
        currentPage_ = -index;
    }
    // The bounds hold with or without paging. Should min ever exceed max, max wins.
    if (across)
        next.x = std::min(max.x, std::max(min.x, next.x));
    if (down)
        next.y = std::min(max.y, std::max(min.y, next.y));
    if (next != position)
        setContentOffset(next, animated);
    // Cleared even if nothing had to move, so that one flick is used once. The early return during
    // a drag leaves it pending.
    flickPending_ = false;
}

void PageScrollView::deaccelerateScrolling(float /*delta*/) {
    if (isDragging()) {
        unschedule(&PageScrollView::deaccelerateScrolling);
        return;
    }
    const rill::Vec2 position = getContentOffset() + scrollDistance_;
    const rill::Vec2 min = isBounceable() ? minInset_ : minContainerOffset();
    const rill::Vec2 max = isBounceable() ? maxInset_ : maxContainerOffset();
    // Each step is 5% shorter than the one before: a distance of 20 falls below 1 after 59 steps.
    scrollDistance_ *= kDeceleration;
    setContentOffset(position);

    const bool atBound = position.x <= min.x || position.x >= max.x || position.y <= min.y || position.y >= max.y;
    const bool slow =
        std::abs(scrollDistance_.x) <= kSlowestDeceleration && std::abs(scrollDistance_.y) <= kSlowestDeceleration;
    // Reaching a bound on one axis ends the glide on both. The timer is stopped first, and then
    // the content is brought to its resting place.
    if (atBound || slow) {
        unschedule(&PageScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
}

// The current page counts from 0, so the extra 1 turns it into the count that `scrollToPage`
// takes. On the first page a notch onwards asks for page 2, and one back asks for page 0, which is
// ignored. Several notches at once still turn a single page.
void PageScrollView::scrollByWheel(rill::Vec2 notches) {
    if (!pagingEnabled)
        return ScrollViewEx::scrollByWheel(notches);
    // The wheel takes the place of the swipe: a notch turns one page.
    if (const float onwards = notches.x - notches.y; onwards != 0)
        scrollToPage(getCurrentPage() + 1 + (onwards > 0 ? 1 : -1), true);
}

} // namespace bramfin
