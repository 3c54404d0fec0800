#pragma once

/// The two ways into the current match. Each spends the league point and leaves the running screen, or gives false
/// and changes nothing. CompetitionManager enters the match; the scene change is made here, as game/data knows no
/// screen.
namespace bramfin {

bool startMatch();

/// Goes straight to the result, with no creature to cheer.
bool skipMatch();

} // namespace bramfin
