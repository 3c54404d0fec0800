#pragma once

#include "engine/events/Event.h"

namespace rill {

namespace ui {
class Widget;
}

/// The focus passing from one widget to another. Either may be null.
class EventFocus : public Event {
public:
    EventFocus(ui::Widget* losing, ui::Widget* getting) : Event(Type::Focus), losing_(losing), getting_(getting) {}

    ui::Widget* getWidgetLosingFocus() const { return losing_; }
    ui::Widget* getWidgetGettingFocus() const { return getting_; }

private:
    ui::Widget* losing_;
    ui::Widget* getting_;
};

} // namespace rill
