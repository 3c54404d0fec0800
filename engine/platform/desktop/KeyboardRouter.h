#pragma once

#include "engine/events/EventKeyboard.h"

#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace rill {

/// Sends the keyboard to the text being edited, if there is one, and otherwise to the event dispatcher.
class KeyboardRouter {
public:
    /// SDL's code of a key.
    static int toPlatformKey(EventKeyboard::KeyCode key);

    /// Switches typing and input methods on or off, and announces it as a keyboard that covers nothing.
    void setTextInputActive(bool active);

    void handleEvent(const SDL_Event& event);

private:
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void handleEditingKey(const SDL_KeyboardEvent& event);
    void setComposing(const char* markedText);

    /// The keys whose press the listeners heard. The Escape that ends editing is not among them, so its release
    /// does not also leave the screen.
    std::vector<EventKeyboard::KeyCode> held_;
    bool textInputActive_ = false;
    bool composing_ = false;
};

} // namespace rill
