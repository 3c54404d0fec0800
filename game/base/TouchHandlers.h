#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"

namespace bramfin {

/// Sends single touches to a node's `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and `onTouchCancelled`, for as long
/// as it lives. The node outlasts a tap that takes it out of the scene.
template <class T>
rill::EventListenerTouchOneByOne* connectTouchHandlers(T* node, bool swallows) {
    auto* listener = rill::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [node](auto* touch, auto* event) { return node->onTouchBegan(touch, event); };
    listener->onTouchMoved = [node](auto* touch, auto* event) { node->onTouchMoved(touch, event); };
    listener->onTouchEnded = [node](auto* touch, auto* event) { rill::RefPtr(node)->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [node](auto* touch, auto* event) { node->onTouchCancelled(touch, event); };
    node->getEventDispatcher()->addEventListenerForNode(listener, node);
    return listener;
}

} // namespace bramfin
