#include "engine/widgets/scrolling/PageView.h"

namespace rill::ui {

bool PageView::init() {
    if (!ListView::init())
        return false;
    setDirection(Direction::HORIZONTAL);
    setMagneticType(MagneticType::CENTER);
    setScrollBarEnabled(false);
    return true;
}

void PageView::remedyLayoutParameter(Widget& item) {
    item.setContentSize(getContentSize());
    ListView::remedyLayoutParameter(item);
}

void PageView::handleReleaseLogic(Touch* touch) {
    constexpr float kFlingSpeed = 500;
    ScrollView::handleReleaseLogic(touch);
    const Widget* page = getCenterItemInCurrentView();
    if (!page)
        return;

    const Vec2 velocity = flatten(calculateTouchMoveVelocity());
    const Vec2 wayBack =
        calculateItemDestination(anchor::kCenter, *page, anchor::kCenter) - getInnerContainerPosition();
    if (velocity.length() < kFlingSpeed || velocity.dot(wayBack) > 0)
        startMagneticScroll();
    else
        turnPage(velocity);
}

void PageView::scrollByWheel(Vec2 notches) {
    if (!getItems().empty() && flatten(notches) != Vec2::ZERO)
        turnPage(flatten(notches));
}

void PageView::turnPage(Vec2 movement) {
    const int page = getCurrentPageIndex() + (movement.x < 0 || movement.y > 0 ? 1 : -1);
    scrollToItem(std::clamp(page, 0, static_cast<int>(getItems().size()) - 1), anchor::kCenter, anchor::kCenter);
}

} // namespace rill::ui
