#pragma once

namespace bramfin {

/// Builds every catalogue anew, for a save that has just been taken into use. Pointers to records die.
void reloadGameData();

namespace LanguageUtils {

/// The catalogues whose records carry texts, so that all names and descriptions follow a change of language.
void reloadMasterData();

} // namespace LanguageUtils
} // namespace bramfin
