#pragma once

#include "engine/math/Rect.h"

namespace rill {

class GLView;

/// Clips what is drawn from now on to a box in points, within any box already in force. True where there was one,
/// which is then given in `outer`.
[[nodiscard]] bool narrowScissor(GLView& view, const Rect& box, Rect& outer);

/// Undoes a `narrowScissor`: puts `outer` back where it answered true, or else switches clipping off.
void restoreScissor(GLView& view, bool restore, const Rect& outer);

} // namespace rill
