#pragma once

#include "game/data/system/GameStateManager.h"

namespace bramfin {

/// Goes to the scene that the last launch was cut short in, after a notice, or else straight home.
void moveScene(const GameStateManager::SavedState& saved);

inline void resumeSavedScene() {
    moveScene(GameStateManager::loadState());
}

/// Leaves the start screen for a new player's first story.
void beginOpeningStory();

} // namespace bramfin
