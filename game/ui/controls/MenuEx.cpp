#include "game/ui/controls/MenuEx.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace bramfin {

bool MenuEx::initWithArray(const rill::Vector<rill::MenuItem*>& items) {
    if (!Menu::initWithArray(items))
        return false;
    getEventDispatcher()->removeEventListenersForTarget(this);
    getEventDispatcher()->addEventListenerForNode(createOneByOneListener(false), this);
    return true;
}

void MenuEx::cancelSelection() {
    cancelled_ = true;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<rill::MenuItem*>(child))
            item->unselected();
    }
}

bool MenuEx::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    cancelled_ = false;
    if (touchAreaNode)
        beganInArea_ =
            touchAreaNode->getBoundingBox().containsPoint(touchAreaNode->getParent()->convertTouchToNodeSpace(touch));
    return Menu::onTouchBegan(touch, event);
}

void MenuEx::onTouchMoved(rill::Touch* touch, rill::Event* event) {
    // A button in a table's cell travels with the finger that scrolls the table, so the finger never leaves it, and no
    // scroll view of ours is there to let it go: without this, dragging a shop's list would buy what it began on.
    constexpr float kTapTolerance = 10;
    if (touchAreaNode && touch->getLocation().distance(touch->getStartLocation()) > kTapTolerance)
        cancelSelection();
    Menu::onTouchMoved(touch, event);
}

void MenuEx::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    cancelled_ || !beganInArea_ ? Menu::onTouchCancelled(touch, event) : Menu::onTouchEnded(touch, event);
}

} // namespace bramfin
