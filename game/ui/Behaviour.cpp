/*
 * Event listeners are built here and registered with a node's dispatcher on behalf of that node,
 * which ties them to it. The form of `listen` that takes a plain callback wraps it and hands it to
 * the form that receives the event.
 */
#include "game/ui/Behaviour.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/events/EventTouch.h"

namespace bramfin {

void listen(rill::Node* node, std::string_view event, Callback callback) {
    listen(node, event, [callback = std::move(callback)](rill::EventCustom*) { callback(); });
}

void listen(rill::Node* node, std::string_view event, std::function<void(rill::EventCustom*)> callback) {
    auto* listener = rill::EventListenerCustom::create(event, std::move(callback));
    node->getEventDispatcher()->addEventListenerForNode(listener, node);
}

rill::EventListenerTouchOneByOne* swallowTouches(rill::Node* node, Callback onTap) {
    auto* touches = rill::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims the touch wherever it lands, as no position is tested. Otherwise it
    // would not be swallowed, and `onTouchEnded` would not hear it.
    touches->onTouchBegan = [](rill::Touch*, rill::Event*) { return true; };
    // `onTap` is empty by default, and calling an empty std::function throws.
    touches->onTouchEnded = [onTap = std::move(onTap)](rill::Touch*, rill::Event*) { callIfSet(onTap); };
    node->getEventDispatcher()->addEventListenerForNode(touches, node);

    // The desktop's mouse wheel is held as well, so that nothing beneath scrolls.
    auto* wheel = rill::EventListenerMouse::create([](rill::EventMouse* event) { event->stopPropagation(); });
    node->getEventDispatcher()->addEventListenerForNode(wheel, node);
    return touches;
}

} // namespace bramfin
