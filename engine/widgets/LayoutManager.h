#pragma once

#include "engine/math/Size.h"

#include <span>

namespace rill::ui {

class Widget;

/// The ways to place widgets in an area. Each leaves alone a widget that has no layout parameter of its kind.
namespace LayoutManager {

/// From the top down.
void layOutVertically(std::span<Widget* const> widgets, Size area);
/// From left to right.
void layOutHorizontally(std::span<Widget* const> widgets, Size area);
/// Widgets that refer to each other in a circle stay where they are. One whose sibling is missing goes to the origin.
void layOutRelatively(std::span<Widget* const> widgets, Size area);

} // namespace LayoutManager
} // namespace rill::ui
