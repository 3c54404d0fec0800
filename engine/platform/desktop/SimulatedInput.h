#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/math/Vec2.h"

#include <string_view>

/// Acts in the user's place, by putting events into the window system's own queue: they take the same way as real
/// ones, at the next `Desktop::pumpEvents`. Points are in world coordinates.
namespace rill::simulate {

/// Finger 0 is the mouse, and lands on the nearest unit of the window. Others are fingers on a touch screen.
void touchDown(Vec2 point, int finger = 0);
void touchMove(Vec2 point, int finger = 0);
void touchUp(Vec2 point, int finger = 0);

/// Positive notches turn the wheel away from the user.
void scroll(Vec2 point, float notches);

/// Presses and releases a key.
void pressKey(EventKeyboard::KeyCode key);
void pressBackspace();
void pressPaste();

void typeText(std::string_view text);
/// Has an input method show up to 31 bytes of unfinished text.
void composeText(std::string_view text);

void resizeWindow(int width, int height);
void minimiseWindow();
void restoreWindow();
void closeWindow();

} // namespace rill::simulate
