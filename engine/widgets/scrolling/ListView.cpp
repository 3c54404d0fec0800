#include "engine/widgets/scrolling/ListView.h"

#include "engine/core/ObjectFactory.h"

namespace rill::ui {

namespace {

const ObjectFactory::TypeEntry kListViewType("ListView", ListView::createInstance);

using LinearGravity = LinearLayoutParameter::LinearGravity;

Vec2 getAnchorPointByMagneticType(ListView::MagneticType type) {
    using namespace anchor;
    constexpr Vec2 kAnchors[] = {kBottomLeft, kCenter, kTopLeft, kLeft, kRight, kTop, kBottom};
    return kAnchors[static_cast<int>(type)];
}

Vec2 calculateItemPositionWithAnchor(const Widget& item, Vec2 anchorPoint) {
    return Vec2(item.getLeftBoundary(), item.getBottomBoundary()) + item.getContentSize().at(anchorPoint);
}

} // namespace

bool ListView::init() {
    if (!ScrollView::init())
        return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::copySpecialProperties(Widget* model) {
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        ScrollView::copySpecialProperties(model);
        setItemModel(list->model_);
        setItemsMargin(list->itemsMargin_);
        setGravity(list->gravity_);
    }
}

void ListView::copyClonedWidgetChildren(Widget* model) {
    auto* list = dynamic_cast<ListView*>(model);
    if (!list)
        return;
    for (Widget* item : list->items_) {
        Widget* copy = item->clone();
        remedyLayoutParameter(*copy);
        addChild(copy);
    }
    requestDoLayout();
}

// Items.

void ListView::addChild(Node* child, int localZOrder, std::string_view name) {
    ScrollView::addChild(child, localZOrder, name);
    if (auto* item = dynamic_cast<Widget*>(child))
        items_.pushBack(item);
}

// The selection is the item itself, so that it follows its item as others are removed, and removing a widget that is no
// item leaves it as it was.
void ListView::removeChild(Node* child, bool cleanup) {
    if (child == selected_)
        selected_ = nullptr;
    items_.eraseObject(dynamic_cast<Widget*>(child));
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    selected_ = nullptr;
    items_.clear();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    const RefPtr alive = this;
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Moved || !isTouchEnabled())
        return;
    for (const Widget* widget = sender; widget; widget = widget->getWidgetParent()) {
        if (widget->getParent() == getInnerContainer())
            selected_ = widget;
    }
    if (sender->isHighlighted())
        selectedItemEvent(type);
}

void ListView::selectedItemEvent(TouchEventType type) {
    using enum SelectionEvent;
    sendCustomEvent(static_cast<int>(type == TouchEventType::Began ? ON_SELECTED_ITEM_START : ON_SELECTED_ITEM_END));
}

// Layout.

void ListView::setDirection(Direction direction) {
    if (direction == Direction::VERTICAL || direction == Direction::HORIZONTAL)
        setLayoutType(direction == Direction::VERTICAL ? Type::Vertical : Type::Horizontal);
    ScrollView::setDirection(direction);
}

void ListView::setGravity(Gravity gravity) {
    if (gravity == gravity_)
        return;
    gravity_ = gravity;
    requestDoLayout();
}

void ListView::setItemsMargin(float margin) {
    if (margin == itemsMargin_)
        return;
    itemsMargin_ = margin;
    requestDoLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    requestDoLayout();
}

void ListView::remedyLayoutParameter(Widget& item) {
    constexpr LinearGravity kGravities[] = {LinearGravity::Left, LinearGravity::Right,  LinearGravity::CenterHorizontal,
                                            LinearGravity::Top,  LinearGravity::Bottom, LinearGravity::CenterVertical};
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(item.getLayoutParameter());
    if (!parameter)
        item.setLayoutParameter(parameter = LinearLayoutParameter::create());

    const bool vertical = getDirection() == Direction::VERTICAL;
    if (!vertical && getDirection() != Direction::HORIZONTAL)
        return;
    if (vertical == (gravity_ <= Gravity::CENTER_HORIZONTAL))
        parameter->setGravity(kGravities[static_cast<int>(gravity_)]);
    const float gap = getIndex(&item) == 0 ? 0 : itemsMargin_;
    parameter->setMargin(vertical ? Margin{.top = gap} : Margin{.left = gap});
}

void ListView::doLayout() {
    if (!std::exchange(refreshViewDirty_, false))
        return;
    for (Widget* item : Vector(items_)) { // One that has removed itself has told only the container.
        if (item->getParent() != getInnerContainer())
            removeChild(item);
    }
    Size total(-itemsMargin_, -itemsMargin_);
    int order = 0;
    for (Widget* item : items_) {
        item->setLocalZOrder(order++);
        remedyLayoutParameter(*item);
        total = total + item->getContentSize() + Size(itemsMargin_, itemsMargin_);
    }
    if (getDirection() == Direction::VERTICAL)
        setInnerContainerSize({0, total.height});
    else if (getDirection() == Direction::HORIZONTAL)
        setInnerContainerSize({total.width, 0});
    getInnerContainer()->forceDoLayout();
}

