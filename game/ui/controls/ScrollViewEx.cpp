/*
 * Tells a tap from a drag for the menus inside a scroll view, by measuring each move against the
 * point kept when the touch began.
 */
#include "game/ui/controls/ScrollViewEx.h"

#include "engine/events/Touch.h"

namespace bramfin {

bool ScrollViewEx::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    touchStart_ = touch->getLocationInView();
    return ScrollView::onTouchBegan(touch, event);
}

void ScrollViewEx::onTouchMoved(rill::Touch* touch, rill::Event* event) {
    constexpr float kTapTolerance = 10;
    // The straight distance from the start: 6 across and 8 down is exactly 10 and still a tap.
    if (touch->getLocationInView().distance(touchStart_) > kTapTolerance) {
        if (menu_)
            menu_->cancelSelection();
        for (MenuEx* menu : furtherMenus_)
            menu->cancelSelection();
    }
    ScrollView::onTouchMoved(touch, event);
}

} // namespace bramfin
