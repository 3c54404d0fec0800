#pragma once

#include <string>

/// The tips on the notice board. Each is held back until the breeder has reached its rank.
namespace bramfin::TipsManager {

bool hasNewTip();
/// The first tip that has not been shown, which counts as seen from here on; or else any that the rank allows. Empty
/// when it allows none.
std::string chooseTip();

} // namespace bramfin::TipsManager
