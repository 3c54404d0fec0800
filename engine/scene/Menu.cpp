/*
 * Tracks one touch at a time over a set of items: the press selects the item under it, moves carry
 * the selection along, and the release activates what is selected then. `state_` admits a new
 * touch only while waiting. Calls into items may remove items, so removal clears `selectedItem_`
 * and the release reads it again between calls.
 */
#include "engine/scene/Menu.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <utility>

namespace rill {

Menu::Menu() = default;

Menu::~Menu() = default;

// The list ends at the first null: A with {B, null, C} gives a menu of A and B, and a null first
// item gives an empty menu.
Menu* Menu::createWithItem(MenuItem* item, std::span<MenuItem* const> rest) {
    Vector<MenuItem*> present;
    if (item) {
        present.pushBack(item);
        for (MenuItem* next : rest) {
            if (!next)
                break;
            present.pushBack(next);
        }
    }
    return createWithArray(present);
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    enabled_ = true;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kCenter);
    const Size window = director_->getWinSize();
    setContentSize(window);
    // The menu's origin lands on the middle of the window, so an item at (0, 0) is placed from
    // there. Touches are tested against the items, not against the menu's own size.
    setPosition(window.width * 0.5f, window.height * 0.5f);
    int order = 0;
    for (MenuItem* item : items)
        addChild(item, order++);
    state_ = State::Waiting;
    selectedItem_.reset();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    eventDispatcher_->addEventListenerForNode(createOneByOneListener(true), this);
    return true;
}

std::string Menu::getDescription() const {
    return StringUtils::format("<Menu | Tag = %d>", tag_);
}

// Touches

bool Menu::onTouchBegan(Touch* touch, Event* /*event*/) {
    Camera* camera = Camera::getVisitingCamera();
    // A second finger is refused while the first is tracked.
    if (state_ != State::Waiting || !enabled_ || !camera || !isShown())
        return false;
    selectedItem_ = getItemForTouch(touch, camera);
    if (!selectedItem_)
        return false;
    state_ = State::TrackingTouch;
    // Later moves are tested through the camera that saw the press.
    selectedWithCamera_ = camera;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/) {
    MenuItem* item = getItemForTouch(touch, selectedWithCamera_);
    if (item == selectedItem_)
        return;
    // The new selection is stored before the old item is told: if `unselected` removes the new
    // item, `removeChild` clears the field and nothing is selected below. Off every item `item` is
    // null, and a release there activates nothing.
    if (const RefPtr<MenuItem> previous = std::exchange(selectedItem_, item))
        previous->unselected();
    if (const RefPtr<MenuItem> next = selectedItem_)
        next->selected();
}

void Menu::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    const RefPtr<Menu> self = this;
    // Each item is held while it is called, as what it calls may remove it.
    if (const RefPtr<MenuItem> item = selectedItem_) {
        item->unselected();
        if (const RefPtr<MenuItem> again = selectedItem_) // Unselecting may have removed it.
            again->activate();
    }
    // Reset only after the activation, so a touch that begins during it is refused.
    state_ = State::Waiting;
    selectedWithCamera_.reset();
}

void Menu::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    const RefPtr<Menu> self = this;
    if (const RefPtr<MenuItem> item = selectedItem_)
        item->unselected();
    state_ = State::Waiting;
}

MenuItem* Menu::getItemForTouch(Touch* touch, const Camera* camera) {
    const Vec2 location = touch->getLocation();
    const Vector<Node*>& children = children_.nodes();
    // Searched from the last child back. Hidden and disabled items are passed over, so one behind
    // them can still take the touch.
    const auto hit = std::find_if(children.rbegin(), children.rend(), [&](const Node* child) {
        const auto* item = dynamic_cast<const MenuItem*>(child);
        return item && item->isVisible() && item->isEnabled() &&
               isScreenPointInRect(location, camera, item->getWorldToNodeTransform(),
                                   {Vec2::ZERO, item->getContentSize()});
    });
    return hit == children.rend() ? nullptr : static_cast<MenuItem*>(*hit);
}

bool Menu::isShown() const {
    const Node* node = this;
    // Stops at the first hidden node with `node` still set; null means that the whole chain up to
    // the root is visible.
    while (node && node->isVisible())
        node = node->getParent();
    return !node;
}

// Items and menus that leave under the finger

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == selectedItem_)
        selectedItem_.reset();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem_.reset();
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    if (state_ == State::TrackingTouch) {
        // The item would otherwise stay selected after the menu has left, and a state left at
        // tracking would refuse each later press.
        if (const RefPtr<MenuItem> item = selectedItem_)
            item->unselected();
        selectedItem_.reset();
        state_ = State::Waiting;
    }
    Layer::onExit();
}

} // namespace rill
