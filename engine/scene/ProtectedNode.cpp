#include "engine/scene/ProtectedNode.h"

namespace rill {

ProtectedNode::~ProtectedNode() {
    removeAllProtectedChildren();
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
    child->setLocalZOrder(localZOrder);
    child->setTag(tag);
    attachChild(protectedChildren_, child, localZOrder);
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
    removeProtectedChild(getProtectedChildByTag(tag), cleanup);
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

void ProtectedNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    protectedChildren_.forEach([](Node* child) { child->onExitTransitionDidStart(); });
}

void ProtectedNode::onExit() {
    Node::onExit();
    exitChildren(protectedChildren_);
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
    visitChildrenBehind(ordinary, renderer, flags);
    visitChildrenBehind(parts, renderer, flags);
    drawIfSeen(renderer, flags);
    visitRemainingChildren(parts, renderer, flags);
    visitRemainingChildren(ordinary, renderer, flags);
}

void ProtectedNode::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    Node::setCameraMask(mask, applyToChildren);
    if (applyToChildren)
        protectedChildren_.forEach([mask](Node* child) { child->setCameraMask(mask, true); });
}

void ProtectedNode::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    protectedChildren_.forEach([this](Node* child) { child->updateDisplayedOpacity(displayedOpacity_); });
}

void ProtectedNode::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    protectedChildren_.forEach([this](Node* child) { child->updateDisplayedColor(displayedColor_); });
}

void ProtectedNode::disableCascadeOpacity() {
    Node::disableCascadeOpacity();
    protectedChildren_.forEach([](Node* child) { child->updateDisplayedOpacity(255); });
}

void ProtectedNode::disableCascadeColor() {
    Node::disableCascadeColor();
    protectedChildren_.forEach([](Node* child) { child->updateDisplayedColor(Color3B::WHITE); });
}

} // namespace rill
