/*
 * Keeps the child widgets in list order beside the scrolling container that holds them, and sizes
 * that container to fit one column or row. Changes of gravity, margin or view size only raise a
 * flag; doLayout acts on it when it next runs, and the jumps run it first. For snapping, the item
 * nearest to a chosen point of the view is looked up, and the scroll is made to end on it.
 * Children must come and go through the overrides here, which keep the record, the selected index
 * and the cached overshoot in step.
 */
#include "engine/widgets/scrolling/ListView.h"

#include "engine/core/ObjectFactory.h"

namespace rill::ui {

namespace {

const ObjectFactory::TypeEntry kListViewType("ListView", ListView::createInstance);

using LinearGravity = LinearLayoutParameter::LinearGravity;

// The result is in the container's coordinates. An item with its left at 0 and its bottom at 200,
// 100 wide and 50 high, has its centre at (50, 225).
Vec2 calculateItemPositionWithAnchor(const Widget& item, Vec2 anchorPoint) {
    return Vec2(item.getLeftBoundary(), item.getBottomBoundary()) + item.getContentSize().at(anchorPoint);
}

} // namespace

Vec2 ListView::getAnchorPointByMagneticType(MagneticType type) {
    using namespace anchor;
    // Indexed by the enum's value, so the order must be that of MagneticType. NONE needs an entry
    // as well, since startMagneticScroll looks the point up before it tests for snapping.
    constexpr Vec2 kAnchors[] = {kBottomLeft, kCenter, kTopLeft, kLeft, kRight, kTop, kBottom};
    return kAnchors[static_cast<int>(type)];
}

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
        // The copy is in no list yet, so its index is -1 and even the first one gets the full
        // margin here. The layout requested below goes over the items again with their real
        // indices.
        remedyLayoutParameter(*copy);
        addChild(copy);
    }
    requestDoLayout();
}

// Items.

void ListView::addChild(Node* child, int localZOrder, std::string_view name) {
    ScrollView::addChild(child, localZOrder, name);
    if (auto* item = dynamic_cast<Widget*>(child)) {
        // A new item goes to the end whatever z order was passed; doLayout later overwrites that
        // order with the index.
        items_.pushBack(item);
        onItemListChanged();
    }
}

// A widget that is no item leaves the selection as it is, where taking its index of -1 as one below the selection
// would move the selection to another item.
void ListView::removeChild(Node* child, bool cleanup) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
        // With item 3 selected, removing item 1 makes the selection 2, removing item 3 clears it,
        // and removing item 4 leaves it.
        if (const int index = getIndex(widget); curSelectedIndex_ != -1 && index != -1) {
            if (index < curSelectedIndex_)
                --curSelectedIndex_;
            else if (index == curSelectedIndex_)
                curSelectedIndex_ = -1;
        }
        items_.eraseObject(widget);
        onItemListChanged();
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    curSelectedIndex_ = -1;
    items_.clear();
    onItemListChanged();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    const RefPtr alive = this;
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::MOVED || !isTouchEnabled())
        return;
    // The touch may come from a widget deep inside an item, so this climbs to the one that sits
    // directly in the container. The selection changes even if the sender is not highlighted and
    // no event follows.
    for (const Widget* widget = sender; widget; widget = widget->getWidgetParent()) {
        if (widget->getParent() == getInnerContainer()) {
            curSelectedIndex_ = getIndex(widget);
            break;
        }
    }
    if (sender->isHighlighted())
        selectedItemEvent(type);
}

void ListView::selectedItemEvent(TouchEventType type) {
    const RefPtr keep = this;
    using enum EventType;
    sendCustomEvent(static_cast<int>(type == TouchEventType::BEGAN ? ON_SELECTED_ITEM_START : ON_SELECTED_ITEM_END));
}

// Layout.

