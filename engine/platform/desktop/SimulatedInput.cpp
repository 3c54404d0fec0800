/*
 * Builds SDL events for pointer, key, text and window input and puts them in SDL's queue. World
 * points first go through the installed `GLViewImpl`, so that view and its window must exist
 * before a call that takes a point. `resizeWindow` queues nothing itself but resizes the window
 * directly.
 */
#include "engine/platform/desktop/SimulatedInput.h"

#include "engine/platform/desktop/GLViewImpl.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace rill::simulate {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

const EAGLView& window() {
    return *GLViewImpl::findInstalled()->getEAGLView();
}

SDL_Point mousePosition(Vec2 point) {
    const auto [x, y] = GLViewImpl::findInstalled()->convertToWindow(point);
    return {saturate<int>(std::round(x)), saturate<int>(std::round(y))};
}

void pushButton(Uint32 type, Vec2 point) {
    const auto [x, y] = mousePosition(point);
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
}

void pushFinger(Uint32 type, Vec2 point, int finger) {
    // Finger events carry fractions of the window and need no rounding: x 400 in a window 800 wide
    // is sent as 0.5.
    const auto [x, y] = GLViewImpl::findInstalled()->convertToWindow(point);
    const auto [width, height] = window().getWindowSize();
    push({.tfinger = {.type = type, .fingerId = finger, .x = x / width, .y = y / height, .pressure = 1}});
}

void pushKeyStroke(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    // Press and release both carry the modifiers, and no separate event is sent for the modifier
    // key itself.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        push({.key = {.type = type, .keysym = {.sym = key, .mod = modifiers}}});
}

void pushWindowChange(Uint8 change) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

} // namespace

void touchDown(Vec2 point, int finger) {
    if (finger == 0)
        pushButton(SDL_MOUSEBUTTONDOWN, point);
    else
        pushFinger(SDL_FINGERDOWN, point, finger);
}

void touchMove(Vec2 point, int finger) {
    if (const auto [x, y] = mousePosition(point); finger == 0)
        push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    else
        pushFinger(SDL_FINGERMOTION, point, finger);
}

void touchUp(Vec2 point, int finger) {
    if (finger == 0)
        pushButton(SDL_MOUSEBUTTONUP, point);
    else
        pushFinger(SDL_FINGERUP, point, finger);
}

void scroll(Vec2 point, float notches) {
    const auto [x, y] = mousePosition(point);
    push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = x, .mouseY = y}});
}

void pressKey(EventKeyboard::KeyCode key) {
    pushKeyStroke(KeyboardRouter::toPlatformKey(key));
}

void pressBackspace() {
    pushKeyStroke(SDLK_BACKSPACE);
}

void pressPaste() {
    // The left Ctrl bit is enough, since `KeyboardRouter` tests for either Ctrl key.
    pushKeyStroke(SDLK_v, KMOD_LCTRL);
}

void typeText(std::string_view text) {
    const std::string terminated(text);
    // An SDL text event holds 32 bytes with the terminator, so 40 ASCII characters go out as 31
    // and then 9. The copy does not split a UTF-8 character, and the minimum step of 1 keeps the
    // loop moving if nothing was copied.
    for (const char* rest = terminated.c_str(); *rest != '\0';) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        rest += std::max<std::size_t>(1, SDL_utf8strlcpy(event.text.text, rest, sizeof event.text.text));
        push(event);
    }
}

void composeText(std::string_view text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    SDL_utf8strlcpy(event.edit.text, std::string(text).c_str(), sizeof event.edit.text);
    push(event);
}

void resizeWindow(int width, int height) {
    SDL_SetWindowSize(window().getWindow(), width, height);
}

void minimiseWindow() {
    // Queues the notification alone; the window itself is not minimised.
    pushWindowChange(SDL_WINDOWEVENT_MINIMIZED);
}

void restoreWindow() {
    pushWindowChange(SDL_WINDOWEVENT_RESTORED);
}

void closeWindow() {
    push({.type = SDL_QUIT});
}

} // namespace rill::simulate
