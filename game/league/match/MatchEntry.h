#pragma once

/// The two ways into the current match. Each spends the league point and leaves the running screen, or gives false
/// and changes nothing.
namespace bramfin {

bool startMatch();

/// Goes straight to the result, with no creature to cheer.
bool skipMatch();

} // namespace bramfin