void ListView::setDirection(Direction direction) {
    if (direction == Direction::VERTICAL || direction == Direction::HORIZONTAL)
        setLayoutType(direction == Direction::VERTICAL ? Type::VERTICAL : Type::HORIZONTAL);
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
    constexpr LinearGravity kGravities[] = {
        LinearGravity::LEFT, LinearGravity::RIGHT,  LinearGravity::CENTER_HORIZONTAL,
        LinearGravity::TOP,  LinearGravity::BOTTOM, LinearGravity::CENTER_VERTICAL};
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(item.getLayoutParameter());
    if (!parameter)
        item.setLayoutParameter(parameter = LinearLayoutParameter::create());

    const bool vertical = getDirection() == Direction::VERTICAL;
    if (!vertical && getDirection() != Direction::HORIZONTAL)
        return;
    // The first three values of Gravity belong to a column, the others to a row, and only a
    // matching one is applied. With CENTER_VERTICAL in a column, true meets false and the item
    // keeps the gravity it had.
    if (vertical == (gravity_ <= Gravity::CENTER_HORIZONTAL))
        parameter->setGravity(kGravities[static_cast<int>(gravity_)]);
    // The gap goes before each item but the first, which makes the n - 1 gaps that doLayout adds
    // to the container's size.
    const float gap = getIndex(&item) == 0 ? 0 : itemsMargin_;
    parameter->setMargin(vertical ? Margin{.top = gap} : Margin{.left = gap});
}

void ListView::doLayout() {
    if (!refreshViewDirty_)
        return;
    // An item that has taken itself out of the container has told only the container, and would still take room.
    for (Widget* item : Vector(items_)) {
        // The loop runs on a copy because removeChild erases from items_; it also corrects the
        // selected index.
        if (item->getParent() != getInnerContainer())
            removeChild(item);
    }
    int order = 0;
    // This has to follow the removals, since the item now at index 0 is the one without a gap. It
    // has to come before the sizes are summed, since PageView resizes its items in this pass.
    for (Widget* item : items_) {
        item->setLocalZOrder(order++);
        remedyLayoutParameter(*item);
    }
    // The unsigned size would wrap at 0 - 1, hence the test. Four items 50 high with a margin of
    // 10 have gaps of 30 and ask for a container 230 high.
    const float gaps = items_.empty() ? 0 : itemsMargin_ * static_cast<float>(items_.size() - 1);
    Size sum;
    for (const Widget* item : items_)
        sum = sum + item->getContentSize();
    if (getDirection() == Direction::VERTICAL)
        setInnerContainerSize({getContentSize().width, sum.height + gaps});
    else if (getDirection() == Direction::HORIZONTAL)
        setInnerContainerSize({sum.width + gaps, getContentSize().height});
    getInnerContainer()->forceDoLayout();
    refreshViewDirty_ = false;
}

void ListView::jumpToBottom() {
    doLayout();
    ScrollView::jumpToBottom();
}

// The top lies at the view's height minus the container's. For a view 100 high and ten new items
// of 50 without margin that is -400, but 0 while the container is still as high as the view. With
// no layout pending, doLayout returns at once.
void ListView::jumpToTop() {
    doLayout();
    ScrollView::jumpToTop();
}

void ListView::jumpToLeft() {
    doLayout();
    ScrollView::jumpToLeft();
}

void ListView::jumpToRight() {
    doLayout();
    ScrollView::jumpToRight();
}

void ListView::jumpToTopLeft() {
    doLayout();
    ScrollView::jumpToTopLeft();
}

void ListView::jumpToTopRight() {
    doLayout();
    ScrollView::jumpToTopRight();
}

void ListView::jumpToBottomLeft() {
    doLayout();
    ScrollView::jumpToBottomLeft();
}

void ListView::jumpToBottomRight() {
    doLayout();
    ScrollView::jumpToBottomRight();
}

void ListView::jumpToPercentVertical(float percent) {
    doLayout();
    ScrollView::jumpToPercentVertical(percent);
}

void ListView::jumpToPercentHorizontal(float percent) {
    doLayout();
    ScrollView::jumpToPercentHorizontal(percent);
}

void ListView::jumpToPercentBothDirection(Vec2 percent) {
    doLayout();
    ScrollView::jumpToPercentBothDirection(percent);
}

// Snapping.

