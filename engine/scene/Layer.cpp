/*
 * Gives a window-sized node its own input by registering listeners with the event dispatcher and
 * forwarding their callbacks to the layer's virtual handlers. Each kind of input has a flag and a
 * listener slot, and the setters keep the two in step through `replaceListener`. Touch mode and
 * swallowing are built into the touch listener, so a change to either while touches are on
 * replaces it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"
#include "engine/platform/Device.h"

#include <utility>

namespace rill {

Layer::Layer() {
    Node::setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(anchor::kCenter);
}

Layer::~Layer() = default;

bool Layer::init() {
    // The call is virtual, so in a LayerColor it also moves the corners of the fill.
    setContentSize(director_->getWinSize());
    return true;
}

std::string Layer::getDescription() const {
    return StringUtils::format("<Layer | Tag = %d>", tag_);
}

template <class Listener>
void Layer::replaceListener(RefPtr<Listener>& slot, Listener* listener) {
    // The old listener goes first, while the slot still tells which one to remove. With an empty
    // slot and a null listener nothing happens.
    if (slot)
        eventDispatcher_->removeEventListener(slot);
    slot = listener;
    if (listener)
        eventDispatcher_->addEventListenerForNode(listener, this);
}

// Touches

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_)
        return;
    touchEnabled_ = enabled;
    // The cast gives the null a pointer type, without which the template could not deduce
    // `Listener`.
    if (!enabled)
        replaceListener(touchListener_, static_cast<EventListener*>(nullptr));
    else if (!touchListener_)
        renewTouchListener();
}

void Layer::setTouchMode(TouchMode mode) {
    // The mode is stored even while touches are off, and the next `setTouchEnabled(true)` builds
    // its listener from it. Setting the same mode again keeps the current listener.
    if (std::exchange(touchMode_, mode) != mode && touchEnabled_)
        renewTouchListener();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (std::exchange(swallowsTouches_, swallows) != swallows && touchEnabled_)
        renewTouchListener();
}

void Layer::renewTouchListener() {
    const bool oneByOne = touchMode_ == TouchMode::OneByOne;
    replaceListener(touchListener_, oneByOne ? createOneByOneListener(swallowsTouches_) : createAllAtOnceListener());
}

// Menu registers the result itself. The callbacks hold a plain pointer to the layer: a counted one
// would let a layer that holds the listener keep itself alive.
EventListener* Layer::createOneByOneListener(bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    return listener;
}

EventListener* Layer::createAllAtOnceListener() {
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const auto& touches, Event* event) { onTouchesBegan(touches, event); };
    listener->onTouchesMoved = [this](const auto& touches, Event* event) { onTouchesMoved(touches, event); };
    listener->onTouchesEnded = [this](const auto& touches, Event* event) { onTouchesEnded(touches, event); };
    listener->onTouchesCancelled = [this](const auto& touches, Event* event) { onTouchesCancelled(touches, event); };
    return listener;
}

// Keys

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == keyboardEnabled_)
        return;
    keyboardEnabled_ = enabled;
    // Switching off passes null on, which removes the old listener and empties the slot.
    EventListenerKeyboard* listener = enabled ? EventListenerKeyboard::create() : nullptr;
    if (listener) {
        listener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) { onKeyPressed(key, event); };
        listener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) { onKeyReleased(key, event); };
    }
    replaceListener(keyboardListener_, listener);
}

// The accelerometer

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_)
        return;
    accelerometerEnabled_ = enabled;
    Device::setAccelerometerEnabled(enabled);
    const auto forward = [this](Acceleration* acceleration, Event* event) { onAcceleration(acceleration, event); };
    replaceListener(accelerationListener_, enabled ? EventListenerAcceleration::create(forward) : nullptr);
}

// The interval is not remembered: a call made too early is dropped and has to be repeated once the
// layer runs.
void Layer::setAccelerometerInterval(double seconds) {
    if (accelerometerEnabled_ && running_)
        Device::setAccelerometerInterval(static_cast<float>(seconds));
}

} // namespace rill
