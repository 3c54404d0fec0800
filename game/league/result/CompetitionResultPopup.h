#pragma once

#include "game/data/career/MatchRules.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The two fish of a match side by side, with their jumps and their powers.
class CompetitionResultPopup : public PopupBaseLayer {
public:
    static CompetitionResultPopup* create(career::MatchHeights heights,
                                          int matchId = CompetitionManager::kCurrentMatch) {
        return rill::make<CompetitionResultPopup>(heights, matchId);
    }
    using PopupBaseLayer::init;
    bool init(career::MatchHeights heights, int matchId);
};

} // namespace bramfin
