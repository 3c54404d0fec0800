#pragma once

#include "engine/events/EventKeyboard.h"

#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace rill {

class EAGLView;

/// Sends the keyboard to the text being edited, if there is one, and otherwise to the event dispatcher. Typing and
/// the input method's composition go to the view, as the text-input client.
class KeyboardRouter {
public:
    /// SDL's code of a key.
    static int toPlatformKey(EventKeyboard::KeyCode key);

    explicit KeyboardRouter(EAGLView& client) : client_(client) {}

    void handleEvent(const SDL_Event& event);

private:
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void handleEditingKey(const SDL_KeyboardEvent& event);

    /// The keys whose press the listeners heard. The Escape that ends editing is not among them, so its release
    /// does not also leave the screen.
    std::vector<EventKeyboard::KeyCode> held_;
    EAGLView& client_;
};

} // namespace rill
