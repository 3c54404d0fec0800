#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cassert>
#include <utility>

namespace rill {

namespace {

std::uint32_t hashOfName(std::string_view name) {
    return name.empty() ? 0 : static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
}

} // namespace

void Node::setName(std::string_view name) {
    name_ = name;
    nameHash_ = hashOfName(name_);
}

Node* Node::getChildByName(std::string_view name) const {
    const std::uint32_t hash = hashOfName(name);
    for (Node* child : children_) {
        if (child->nameHash_ == hash && child->name_ == name)
            return child;
    }
    return nullptr;
}

void Node::setParent(Node* parent) {
    parent_ = parent;
    // A normalised position is a fraction of the new parent's size.
    normalizedPositionDirty_ = usingNormalizedPosition_;
    markTransformDirty();
}

Scene* Node::getScene() const {
    Node* root = parent_;
    while (root && root->parent_)
        root = root->parent_;
    return dynamic_cast<Scene*>(root);
}

// Adding

void Node::addChild(Node* child, int localZOrder, int tag) {
    transformUpdated_ = true;
    enlistChild(children_, child, localZOrder);
    child->setTag(tag);
    adoptChild(children_, child);
}

void Node::addChild(Node* child, int localZOrder, std::string_view name) {
    transformUpdated_ = true;
    enlistChild(children_, child, localZOrder);
    child->setName(name);
    adoptChild(children_, child);
}

void Node::attachChild(ChildList& list, Node* child, int localZOrder) {
    enlistChild(list, child, localZOrder);
    adoptChild(list, child);
}

void Node::enlistChild(ChildList& list, Node* child, int localZOrder) {
    assert(child && !child->parent_);
    list.append(child);
    child->localZOrder_ = localZOrder;
}

void Node::adoptChild(ChildList& list, Node* child) {
    child->setParent(this);
    child->orderOfArrival_ = nextOrderOfArrival();
    // The child's callbacks may remove it, or this node; a walk keeps both alive.
    const ChildList::Walk guard(list);
    if (running_) {
        enterChild(child);
        if (transitionFinished_ && child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
    if (cascadeColorEnabled_)
        updateCascadeColor();
    if (cascadeOpacityEnabled_)
        updateCascadeOpacity();
}

// Removing

void Node::removeChild(Node* child, bool cleanup) {
    detachChild(children_, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    detachAllChildren(children_, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::detachChild(ChildList& list, Node* child, bool cleanup) {
    if (!list.contains(child))
        return;
    {
        const ChildList::Walk guard(list);
        if (!dismissChild(child, cleanup))
            return;
    }
    list.erase(child);
}

void Node::detachAllChildren(ChildList& list, bool cleanup) {
    // Each child leaves the list as it is detached, not all at the end: a child added by a callback meanwhile would
    // otherwise be dropped with its parent pointer still set. A copy rather than a walk, under which the children
    // would linger until the frame ends.
    const Vector<Node*> leaving = list.nodes();
    const RefPtr<Node> self(getReferenceCount() > 0 ? this : nullptr); // None is left while a destructor runs.
    for (Node* child : leaving)
        detachChild(list, child, cleanup);
}

bool Node::dismissChild(Node* child, bool cleanup) {
    if (std::exchange(child->enteredByParent_, false)) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // A callback may have taken the child out already, and even put it somewhere else.
    if (child->parent_ != this || child->enteredByParent_)
        return false;
    if (cleanup)
        child->cleanup();
    child->setParent(nullptr);
    return true;
}

// Entering and leaving the running scene

void Node::enterChild(Node* child) {
    if (std::exchange(child->enteredByParent_, true))
        return;
    child->onEnter();
    // Removed halfway through entering, it has started to run after its exit.
    if (!child->enteredByParent_ && child->running_)
        child->onExit();
}

void Node::enterChildren(const ChildList& list) {
    // The parent does not run yet, so it is for this walk to enter the children that callbacks add.
    for (ChildList::Walk walk(list); Node* child = walk.next(); walk.takeInNewcomers())
        enterChild(child);
}

void Node::finishEnteringChildren(const ChildList& list) {
    list.forEach([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::exitChildren(const ChildList& list) {
    list.forEach([](Node* child) {
        if (std::exchange(child->enteredByParent_, false))
            child->onExit();
    });
}

// Order

std::int32_t Node::nextOrderOfArrival() {
    static std::int32_t next = 1;
    return next++;
}

void Node::setLocalZOrder(int order) {
    if (order == localZOrder_)
        return;
    // The parent hears of it before the order is stored: a batch node ignores a reorder to the z order a child has.
    if (parent_)
        parent_->reorderChild(this, order);
    localZOrder_ = order;
    eventDispatcher_->setDirtyForNode(this);
}

void Node::setGlobalZOrder(float order) {
    if (order == globalZOrder_)
        return;
    globalZOrder_ = order;
    eventDispatcher_->setDirtyForNode(this);
}

void Node::reorderChild(Node* child, int localZOrder) {
    children_.markUnsorted();
    child->orderOfArrival_ = nextOrderOfArrival();
    child->localZOrder_ = localZOrder;
}

} // namespace rill
