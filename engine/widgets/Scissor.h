#pragma once

#include "engine/math/Rect.h"

#include <optional>

namespace rill {

class GLView;

/// Clips what is drawn from now on to a box in points, within any box already in force, and gives that outer box.
[[nodiscard]] std::optional<Rect> narrowScissor(GLView& view, const Rect& box);

/// Undoes the `narrowScissor` that gave `outer`.
void restoreScissor(GLView& view, const std::optional<Rect>& outer);

} // namespace rill
