/*
 * Carries Node's life cycle, camera mask, colour and opacity on to a second list of children, once
 * Node has handled its own part. visit() sorts both lists and walks them around the node's own
 * drawing. Node's functions know nothing of protectedChildren_, so a new step that must reach the
 * whole subtree needs a pass over that list here as well.
 */
#include "engine/scene/ProtectedNode.h"

#include <cassert>

namespace rill {

ProtectedNode::~ProtectedNode() {
    // In a destructor a virtual call stays in this class: a subclass that overrides the removal is
    // already gone, and its version does not run.
    removeAllProtectedChildrenWithCleanup(true);
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
    assert(child && !child->getParent()); // Else the tree would hold it twice.
    protectedChildren_.append(child);
    // Without a parent yet, the child only stores the value.
    child->setLocalZOrder(localZOrder);
    child->setTag(tag);
    // Adopting comes last, so the child has its z order and tag before it gets a parent.
    adoptChild(protectedChildren_, child);
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
    // An unknown tag is ignored, and of several parts with the same tag one call removes one.
    if (Node* child = getProtectedChildByTag(tag))
        removeProtectedChild(child, cleanup);
}

void ProtectedNode::reorderProtectedChild(Node* child, int localZOrder) {
    protectedChildren_.markUnsorted();
    child->setOrderOfArrival(nextOrderOfArrival());
    child->setLocalZOrder(localZOrder);
}

void ProtectedNode::onEnter() {
    Node::onEnter();
    enterChildren(protectedChildren_);
}

void ProtectedNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    finishEnteringChildren(protectedChildren_);
}

void ProtectedNode::onExit() {
    Node::onExit();
    exitChildren(protectedChildren_);
}

void ProtectedNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    protectedChildren_.forEach([](Node* child) { child->onExitTransitionDidStart(); });
}

void ProtectedNode::cleanup() {
    Node::cleanup();
    protectedChildren_.forEach([](Node* child) { child->cleanup(); });
}

void ProtectedNode::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const ModelViewScope scope(*this);
    sortAllChildren();
    sortAllProtectedChildren();

    ChildList::Walk ordinary(children_);
    ChildList::Walk parts(protectedChildren_);
    // With ordinary children at -1 and 2 and parts at -3 and 0, the order is -1, -3, the node, 0,
    // 2.
    visitProtectedChildrenBehind(ordinary, renderer, flags);
    visitProtectedChildrenBehind(parts, renderer, flags);
    drawIfSeen(renderer, flags);
    visitRemainingChildren(parts, renderer, flags);
    visitRemainingChildren(ordinary, renderer, flags);
}

// The z order is asked of each child, as a part may answer for itself.
void ProtectedNode::visitProtectedChildrenBehind(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags) {
    // The list is sorted, so the first child at 0 or above ends the run. The walk stays on it, and
    // visitRemainingChildren goes on from there.
    while (walk.peek() && walk.peek()->getLocalZOrder() < 0)
        walk.next()->visit(renderer, modelViewTransform_, flags);
}

void ProtectedNode::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (applyToChildren)
        protectedChildren_.forEach([mask](Node* child) { child->setCameraMask(mask, true); });
}

void ProtectedNode::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Node's call must come first, as displayedOpacity_ is passed on from here.
    protectedChildren_.forEach([this](Node* child) { child->updateDisplayedOpacity(displayedOpacity_); });
}

void ProtectedNode::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    protectedChildren_.forEach([this](Node* child) { child->updateDisplayedColor(displayedColor_); });
}

void ProtectedNode::disableCascadeOpacity() {
    Node::disableCascadeOpacity();
    // Hands the parts full opacity in place of the node's, until the next updateDisplayedOpacity.
    protectedChildren_.forEach([](Node* child) { child->updateDisplayedOpacity(255); });
}

void ProtectedNode::disableCascadeColor() {
    Node::disableCascadeColor();
    protectedChildren_.forEach([](Node* child) { child->updateDisplayedColor(Color3B::WHITE); });
}

} // namespace rill
