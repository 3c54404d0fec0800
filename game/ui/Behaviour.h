#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Value.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventTouch.h"
#include "engine/scene/Node.h"
#include "game/base/Notifications.h"

#include <functional>
#include <string_view>

/// The words that screens act in. Whatever is hung on a node here rests while the node is not running and ends with
/// it, so a callback may capture the node, and anything that the node owns.
namespace bramfin {

using Callback = std::function<void()>;

inline void callIfSet(const Callback& callback) {
    if (callback)
        callback();
}

/// Hears a custom event. For one that must be heard while the node is not running, keep a `rill::ScopedListener`.
void listen(rill::Node* node, std::string_view event, Callback callback);
void listen(rill::Node* node, std::string_view event, std::function<void(rill::EventCustom*)> callback);

/// The map that an event was posted with, which is empty when it was posted without one.
inline const rill::ValueMap& payloadOf(const rill::EventCustom* event) {
    static const rill::ValueMap kNothing;
    const auto* payload = static_cast<const rill::ValueMap*>(event->getUserData());
    return payload ? *payload : kNothing;
}

/// A point in that map.
inline rill::Vec2 pointOf(const rill::EventCustom* event, const std::string& x = "x", const std::string& y = "y") {
    return {rill::valueAt(payloadOf(event), x).asFloat(), rill::valueAt(payloadOf(event), y).asFloat()};
}

/// Keeps every touch and the wheel from whatever is drawn before the node. `onTap` hears each finger lift. Gives the
/// touch listener.
rill::EventListenerTouchOneByOne* swallowTouches(rill::Node* node, Callback onTap = {});

/// Steps for `run`.
inline rill::DelayTime* delay(float seconds) {
    return rill::DelayTime::create(seconds);
}

inline rill::CallFunc* call(Callback callback) {
    return rill::CallFunc::create(std::move(callback));
}

template <class... Steps>
rill::Spawn* together(Steps*... steps) {
    return rill::Spawn::create(steps...);
}

/// Runs actions on a node, one after the other.
template <class... Steps>
rill::Action* run(rill::Node* node, Steps*... steps) {
    return node->runAction(rill::Sequence::create(steps...));
}

template <class... Steps>
rill::Action* runForever(rill::Node* node, Steps*... steps) {
    return node->runAction(rill::RepeatForever::create(rill::Sequence::create(steps...)));
}

inline rill::Action* after(rill::Node* node, float seconds, Callback callback) {
    return run(node, delay(seconds), call(std::move(callback)));
}

} // namespace bramfin
