#include "engine/scene/Menu.h"

#include "engine/core/StringUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <utility>

namespace rill {

Menu::Menu() = default;

Menu::~Menu() = default;

Menu* Menu::createWithItems(std::span<MenuItem* const> items) {
    Vector<MenuItem*> present;
    for (MenuItem* item : items) {
        if (!item)
            break;
        present.pushBack(item);
    }
    return createWithArray(present);
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    setPosition(contentSize_.center());
    int order = 0;
    for (MenuItem* item : items)
        addChild(item, order++);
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
    if (state_ != State::Waiting || !enabled_ || !camera || !isShown())
        return false;
    selectedItem_ = getItemForTouch(touch, camera);
    if (!selectedItem_)
        return false;
    state_ = State::TrackingTouch;
    selectedWithCamera_ = camera;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/) {
    select(getItemForTouch(touch, selectedWithCamera_));
}

void Menu::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    const RefPtr<Menu> self = this;
    const RefPtr<MenuItem> item = selectedItem_;
    stopTracking();
    if (item && item->getParent() == this)
        item->activate();
}

void Menu::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    const RefPtr<Menu> self = this;
    stopTracking();
}

MenuItem* Menu::getItemForTouch(Touch* touch, const Camera* camera) {
    const Vec2 location = touch->getLocation();
    const Vector<Node*>& children = children_.nodes();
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
    while (node && node->isVisible())
        node = node->getParent();
    return !node;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_)
        return;
    if (const RefPtr<MenuItem> previous = std::exchange(selectedItem_, item))
        previous->unselected();
    if (selectedItem_)
        selectedItem_->selected();
}

void Menu::stopTracking() {
    select(nullptr);
    state_ = State::Waiting;
    selectedWithCamera_.reset();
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
    if (state_ == State::TrackingTouch)
        stopTracking();
    Layer::onExit();
}

} // namespace rill
