#pragma once

#include "engine/events/Event.h"

namespace rill {

namespace ui {
class Widget;
}

/// The focus passing from one widget to another. Either may be null.
class EventFocus : public Event {
public:
    EventFocus(ui::Widget* losing, ui::Widget* getting) : Event(Type::FOCUS), getting_(getting), losing_(losing) {}

    ui::Widget* getWidgetLosingFocus() const { return losing_; }
    ui::Widget* getWidgetGettingFocus() const { return getting_; }

private:
    ui::Widget* getting_;
    ui::Widget* losing_;
};

} // namespace rill
