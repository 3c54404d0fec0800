// How the focus enters a layout, moves along it and leaves it.

#include "engine/widgets/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace rill::ui {
namespace {

using Direction = Widget::FocusDirection;

/// The steps of the search in progress. One that comes round a second time would come round for ever.
std::vector<std::tuple<const Layout*, const Widget*, bool>> searchPath;

bool isArrow(Direction direction) {
    return static_cast<int>(direction) <= static_cast<int>(Direction::DOWN);
}

bool isForward(Direction direction) {
    return direction == Direction::RIGHT || direction == Direction::DOWN;
}

Layout* parentLayoutOf(const Node* node) {
    return dynamic_cast<Layout*>(node->getParent());
}

/// The answer of a search that has nowhere to go.
Widget* stayAt(Widget* current) {
    return dynamic_cast<Layout*>(current) ? current : Widget::getCurrentFocusedWidget();
}

/// A distance in whole points; one beyond the range of a 32-bit number, such as that of an empty layout, counts as
/// the largest such number.
float wholeDistance(float distance) {
    constexpr float kLimit = 2147483648.0f;
    return distance > -kLimit && distance < kLimit ? std::trunc(distance) : 2147483647.0f;
}

} // namespace

Widget* Layout::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    const bool entering = std::exchange(focusPassing_, false) || isFocused();
    const std::tuple<const Layout*, const Widget*, bool> step(this, current, entering);
    if (std::find(searchPath.begin(), searchPath.end(), step) != searchPath.end())
        return getCurrentFocusedWidget();
    searchPath.push_back(step);
    Widget* found = entering ? receiveFocus(direction, current) : searchFocus(direction, current);
    searchPath.pop_back();
    return found;
}

Widget* Layout::searchFocus(FocusDirection direction, Widget* current) {
    const bool linear = layoutType_ == Type::HORIZONTAL || layoutType_ == Type::VERTICAL;
    if (!linear || !isArrow(direction) || !current || (!current->isFocused() && !dynamic_cast<Layout*>(current)))
        return current;
    if (runsAlong(direction))
        return isForward(direction) ? getNextFocusedWidget(direction, current)
                                    : getPreviousFocusedWidget(direction, current);
    const bool canLeave =
        !isLastWidgetInContainer(this, direction) || isWidgetAncestorSupportLoopFocus(current, direction);
    return canLeave ? Widget::findNextFocusedWidget(direction, this) : current;
}

Widget* Layout::receiveFocus(FocusDirection direction, Widget* current) {
    Widget* reached = passFocusToChild_ ? passFocusToChild(direction, current) : this;
    Layout* parent = parentLayoutOf(this);
    if (!parent || !dynamic_cast<Layout*>(reached))
        return reached;
    // The parent looks on from this layout, which has passed the focus up.
    parent->focusPassing_ = true;
    return parent->findNextFocusedWidget(direction, this);
}

Widget* Layout::passFocusToChild(FocusDirection direction, Widget* current) {
    if (!checkFocusEnabledChild())
        return this;
    Widget* previous = getCurrentFocusedWidget();
    findProperSearchingFunctor(direction, previous);
    return giveFocus(direction, current, getChildWidgetByIndex(passFocusFunctor_(direction, previous)));
}

Widget* Layout::giveFocus(FocusDirection direction, Widget* current, Widget* next) {
    if (auto* layout = dynamic_cast<Layout*>(next)) {
        layout->focusPassing_ = true;
        return layout->findNextFocusedWidget(direction, layout);
    }
    dispatchFocusEvent(current, next);
    return next;
}

Widget* Layout::getNextFocusedWidget(FocusDirection direction, Widget* current) {
    return walkFocus(direction, current, 1);
}

Widget* Layout::getPreviousFocusedWidget(FocusDirection direction, Widget* current) {
    return walkFocus(direction, current, -1);
}

