/*
 * Turns arrow key presses into focus moves that start from the widget last set as focused. The
 * keyboard listener calls into the controller, which looks the key up in a table and asks that
 * widget for its neighbour.
 */
#include "engine/widgets/FocusNavigationController.h"

#include "engine/widgets/Widget.h"

namespace rill::ui {
namespace {

using KeyCode = EventKeyboard::KeyCode;
using Direction = Widget::FocusDirection;

constexpr std::pair<KeyCode, Direction> kArrows[] = {
    {KeyCode::LeftArrow, Direction::LEFT},
    {KeyCode::RightArrow, Direction::RIGHT},
    {KeyCode::UpArrow, Direction::UP},
    {KeyCode::DownArrow, Direction::DOWN},
};

} // namespace

FocusNavigationController::FocusNavigationController(Widget* focused) : firstFocusedWidget_(focused) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event*) { onKeyPressed(key); };
    keyboardListener_ = ScopedListener(listener, 1);
}

void FocusNavigationController::onKeyPressed(KeyCode key) const {
    // A focus callback may destroy this controller.
    const RefPtr<Widget> from = firstFocusedWidget_;
    // After the call the loop reads only the local pointer and the constant table, never a member.
    for (const auto& [arrow, direction] : kArrows)
        if (from && arrow == key)
            from->findNextFocusedWidget(direction, from);
}

} // namespace rill::ui
