/*
 * Places a container's widgets in one pass: down a column, along a row, or relative to the parent
 * or a named sibling. The linear managers gather the widgets and hand them to a rule, which uses
 * up the area as it goes. The relative manager instead repeats over its list until waiting widgets
 * have had their turn, passing the current widget and its position between its methods through
 * fields. All three rest on the same arithmetic, which turns a place on each axis into a position
 * with y growing upwards.
 */
#include "engine/widgets/LayoutManager.h"

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rill::ui {
namespace LayoutRules {
namespace {

using Align = RelativeLayoutParameter::RelativeAlign;
using Gravity = LinearLayoutParameter::LinearGravity;

/// A place along one axis, against a reference that runs from its low end (left, bottom) to its high one.
enum Place { Before, Low, Middle, High, After };

// Since y grows upwards, High in `y` means the top edge and After means above the reference.
struct Placement {
    Place x;
    Place y;
};

/// In the order of `RelativeAlign`.
constexpr std::array<Placement, 22> kPlacements{{
    {Low, High},                                      // none
    {Low, High},    {Middle, High},   {High, High},   // at the parent's top
    {Low, Middle},  {Middle, Middle}, {High, Middle}, // across its middle
    {Low, Low},     {Middle, Low},    {High, Low},    // at its bottom
    {Low, After},   {Middle, After},  {High, After},  // above the sibling
    {Before, High}, {Before, Middle}, {Before, Low},  // left of it
    {After, High},  {After, Middle},  {After, Low},   // right of it
    {Low, Before},  {Middle, Before}, {High, Before}, // below it
}};

/// Where something of this length begins.
float startAt(Place place, float low, float high, float length) {
    // The entries follow the order of `Place`, which serves as the index. With a reference from 0
    // to 100 and a length of 20 they are -20, 0, 40, 80 and 100.
    return std::array{low - length, low, (low + high - length) / 2, high - length, high}[place];
}

/// The margin that counts is the one that faces the edge placed against.
float marginShift(Place place, float lowMargin, float highMargin) {
    // Indexed like `startAt`. With a low margin of 5 and a high one of 8 the shifts are -8, 5, 0,
    // -8 and 5: a widget placed Before the reference faces it with its high side, and a centred
    // one ignores both margins.
    return std::array{-highMargin, lowMargin, 0.0f, -highMargin, lowMargin}[place];
}

// `startAt` yields the lower left corner, while a node's position is that of its anchor point, so
// the anchor's offset within the widget is added. A widget 20 wide that begins at 40 with its
// anchor in the middle gets x = 50.
Vec2 positionAt(const Widget& widget, Placement placement, const Rect& reference) {
    const Size size = widget.getContentSize();
    return Vec2(startAt(placement.x, reference.getMinX(), reference.getMaxX(), size.width),
                startAt(placement.y, reference.getMinY(), reference.getMaxY(), size.height)) +
           size.at(widget.getAnchorPoint());
}

// Null when the widget has no parameter or one of another kind, which is how the linear rules tell
// whom to skip.
const LinearLayoutParameter* linear(const Widget* widget) {
    return dynamic_cast<const LinearLayoutParameter*>(widget->getLayoutParameter());
}

// The relative manager uses the result unchecked, because `getAllWidgets` admits just the widgets
// that have this kind of parameter.
const RelativeLayoutParameter* relative(const Widget* widget) {
    return dynamic_cast<const RelativeLayoutParameter*>(widget->getLayoutParameter());
}

// Guards the index into `kPlacements`. A negative value turns into a huge one in the cast and
// fails too, while NONE is entry 0 and passes.
bool isKnown(Align align) {
    return static_cast<std::size_t>(align) < kPlacements.size();
}

} // namespace

void layOutVertically(std::span<Widget* const> widgets, Size area) {
    for (Widget* widget : widgets) {
        if (!linear(widget))
            continue;
        const Gravity gravity = linear(widget)->getGravity();
        const Margin& margin = linear(widget)->getMargin();
        // A gravity that has no meaning across a column, such as TOP, falls through to the left
        // side.
        const Place x = gravity == Gravity::RIGHT ? High : gravity == Gravity::CENTER_HORIZONTAL ? Middle : Low;
        // Placed as a plain node, which leaves the widget's position percent as it was.
        widget->Node::setPosition(positionAt(*widget, {x, High}, {Vec2(), area}) + Vec2(margin.left, -margin.top));
        // The area's top sinks to where the next widget may begin, so this has to follow the
        // placing. In a height of 100, a widget 20 high with top and bottom margins of 5 spans 95
        // down to 75 and leaves 70.
        area.height = widget->getBottomBoundary() - margin.bottom;
    }
}

void layOutHorizontally(std::span<Widget* const> widgets, Size area) {
    float left = 0;
    for (Widget* widget : widgets) {
        if (!linear(widget))
            continue;
        const Gravity gravity = linear(widget)->getGravity();
        const Margin& margin = linear(widget)->getMargin();
        const Place y = gravity == Gravity::BOTTOM ? Low : gravity == Gravity::CENTER_VERTICAL ? Middle : High;
        // The reference keeps the full width of the area although it starts at `left`; this does
        // no harm, as Low reads just its left edge.
        widget->setPosition(positionAt(*widget, {Low, y}, {Vec2(left, 0), area}) + Vec2(margin.left, -margin.top));
        // Read after the widget has moved. From 0, a widget 20 wide with side margins of 5 ends at
        // 25, and the next one starts from 30.
        left = widget->getRightBoundary() + margin.right;
    }
}

} // namespace LayoutRules

using LayoutRules::Align;

namespace {

/// The container's widgets, held for the pass so that placing one cannot free another.
std::vector<RefPtr<Widget>> widgetsOf(const LayoutProtocol& layout) {
    std::vector<RefPtr<Widget>> widgets;
    for (Node* element : layout.getLayoutElements())
        if (auto* widget = dynamic_cast<Widget*>(element))
            widgets.emplace_back(widget);
    return widgets;
}

template <void (*rule)(std::span<Widget* const>, Size)>
void layOut(const LayoutProtocol& layout) {
    // `held` has to outlive the call to the rule, which works on bare pointers to the same
    // widgets.
    const std::vector<RefPtr<Widget>> held = widgetsOf(layout);
    std::vector<Widget*> widgets(held.begin(), held.end());
    rule(widgets, layout.getLayoutContentSize());
}

} // namespace

void LinearVerticalLayoutManager::doLayout(LayoutProtocol* layout) {
    layOut<LayoutRules::layOutVertically>(*layout);
}

void LinearHorizontalLayoutManager::doLayout(LayoutProtocol* layout) {
    layOut<LayoutRules::layOutHorizontally>(*layout);
}

RelativeLayoutManager::RelativeLayoutManager() = default;
RelativeLayoutManager::~RelativeLayoutManager() = default;

// One pass per widget is enough for the longest chain. If three widgets each wait for the next in
// the list, the first pass places the third, the second pass the second, and the last pass the
// first.
void RelativeLayoutManager::doLayout(LayoutProtocol* layout) {
    const std::vector<RefPtr<Widget>> held = widgetsOf(*layout);
    getAllWidgets(layout);
    while (unlayoutChildCount_ > 0) {
        for (const RefPtr<Widget>& child : widgetChildren_) {
            auto* parameter = static_cast<RelativeLayoutParameter*>(child->getLayoutParameter());
            if (parameter->isPut())
                continue;
            // The two calculations below read `widget_` and leave their result in the final
            // position fields; the margins are added to what the first one stored, so their order
            // matters.
            widget_ = child.get();
            if (calculateFinalPositionWithRelativeWidget(layout)) {
                calculateFinalPositionWithRelativeAlign();
                widget_->setPosition(Vec2(finalPositionX_, finalPositionY_));
                parameter->setPut(true);
            }
        }
        // Counts passes and not placed widgets, so the loop ends even when a circle of references
        // is never resolved.
        --unlayoutChildCount_;
    }
    widgetChildren_.clear();
}

void RelativeLayoutManager::getAllWidgets(LayoutProtocol* layout) {
    for (Node* element : layout->getLayoutElements()) {
        auto* widget = dynamic_cast<Widget*>(element);
        if (!widget)
            continue;
        if (auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget->getLayoutParameter())) {
            // The mark lives in the parameter and outlasts a pass, so it is cleared here; a widget
            // still marked from an earlier layout would be passed over.
            parameter->setPut(false);
            ++unlayoutChildCount_;
            widgetChildren_.emplace_back(widget);
        }
    }
}

