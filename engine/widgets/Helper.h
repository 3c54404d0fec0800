#pragma once

#include "engine/math/Rect.h"

namespace rill {
class Node;
}

namespace rill::ui::Helper {

/// Refreshes the layout components of the node's children, and through them those further down.
void doLayout(Node* root);
/// While off, `doLayout` does nothing.
void setLayoutActive(bool active);

/// The box between the node's bottom left and top right corners, in world coordinates.
Rect getWorldBox(const Node* node);
/// The same in pixels from the top left of the frame.
Rect convertBoundingBoxToScreen(const Node* node);

} // namespace rill::ui::Helper
