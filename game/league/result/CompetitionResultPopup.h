#pragma once

#include "game/data/career/MatchRules.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The two fish of a match side by side, with their jumps and their powers.
class CompetitionResultPopup : public PopupBaseLayer {
public:
    /// Heights in centimetres; a match id of kCurrentMatch stands for the fish's current match.
    static CompetitionResultPopup* create(int ownHeight, int opponentHeight,
                                          int matchId = CompetitionManager::kCurrentMatch) {
        return rill::make<CompetitionResultPopup>(ownHeight, opponentHeight, matchId);
    }
    static CompetitionResultPopup* create(career::MatchHeights heights,
                                          int matchId = CompetitionManager::kCurrentMatch) {
        return create(heights.own, heights.opponent, matchId);
    }

    CompetitionResultPopup();
    using PopupBaseLayer::init;
    virtual bool init(int ownHeight, int opponentHeight, int matchId);

private:
    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
};

} // namespace bramfin
