#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <string>

namespace bramfin {

std::string extraLeagueName();
/// The league that the next story goal asks for. After the last goal only the extra league is left.
std::string goalLeagueName();

/// The story's next goal and its rewards. Once the goal is met, the button leads to the story that hands them over.
class StoryGoalPopup : public PopupBaseLayer {
public:
    static StoryGoalPopup* create() { return rill::make<StoryGoalPopup>(); }
    bool init() override;

protected:
    /// Only the button leads on, so that a story that is due cannot be skipped.
    void onBackKey() override { rearmBackKey(); }

private:
    void startUnlockEvent();
};

} // namespace bramfin
