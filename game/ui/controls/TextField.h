#pragma once

#include "engine/widgets/EditBox.h"

namespace bramfin {

/// Lays a one-line field in the house font over a frame, with a margin that keeps the letters clear of its edge.
rill::ui::EditBox* addTextField(rill::Node* frame, int fontSize);

} // namespace bramfin