/// Steps along the children from `current`; each widget that takes no focus stands in for the current one, so a
/// walk that finds nothing ends at the last of them.
Widget* Layout::walkFocus(FocusDirection direction, Widget* current, int step) {
    const int count = static_cast<int>(children_.size());
    // A walk that comes back to a widget it has already passed over would go round for ever.
    std::vector<const Widget*> passed;
    for (;;) {
        const int at = static_cast<int>(children_.nodes().getIndex(current)) + step;
        Widget* next = nullptr;
        if (at >= 0 && at < count) {
            next = getChildWidgetByIndex(at);
            if (!next)
                return current;
        } else if (loopFocus_) {
            if (!checkFocusEnabledChild())
                return stayAt(current);
            next = getChildWidgetByIndex(step > 0 ? 0 : count - 1);
        } else {
            const bool canLeave =
                !isLastWidgetInContainer(current, direction) || isWidgetAncestorSupportLoopFocus(this, direction);
            return canLeave ? Widget::findNextFocusedWidget(direction, this) : stayAt(current);
        }
        if (next->isFocusEnabled())
            return giveFocus(direction, current, next);
        if (std::ranges::find(passed, next) != passed.end())
            return stayAt(current);
        passed.push_back(next);
        current = next;
    }
}

/// A layout whose first widget lies ahead of `base` is entered at its nearest child. One whose first widget lies
/// behind has been reached by wrapping round, and is entered at its farthest.
void Layout::findProperSearchingFunctor(FocusDirection direction, const Widget* base) {
    // Without a widget to measure from, the layout is entered as the last time.
    const Widget* first = findFirstNonLayoutWidget();
    if (!base || !first)
        return;
    const Vec2 from = getWorldCenterPoint(*base);
    const Vec2 to = getWorldCenterPoint(*first);
    bool ahead = false;
    switch (direction) {
    case Direction::LEFT:
        ahead = to.x < from.x;
        break;
    case Direction::RIGHT:
        ahead = to.x >= from.x;
        break;
    case Direction::UP:
        ahead = to.y > from.y;
        break;
    case Direction::DOWN:
        ahead = to.y < from.y;
        break;
    default:
        return;
    }
    if (ahead)
        passFocusFunctor_ = [this](FocusDirection way, const Widget* at) {
            return findNearestChildWidgetIndex(way, at);
        };
    else
        passFocusFunctor_ = [this](FocusDirection way, const Widget* at) {
            return findFarthestChildWidgetIndex(way, at);
        };
}

int Layout::findNearestChildWidgetIndex(FocusDirection direction, const Widget* base) const {
    return findChildWidgetIndex(Search::Nearest, direction, base);
}

int Layout::findFarthestChildWidgetIndex(FocusDirection direction, const Widget* base) const {
    return findChildWidgetIndex(Search::Farthest, direction, base);
}

/// The index among all children; the first of equal distances wins, and 0 when none beats the starting distance.
int Layout::findChildWidgetIndex(Search search, FocusDirection direction, const Widget* base) const {
    if (!base || base == this)
        return findFirstFocusEnabledWidgetIndex();
    if (static_cast<int>(direction) > static_cast<int>(Direction::DOWN) || children_.size() == 0)
        return 0;
    const bool nearest = search == Search::Nearest;
    const Vec2 from = getWorldCenterPoint(*base);
    float best = nearest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    int found = 0;
    for (int index = 0; index < static_cast<int>(children_.size()); ++index) {
        const auto* widget = dynamic_cast<const Widget*>(children_.nodes().at(index));
        if (!widget || !widget->isFocusEnabled())
            continue;
        const auto* layout = dynamic_cast<const Layout*>(widget);
        const float distance =
            layout ? layout->calculateDistance(search, *base) : (getWorldCenterPoint(*widget) - from).length();
        if (nearest ? distance < best : distance > best) {
            best = distance;
            found = index;
        }
    }
    return found;
}

int Layout::findFirstFocusEnabledWidgetIndex() const {
    for (int index = 0; index < static_cast<int>(children_.size()); ++index)
        if (const auto* widget = dynamic_cast<const Widget*>(children_.nodes().at(index));
            widget && widget->isFocusEnabled())
            return index;
    return 0;
}