void ListView::setMagneticType(MagneticType type) {
    magneticType_ = type;
    // The cached amount was measured against the edges of the former type.
    outOfBoundaryAmountDirty_ = true;
    startMagneticScroll();
}

// Halves the range towards whichever end lies nearer, which finds the closest item of a list laid out in a line.
Widget* ListView::getClosestItemToPosition(Vec2 target, Vec2 itemAnchorPoint) const {
    if (items_.empty())
        return nullptr;
    const auto distance = [&](std::size_t index) {
        return calculateItemPositionWithAnchor(*items_[index], itemAnchorPoint).distance(target);
    };
    // Take centres at 25, 75, 125, 175 and 225 and a target of 130. The ends are 105 and 95 away,
    // so first moves to index 2, at distance 5. That is now the nearer end, so last moves to 3,
    // the loop stops and item 2 is returned.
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
    // This is the container position that lays the item's point on the view's: for a view centre
    // at 50 and an item centre at 225 it is -175.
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
    // A scroll that the base has just started must not be replaced by a snap.
    if (!isAutoScrolling())
        startMagneticScroll();
}

void ListView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    if (isMagnetic())
        delta = flatten(delta);
    // A fling that ends outside is left to the bounce.
    if (isMagnetic() && getHowMuchOutOfBoundary(delta) == Vec2::ZERO) {
        Vec2 point = getAnchorPointByMagneticType(magneticType_);
        // Content moving up brings its bottom end into view, and content moving right its left
        // end, so the snap is made at that end.
        if (magneticType_ == MagneticType::BOTH_END && getDirection() == Direction::VERTICAL)
            point = delta.y > 0 ? anchor::kBottom : anchor::kTop;
        else if (magneticType_ == MagneticType::BOTH_END)
            point = delta.x > 0 ? anchor::kLeft : anchor::kRight;
        // This is the container's point now under the snapping point; now - delta is the one there
        // after the fling. With now at 350 and a delta of 60, the target is 290. If the item found
        // has its centre at 275, delta becomes 75 and the fling ends on that item.
        const Vec2 now = getContentSize().at(point) - getInnerContainerPosition();
        delta = now - calculateItemPositionWithAnchor(*getClosestItemToPosition(now - delta, point), point);
    }
    ScrollView::startAttenuatingAutoScroll(delta, initialVelocity);
}

// The edges are widened along the list only: an item wider or higher than the view across it would otherwise leave an
// amount across that no movement of the list can take away, so that the list would bounce on the spot and never snap.
Vec2 ListView::getHowMuchOutOfBoundary(Vec2 addition) {
    if (!isMagnetic() || !magneticAllowedOutOfBoundary_ || magneticType_ == MagneticType::BOTH_END)
        return ScrollView::getHowMuchOutOfBoundary(addition);

    const Size view = getContentSize();
    const Size firstRoom = view - items_.front()->getContentSize();
    const Size lastRoom = view - items_.back()->getContentSize();
    Vec2 first;
    Vec2 last;
    using enum MagneticType;
    // Room is what the view has left beside an item, and the edges move in by as much as the end
    // items need. In a column with a view 100 high and items of 40, CENTER moves the edges from 0
    // and 100 to 30 and 70. With the container's top at 70 the first item spans 30 to 70, centred
    // on 50. An item larger than the view has negative room, which moves its edge outwards.
    if (magneticType_ == CENTER) {
        first = firstRoom.at(anchor::kCenter);
        last = lastRoom.at(anchor::kCenter);
    } else if (magneticType_ == LEFT || magneticType_ == TOP) {
        last = lastRoom.at(anchor::kTopRight);
    } else {
        first = firstRoom.at(anchor::kTopRight);
    }
    first = flatten(first);
    last = flatten(last);
    const Rect edges = getBoundaries();
    const float left = edges.getMinX() + first.x;
    const float right = edges.getMaxX() - last.x;
    const float top = edges.getMaxY() - first.y;
    const float bottom = edges.getMinY() + last.y;
    return outOfBoundaryAgainst({left, bottom, right - left, top - bottom}, addition);
}

Ref* ListView::createInstance() {
    return create();
}

} // namespace rill::ui
