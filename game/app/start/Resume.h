#pragma once

#include "game/data/system/GameStateManager.h"

namespace bramfin {

/// Leaves the start screen for a new player's first story.
void beginOpeningStory();

} // namespace bramfin
