#pragma once

namespace bramfin {

/// Writes the starting values that the schema script cannot know, into a save that has just been made.
bool initNewGameData();

/// Throws away the save and the pattern textures, and starts a new game. A failure keeps both.
bool resetAllGameData();

} // namespace bramfin
