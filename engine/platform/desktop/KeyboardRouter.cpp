/*
 * Splits SDL's keyboard events between text editing and key listeners. An attached IME delegate at
 * the time of a press decides which side gets it, and presses given to the listeners are kept in
 * `held_` so that only their releases follow. Typed text and compositions bypass that choice and
 * go straight to the client.
 */
#include "engine/platform/desktop/KeyboardRouter.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/platform/desktop/EAGLView.h"

#include <SDL.h>

#include <utility>

namespace rill {
namespace {

using KeyCode = EventKeyboard::KeyCode;

// Order matters: `toPlatformKey` returns the first match, so Back gives Escape and Enter gives
// Return, while `keyOf` accepts both keys of such a pair.
constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},    {SDLK_AC_BACK, KeyCode::Back},     {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_TAB, KeyCode::Tab},          {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_HOME, KeyCode::Home},        {SDLK_END, KeyCode::End},
};

KeyCode keyOf(const SDL_KeyboardEvent& event) {
    for (const auto& [platformKey, key] : kKeys)
        if (platformKey == event.keysym.sym)
            return key;
    return KeyCode::None;
}

void dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

/// An empty field, or a password, leaves the clipboard as it is.
void copyToClipboard(const std::string& text) {
    if (!text.empty())
        Device::setClipboardText(text);
}

IMEDispatcher& ime() {
    return *IMEDispatcher::getInstance();
}

} // namespace

int KeyboardRouter::toPlatformKey(KeyCode key) {
    for (const auto& [platformKey, candidate] : kKeys)
        if (candidate == key)
            return platformKey;
    return SDLK_UNKNOWN;
}

void KeyboardRouter::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        handleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        // `std::erase` drops equal entries together, so with Return and keypad Enter both down,
        // the first release reports Enter and the second finds nothing.
        if (const KeyCode key = keyOf(event.key); std::erase(held_, key) > 0)
            dispatchKey(key, false);
        break;
    case SDL_TEXTEDITING:
        client_.setMarkedText(event.edit.text);
        break;
    case SDL_TEXTINPUT:
        client_.insertText(event.text.text);
        break;
    default:
        break;
    }
}

void KeyboardRouter::handleKeyDown(const SDL_KeyboardEvent& event) {
    // Repeats are ignored for listeners but not here, so holding Backspace goes on deleting.
    if (ime().getAttachedDelegate()) {
        handleEditingKey(event);
    } else if (const KeyCode key = keyOf(event); key != KeyCode::None && !event.repeat) {
        held_.push_back(key);
        dispatchKey(key, true);
    }
}

void KeyboardRouter::handleEditingKey(const SDL_KeyboardEvent& event) {
    if (client_.hasMarkedText())
        return; // The keys are the input method's until it has finished.
    // KMOD_CTRL and KMOD_SHIFT hold the bits of the left and right keys, so either one will do.
    const auto is = [&event](SDL_Keymod modifier, SDL_Keycode key) {
        return (event.keysym.mod & modifier) != 0 && event.keysym.sym == key;
    };
    // A plain letter matches no branch; its character arrives separately as SDL_TEXTINPUT.
    if (event.keysym.sym == SDLK_BACKSPACE)
        client_.deleteBackward();
    else if (is(KMOD_CTRL, SDLK_v) || is(KMOD_SHIFT, SDLK_INSERT))
        client_.insertText(Device::getClipboardText());
    else if (is(KMOD_CTRL, SDLK_c))
        copyToClipboard(ime().getAttachedDelegate()->getContentText());
    else if (const KeyCode key = keyOf(event); key != KeyCode::None)
        ime().dispatchControlKey(key);
}

} // namespace rill