/// The first widget at the index or after it, else the first before it.
Widget* Layout::getChildWidgetByIndex(int index) const {
    const int count = static_cast<int>(children_.size());
    for (int at = std::max(index, 0); at < count; ++at)
        if (auto* widget = dynamic_cast<Widget*>(children_.nodes().at(at)))
            return widget;
    for (int at = 0; at < std::min(index, count); ++at)
        if (auto* widget = dynamic_cast<Widget*>(children_.nodes().at(at)))
            return widget;
    return nullptr;
}

bool Layout::checkFocusEnabledChild() const {
    return std::ranges::any_of(getChildWidgets(), &Widget::isFocusEnabled);
}

/// In whole points, but for a layout without children, which loses either search.
float Layout::calculateDistance(Search search, const Widget& base) const {
    const bool nearest = search == Search::Nearest;
    float best = nearest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    const Vec2 point = getWorldCenterPoint(base);
    for (const Widget* widget : getChildWidgets()) {
        const auto* layout = dynamic_cast<const Layout*>(widget);
        if (!layout && !widget->isFocusEnabled())
            continue;
        const float distance = wholeDistance(layout ? layout->calculateDistance(search, base)
                                                    : (getWorldCenterPoint(*widget) - point).length());
        best = nearest ? std::min(best, distance) : std::max(best, distance);
    }
    return best;
}

Widget* Layout::findFirstNonLayoutWidget() const {
    for (Widget* widget : getChildWidgets()) {
        const auto* layout = dynamic_cast<const Layout*>(widget);
        if (Widget* found = layout ? layout->findFirstNonLayoutWidget() : widget)
            return found;
    }
    return nullptr;
}

Vec2 Layout::getWorldCenterPoint(const Widget& widget) {
    const auto* layout = dynamic_cast<const Layout*>(&widget);
    return widget.convertToWorldSpace((layout ? layout->getLayoutAccumulatedSize() : widget.getContentSize()).center());
}

/// The children's sizes added up along the layout, and averaged across it.
Size Layout::getLayoutAccumulatedSize() const {
    Size sum;
    int count = 0;
    for (const Widget* widget : getChildWidgets()) {
        if (const auto* layout = dynamic_cast<const Layout*>(widget)) {
            sum = sum + layout->getLayoutAccumulatedSize();
            continue;
        }
        const Margin margin = widget->getLayoutParameter() ? widget->getLayoutParameter()->getMargin() : Margin();
        sum = sum + widget->getContentSize() + Size(margin.left + margin.right, margin.top + margin.bottom) / 2;
        ++count;
    }
    if (count > 0 && layoutType_ == Type::HORIZONTAL)
        sum.height -= sum.height / count * (count - 1);
    if (count > 0 && layoutType_ == Type::VERTICAL)
        sum.width -= sum.width / count * (count - 1);
    return sum;
}

bool Layout::runsAlong(FocusDirection direction) const {
    if (!isArrow(direction))
        return false;
    const bool sideways = direction == Direction::LEFT || direction == Direction::RIGHT;
    return layoutType_ == (sideways ? Type::HORIZONTAL : Type::VERTICAL);
}

bool Layout::isLastWidgetInContainer(const Widget* widget, FocusDirection direction) {
    for (const Layout* parent = nullptr; (parent = parentLayoutOf(widget)); widget = parent) {
        if (parent->layoutType_ == Type::ABSOLUTE || parent->layoutType_ == Type::RELATIVE || !isArrow(direction))
            return false;
        const auto& siblings = parent->getChildren();
        if (parent->runsAlong(direction) && widget != (isForward(direction) ? siblings.back() : siblings.front()))
            return false;
    }
    return true;
}

bool Layout::isWidgetAncestorSupportLoopFocus(const Widget* widget, FocusDirection direction) {
    for (const Layout* parent = parentLayoutOf(widget); parent; parent = parentLayoutOf(parent)) {
        if (parent->loopFocus_ && parent->runsAlong(direction))
            return true;
        if (parent->loopFocus_ && (parent->layoutType_ == Type::ABSOLUTE || parent->layoutType_ == Type::RELATIVE))
            return false;
    }
    return false;
}

} // namespace rill::ui
