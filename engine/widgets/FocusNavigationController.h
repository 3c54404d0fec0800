#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/events/ScopedListener.h"

namespace rill::ui {

class Widget;

/// Moves the focus with the arrow keys for as long as it lives. `Widget` owns the only one, and tells it where the
/// focus goes.
class FocusNavigationController {
public:
    /// While `focused` is null the keys do nothing.
    explicit FocusNavigationController(Widget* focused);

    /// The widget that the next move starts from. It is not retained.
    void setFirstFocusedWidget(Widget* widget) { firstFocusedWidget_ = widget; }
    void removeKeyboardEventListener() { keyboardListener_.reset(); }

private:
    void onKeyPressed(EventKeyboard::KeyCode key) const;

    ScopedListener keyboardListener_;
    Widget* firstFocusedWidget_;
};

} // namespace rill::ui
