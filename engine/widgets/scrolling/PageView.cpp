/*
 * Turns the snapping list into a pager: the layout gives each item the view's size, and each move
 * of the content records the page at the view's centre. A release settles on the nearest page or,
 * when it is fast and not heading back, turns one page from the recorded index, as a notch of the
 * wheel does.
 */
#include "engine/widgets/scrolling/PageView.h"

#include "engine/core/ObjectFactory.h"

#include <algorithm>

namespace rill::ui {
namespace {

const ObjectFactory::TypeEntry kPageViewType("PageView", PageView::createInstance);

} // namespace

bool PageView::init() {
    if (!ListView::init())
        return false;
    setDirection(Direction::HORIZONTAL);
    setMagneticType(MagneticType::CENTER);
    setScrollBarEnabled(false);
    return true;
}

void PageView::setDirection(Direction direction) {
    ListView::setDirection(direction);
    if (direction == Direction::VERTICAL)
        indicatorPositionAsAnchorPoint_ = {0.1f, 0.5f};
    else if (direction == Direction::HORIZONTAL)
        indicatorPositionAsAnchorPoint_ = {0.5f, 0.1f};
}

void PageView::copySpecialProperties(Widget* model) {
    if (const auto* pages = dynamic_cast<const PageView*>(model)) {
        ListView::copySpecialProperties(model);
        setCustomEventCallback(pages->getCustomEventCallback());
    }
}

void PageView::remedyLayoutParameter(Widget& item) {
    // The list sums the item sizes after this has run for each of them, so three pages without
    // margin in a view 300 wide make a container 900 wide.
    item.setContentSize(getContentSize());
    ListView::remedyLayoutParameter(item);
}

void PageView::moveInnerContainer(Vec2 delta, bool canStartBounceBack) {
    ScrollView::moveInnerContainer(delta, canStartBounceBack);
    currentPageIndex_ = getIndex(getCenterItemInCurrentView());
}

void PageView::handleReleaseLogic(Touch* touch) {
    constexpr float kFlingSpeed = 500;
    // The list's own version is passed over, since it would snap before the speed has been looked
    // at.
    ScrollView::handleReleaseLogic(touch);
    if (getItems().empty())
        return;

    const Vec2 velocity = flatten(calculateTouchMoveVelocity());
    // Without a current page, as before the content first moves or once that page has gone, the nearest one is
    // taken.
    const Widget* page = getItem(currentPageIndex_);
    if (velocity.length() < kFlingSpeed || !page) {
        startMagneticScroll();
        return;
    }
    // With pages 300 wide and page 1 current, the container belongs at -300. At -340 the way back
    // is 40: a fling to the right agrees with it and settles, one to the left turns to page 2.
    const Vec2 wayBack =
        flatten(calculateItemDestination(anchor::kCenter, *page, anchor::kCenter) - getInnerContainerPosition());
    if (velocity.x * wayBack.x > 0 || velocity.y * wayBack.y > 0)
        startMagneticScroll();
    else
        turnPage(velocity);
}

// The desktop's wheel stands in for a swipe: a notch turns a page.
void PageView::scrollByWheel(Vec2 notches) {
    if (getItems().empty() || flatten(notches) == Vec2::ZERO)
        return;
    if (!getItem(currentPageIndex_))
        currentPageIndex_ = getIndex(getCenterItemInCurrentView());
    turnPage(flatten(notches));
}

void PageView::turnPage(Vec2 movement) {
    const int page = currentPageIndex_ + (movement.x < 0 || movement.y > 0 ? 1 : -1);
    // Both callers return early without pages, as clamp needs an upper bound of at least 0. A turn
    // past the last page scrolls back to that page.
    currentPageIndex_ = std::clamp(page, 0, static_cast<int>(getItems().size()) - 1);
    scrollToItem(currentPageIndex_, anchor::kCenter, anchor::kCenter);
}

Ref* PageView::createInstance() {
    return create();
}

} // namespace rill::ui