// The first widget in the list with the name wins, and its parameter is remembered for the
// caller's check. A widget that names itself finds itself, and so waits without ever being placed.
Widget* RelativeLayoutManager::getRelativeWidget(Widget* widget) {
    const std::string& relativeName = LayoutRules::relative(widget)->getRelativeToWidgetName();
    if (relativeName.empty())
        return nullptr;
    for (const RefPtr<Widget>& sibling : widgetChildren_) {
        auto* parameter = static_cast<RelativeLayoutParameter*>(sibling->getLayoutParameter());
        if (parameter->getRelativeName() == relativeName) {
            relativeWidgetLP_ = parameter;
            return sibling.get();
        }
    }
    return nullptr;
}

// The position starts at the origin, which is what remains when the sibling is missing or the
// alignment is not in the table. With a missing sibling the margins are still added afterwards.
bool RelativeLayoutManager::calculateFinalPositionWithRelativeWidget(LayoutProtocol* layout) {
    finalPositionX_ = finalPositionY_ = 0;
    const Widget* sibling = getRelativeWidget(widget_);
    const Align align = LayoutRules::relative(widget_)->getAlign();
    if (!LayoutRules::isKnown(align))
        return true;
    Rect reference{Vec2(), layout->getLayoutContentSize()};
    // Relies on the order of `RelativeAlign`: from this value on, the alignments refer to a
    // sibling, and those before it to the parent.
    if (align >= Align::LOCATION_ABOVE_LEFTALIGN) {
        if (!sibling)
            return true;
        // A sibling yet to be placed would give stale boundaries, so the widget is left for a
        // later pass.
        if (relativeWidgetLP_ && !relativeWidgetLP_->isPut())
            return false;
        reference = {{sibling->getLeftBoundary(), sibling->getBottomBoundary()}, sibling->getContentSize()};
    }
    const Vec2 position =
        LayoutRules::positionAt(*widget_, LayoutRules::kPlacements[static_cast<std::size_t>(align)], reference);
    finalPositionX_ = position.x;
    finalPositionY_ = position.y;
    return true;
}

// The vertical axis passes the bottom margin as the low one. A widget above its sibling is thus
// raised by its bottom margin, and one at the parent's top is lowered by its top margin.
void RelativeLayoutManager::calculateFinalPositionWithRelativeAlign() {
    const RelativeLayoutParameter* parameter = LayoutRules::relative(widget_);
    const Align align = parameter->getAlign();
    if (!LayoutRules::isKnown(align))
        return;
    const Margin& margin = parameter->getMargin();
    const LayoutRules::Placement placement = LayoutRules::kPlacements[static_cast<std::size_t>(align)];
    finalPositionX_ += LayoutRules::marginShift(placement.x, margin.left, margin.right);
    finalPositionY_ += LayoutRules::marginShift(placement.y, margin.bottom, margin.top);
}

} // namespace rill::ui
