#pragma once

#include <functional>
#include <string>

namespace bramfin {

/// The tips on the notice board. Each is held back until the breeder has reached its rank. It keeps nothing of its
/// own: the master file is read, and the rank last shown read from the player's record, on every call.
class TipsManager {
public:
    TipsManager() = delete;

    static bool hasNewTip();
    /// The first tip that has not been shown, which counts as seen from here on; or else any that the rank allows.
    /// Empty when it allows none.
    static std::string chooseTip();
    /// Opens the popup of a tip. `onClose` runs as it begins to close.
    static void showTips(std::function<void()> onClose);
};

} // namespace bramfin
