#pragma once

namespace bramfin {

/// Writes the starting values that the schema script cannot know, into a save that has just been made. False when
/// they could not be written, so that the half-made file is not taken for a new game.
bool initNewGameData();

/// Throws away the save and the pattern textures, and starts a new game. A failure keeps both, and says so, so that
/// the player is not told that the data were reset.
bool resetAllGameData();

} // namespace bramfin
