/*
 * Turns one axis's edge, margin, percentage and stretch rules into a position and length for the
 * owner, and measures margins back from where the owner stands. Both directions share the same
 * arithmetic: the node is read into an extent, the rules change that copy, and only the refresh
 * writes the result back. The setters for rules just store them, while those for percentages may
 * resize the owner at once. Descendants follow last, because they are measured against the owner's
 * new size.
 */
#include "engine/widgets/LayoutComponent.h"

#include "engine/widgets/Helper.h"
#include "engine/widgets/scrolling/PageView.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace rill::ui {
namespace {

using Axis = LayoutComponent::Axis;

/// A node along one axis of its parent.
struct Extent {
    // Where the anchor point lies, not the low end.
    float position;
    float length;
    // A fraction of the length: 0 at the low end, 1 at the high end.
    float anchor;
    float parentLength;
};

// The node must have a parent, which is dereferenced unchecked; callers test for one first.
Extent widthOf(const Node& node) {
    return {node.getPositionX(), node.getContentSize().width, node.getAnchorPoint().x,
            node.getParent()->getContentSize().width};
}

Extent heightOf(const Node& node) {
    return {node.getPositionY(), node.getContentSize().height, node.getAnchorPoint().y,
            node.getParent()->getContentSize().height};
}

/// The low and high margins.
std::pair<float, float> measureMargins(const Extent& extent) {
    // With a parent of 100 and a node of length 20 anchored at 0.5 and placed at 50, both margins
    // come to 40. A node reaching beyond its parent gets a negative margin.
    const float low = extent.position - extent.anchor * extent.length;
    return {low, extent.parentLength - (extent.position + (1 - extent.anchor) * extent.length)};
}

// Works on a copy, so whatever no rule touches comes back as it was measured.
Extent applyRules(const Axis& axis, Extent extent, bool percentOnly) {
    using enum Axis::Edge;
    if (percentOnly && axis.edge != None)
        return extent;
    const bool stretch = axis.stretch && !percentOnly;
    // Only a centred stretch takes its length from the margins: a parent of 200 with margins 20
    // and 30 gives 150. Stretching at another edge or none uses the size percentage, even if that
    // is not switched on.
    if (stretch && axis.edge == Center)
        extent.length = std::max(extent.parentLength - axis.lowMargin - axis.highMargin, 0.0f);
    else if (stretch || axis.usingSizePercent)
        extent.length = extent.parentLength * axis.sizePercent;

    // The length has to be settled first, since the position depends on it. With a parent of 200,
    // a high margin of 10, length 40 and anchor 0.5, the anchor point lands at 170. An unstretched
    // centre follows the position percentage, not the exact middle.
    if (axis.edge == High)
        extent.position = extent.parentLength - axis.highMargin - (1 - extent.anchor) * extent.length;
    else if (axis.edge == Low || stretch)
        extent.position = axis.lowMargin + extent.anchor * extent.length;
    else if (axis.edge == Center || axis.usingPositionPercent)
        extent.position = extent.parentLength * axis.positionPercent;
    return extent;
}

/// A page view sizes its pages itself, so there the rules go on with what the pages hold.
void refreshDescendants(Node& node) {
    // The exact type is compared, so a class derived from the page view takes the ordinary path.
    if (typeid(node) != typeid(PageView)) {
        Helper::doLayout(&node);
        return;
    }
    auto& pages = static_cast<PageView&>(node);
    pages.forceDoLayout();
    // Walks a copy of the list, so a layout that alters the pages cannot upset the loop.
    for (Widget* page : Vector(pages.getItems()))
        Helper::doLayout(page);
}

} // namespace

LayoutComponent* LayoutComponent::find(const Node& node) {
    return dynamic_cast<LayoutComponent*>(node.getComponent(kName));
}

// A non-null result also proves that there is an owner, which callers rely on.
Node* LayoutComponent::getOwnerParent() const {
    return owner_ ? owner_->getParent() : nullptr;
}

void LayoutComponent::setHorizontal(const Axis& rules) {
    // The cast needs both enumerations to keep the same order: none, low, high, centre.
    horizontalEdge_ = static_cast<HorizontalEdge>(rules.edge);
    leftMargin_ = rules.lowMargin;
    rightMargin_ = rules.highMargin;
    usingPositionPercentX_ = rules.usingPositionPercent;
    positionPercentX_ = rules.positionPercent;
    usingPercentWidth_ = rules.usingSizePercent;
    percentWidth_ = rules.sizePercent;
    usingStretchWidth_ = rules.stretch;
}

LayoutComponent::Axis LayoutComponent::getHorizontal() const {
    // Filled by position, so the order must match the fields of the axis; swapped margins would
    // still compile.
    return {static_cast<Axis::Edge>(horizontalEdge_),
            leftMargin_,
            rightMargin_,
            usingPositionPercentX_,
            positionPercentX_,
            usingPercentWidth_,
            percentWidth_,
            usingStretchWidth_};
}

void LayoutComponent::setVertical(const Axis& rules) {
    verticalEdge_ = static_cast<VerticalEdge>(rules.edge);
    bottomMargin_ = rules.lowMargin;
    topMargin_ = rules.highMargin;
    usingPositionPercentY_ = rules.usingPositionPercent;
    positionPercentY_ = rules.positionPercent;
    usingPercentHeight_ = rules.usingSizePercent;
    percentHeight_ = rules.sizePercent;
    usingStretchHeight_ = rules.stretch;
}

LayoutComponent::Axis LayoutComponent::getVertical() const {
    return {static_cast<Axis::Edge>(verticalEdge_),
            bottomMargin_,
            topMargin_,
            usingPositionPercentY_,
            positionPercentY_,
            usingPercentHeight_,
            percentHeight_,
            usingStretchHeight_};
}

void LayoutComponent::setPercentContentSize(const Vec2& percent) {
    setPercentWidth(percent.x);
    setPercentHeight(percent.y);
}

void LayoutComponent::setPercentWidth(float percent) {
    percentWidth_ = percent;
    // The percentage is kept even when it cannot be applied yet; a later refresh picks it up.
    if (const Node* parent = getOwnerParent(); parent && usingPercentWidth_) {
        owner_->setContentSize({parent->getContentSize().width * percent, owner_->getContentSize().height});
        refreshHorizontalMargin();
    }
}

void LayoutComponent::setPercentHeight(float percent) {
    percentHeight_ = percent;
    if (const Node* parent = getOwnerParent(); parent && usingPercentHeight_) {
        owner_->setContentSize({owner_->getContentSize().width, parent->getContentSize().height * percent});
        refreshVerticalMargin();
    }
}

void LayoutComponent::refreshHorizontalMargin() {
    // Without a parent the old margins stand.
    if (getOwnerParent())
        std::tie(leftMargin_, rightMargin_) = measureMargins(widthOf(*owner_));
}

void LayoutComponent::refreshVerticalMargin() {
    if (getOwnerParent())
        std::tie(bottomMargin_, topMargin_) = measureMargins(heightOf(*owner_));
}

void LayoutComponent::refreshLayout() {
    // An inactive component stops here too, before its descendants are reached.
    if (!actived_ || !getOwnerParent())
        return;
    const Extent x = applyRules(getHorizontal(), widthOf(*owner_), isPercentOnly_);
    const Extent y = applyRules(getVertical(), heightOf(*owner_), isPercentOnly_);
    owner_->setPosition(Vec2(x.position, y.position));
    owner_->setContentSize({x.length, y.length});
    refreshDescendants(*owner_);
}

} // namespace rill::ui
