#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string_view>

namespace rill {

/// A key going down or up. While text is being entered, keys go to the `IMEDelegate` instead.
class EventKeyboard : public Event {
public:
    enum class KeyCode {
        None = 0,
        Back = 6, ///< Escape on a desktop keyboard.
        Enter,
        Tab,
        Delete,
        LeftArrow,
        RightArrow,
        UpArrow,
        DownArrow,
        Home,
        End,
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}

    KeyCode getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode keyCode_;
    bool pressed_;
};

/// Hears keys.
class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    static constexpr std::string_view kListenerId = "__rill_keyboard";

    static EventListenerKeyboard* create();
    bool init();

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() const override;

    Callback onKeyPressed;
    Callback onKeyReleased;
};

} // namespace rill
