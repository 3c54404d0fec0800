#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The two fish of a match side by side, with their jumps and their powers.
class CompetitionResultPopup : public PopupBaseLayer {
public:
    /// Heights in centimetres; a match id of CompetitionManager::kCurrentMatch stands for the fish's current match.
    static CompetitionResultPopup* create(int ownHeight, int opponentHeight, int matchId) {
        return rill::make<CompetitionResultPopup>(ownHeight, opponentHeight, matchId);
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