// Snapping.

void ListView::setMagneticType(MagneticType type) {
    magneticType_ = type;
    startMagneticScroll();
}

// Halves the range towards whichever end lies nearer, which finds the closest item of a list laid out in a line.
Widget* ListView::getClosestItemToPosition(Vec2 target, Vec2 itemAnchorPoint) const {
    if (items_.empty())
        return nullptr;
    const auto distance = [&](std::size_t index) {
        return calculateItemPositionWithAnchor(*items_[index], itemAnchorPoint).distance(target);
    };
    std::size_t first = 0;
    std::size_t last = items_.size() - 1;
    float firstDistance = distance(first);
    float lastDistance = distance(last);
    while (last - first > 1) {
        const std::size_t mid = (first + last) / 2;
        const float midDistance = distance(mid);
        if (firstDistance <= lastDistance) {
            last = mid;
            lastDistance = midDistance;
        } else {
            first = mid;
            firstDistance = midDistance;
        }
    }
    return items_[firstDistance <= lastDistance ? first : last];
}

Widget* ListView::getClosestItemToPositionInCurrentView(Vec2 positionRatioInView, Vec2 itemAnchorPoint) const {
    return getClosestItemToPosition(getContentSize().at(positionRatioInView) - getInnerContainerPosition(),
                                    itemAnchorPoint);
}

Vec2 ListView::calculateItemDestination(Vec2 positionRatioInView, const Widget& item, Vec2 itemAnchorPoint) const {
    return getContentSize().at(positionRatioInView) - calculateItemPositionWithAnchor(item, itemAnchorPoint);
}

void ListView::scrollToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float seconds) {
    if (const Widget* item = getItem(index))
        startAutoScrollToDestination(calculateItemDestination(positionRatioInView, *item, itemAnchorPoint), seconds,
                                     true);
}

void ListView::startMagneticScroll() {
    const Vec2 point = getAnchorPointByMagneticType(magneticType_);
    if (isMagnetic())
        scrollToItem(getIndex(getClosestItemToPositionInCurrentView(point, point)), point, point);
}

void ListView::handleReleaseLogic(Touch* touch) {
    ScrollView::handleReleaseLogic(touch);
    if (!isAutoScrolling())
        startMagneticScroll();
}

void ListView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    if (isMagnetic())
        delta = flatten(delta);
    // A fling that ends outside is left to the bounce.
    if (isMagnetic() && getHowMuchOutOfBoundary(delta) == Vec2::ZERO) {
        Vec2 point = getAnchorPointByMagneticType(magneticType_);
        if (magneticType_ == MagneticType::BOTH_END && getDirection() == Direction::VERTICAL)
            point = delta.y > 0 ? anchor::kBottom : anchor::kTop;
        else if (magneticType_ == MagneticType::BOTH_END)
            point = delta.x > 0 ? anchor::kLeft : anchor::kRight;
        const Vec2 now = getContentSize().at(point) - getInnerContainerPosition();
        delta = now - calculateItemPositionWithAnchor(*getClosestItemToPosition(now - delta, point), point);
    }
    ScrollView::startAttenuatingAutoScroll(delta, initialVelocity);
}

Rect ListView::getBoundaries() const {
    const Size view = getContentSize();
    if (!isMagnetic() || !magneticAllowedOutOfBoundary_ || magneticType_ == MagneticType::BOTH_END)
        return ScrollView::getBoundaries();

    // The room before the first item, at the top left, and after the last, when either lies on the magnetic point. It
    // is kept along the list only, so that snapping never pulls the list across.
    const Size roomBefore = view - items_.front()->getContentSize();
    const Size roomAfter = view - items_.back()->getContentSize();
    Vec2 before;
    Vec2 after;
    using enum MagneticType;
    if (magneticType_ == CENTER) {
        before = roomBefore.at(anchor::kCenter);
        after = roomAfter.at(anchor::kCenter);
    } else if (magneticType_ == LEFT || magneticType_ == TOP) {
        after = roomAfter.at(anchor::kTopRight);
    } else {
        before = roomBefore.at(anchor::kTopRight);
    }
    before = flatten(before);
    after = flatten(after);
    return {before.x, after.y, view.width - before.x - after.x, view.height - before.y - after.y};
}

Ref* ListView::createInstance() {
    return create();
}

} // namespace rill::ui
