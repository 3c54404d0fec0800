#include "engine/widgets/LayoutComponent.h"

#include "engine/widgets/Helper.h"
#include "engine/widgets/scrolling/PageView.h"

#include <algorithm>
#include <typeinfo>

namespace rill::ui {
namespace {

using Axis = LayoutComponent::Axis;

/// A node along one axis of its parent.
struct Extent {
    float position;
    float length;
    float anchor;
    float parentLength;
};

Extent widthOf(const Node& node) {
    return {node.getPositionX(), node.getContentSize().width, node.getAnchorPoint().x,
            node.getParent()->getContentSize().width};
}

Extent heightOf(const Node& node) {
    return {node.getPositionY(), node.getContentSize().height, node.getAnchorPoint().y,
            node.getParent()->getContentSize().height};
}

void measureMargins(Axis& axis, const Extent& extent) {
    axis.lowMargin = extent.position - extent.anchor * extent.length;
    axis.highMargin = extent.parentLength - axis.lowMargin - extent.length;
}

Extent applyRules(const Axis& axis, Extent extent, bool percentOnly) {
    using enum Axis::Edge;
    if (percentOnly && axis.edge != None)
        return extent;
    const bool stretch = axis.stretch && !percentOnly;
    if (stretch && axis.edge == Center)
        extent.length = std::max(extent.parentLength - axis.lowMargin - axis.highMargin, 0.0f);
    else if (stretch || axis.usingSizePercent)
        extent.length = extent.parentLength * axis.sizePercent;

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
    if (typeid(node) != typeid(PageView)) {
        Helper::doLayout(&node);
        return;
    }
    auto& pages = static_cast<PageView&>(node);
    pages.forceDoLayout();
    for (Widget* page : Vector(pages.getItems()))
        Helper::doLayout(page);
}

} // namespace

LayoutComponent* LayoutComponent::find(const Node& node) {
    return dynamic_cast<LayoutComponent*>(node.getComponent(kName));
}

Node* LayoutComponent::getOwnerParent() const {
    return owner_ ? owner_->getParent() : nullptr;
}

void LayoutComponent::setPercentContentSize(const Vec2& percent) {
    setPercentWidth(percent.x);
    setPercentHeight(percent.y);
}

void LayoutComponent::setPercentWidth(float percent) {
    horizontal_.sizePercent = percent;
    if (const Node* parent = getOwnerParent(); parent && horizontal_.usingSizePercent) {
        owner_->setContentSize({parent->getContentSize().width * percent, owner_->getContentSize().height});
        refreshHorizontalMargin();
    }
}

void LayoutComponent::setPercentHeight(float percent) {
    vertical_.sizePercent = percent;
    if (const Node* parent = getOwnerParent(); parent && vertical_.usingSizePercent) {
        owner_->setContentSize({owner_->getContentSize().width, parent->getContentSize().height * percent});
        refreshVerticalMargin();
    }
}

void LayoutComponent::refreshHorizontalMargin() {
    if (getOwnerParent())
        measureMargins(horizontal_, widthOf(*owner_));
}

void LayoutComponent::refreshVerticalMargin() {
    if (getOwnerParent())
        measureMargins(vertical_, heightOf(*owner_));
}

void LayoutComponent::refreshLayout() {
    if (!active_ || !getOwnerParent())
        return;
    const Extent x = applyRules(horizontal_, widthOf(*owner_), percentOnly_);
    const Extent y = applyRules(vertical_, heightOf(*owner_), percentOnly_);
    owner_->setPosition(Vec2(x.position, y.position));
    owner_->setContentSize({x.length, y.length});
    refreshDescendants(*owner_);
}

} // namespace rill::ui
