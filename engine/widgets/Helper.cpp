/*
 * Starts layout refreshes for a node's children, and measures nodes in world and in screen
 * coordinates.
 */
#include "engine/widgets/Helper.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LayoutComponent.h"

#include <algorithm>

namespace rill::ui::Helper {
namespace {

bool layoutActive = true;

} // namespace

void doLayout(Node* root) {
    if (!layoutActive)
        return;
    // Walks a copy of the list, so a refresh that adds or removes children does not disturb the
    // loop.
    for (Node* child : Vector<Node*>(root->getChildren()))
        if (LayoutComponent* component = LayoutComponent::find(*child))
            component->refreshLayout();
}

void setLayoutActive(bool active) {
    layoutActive = active;
}

// A mirrored node has its corners swapped: with x at 100 and 0, the minimum and the absolute
// difference still give 0 and a width of 100.
Rect getWorldBox(const Node* node) {
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace(node->getContentSize().at({1, 1}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Measured from the box of the two corners, so that a mirrored node gives a native view a frame of positive size.
Rect convertBoundingBoxToScreen(const Node* node) {
    const Director* director = Director::getInstance();
    const GLView* view = director->getGLView();
    const Rect box = getWorldBox(node);
    // World y grows upwards and frame y downwards, hence the top edge and the minus sign. In a
    // 400x300 window shown at scale 2 in an 800x600 frame, a top left of (100, 250) lands at (200,
    // 100).
    const Vec2 fromCentre = Vec2(box.getMinX(), box.getMaxY()) - director->getWinSize().center();
    return {view->getFrameSize().center() + Vec2(fromCentre.x * view->getScaleX(), -fromCentre.y * view->getScaleY()),
            {box.size.width * view->getScaleX(), box.size.height * view->getScaleY()}};
}

} // namespace rill::ui::Helper
