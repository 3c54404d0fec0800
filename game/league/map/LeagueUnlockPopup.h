#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Announces that a new league can be entered: the current one, whose id the league screen passes.
class LeagueUnlockPopup : public PopupBaseLayer {
public:
    static LeagueUnlockPopup* create(int leagueId) { return rill::make<LeagueUnlockPopup>(leagueId); }
    using PopupBaseLayer::init;
    virtual bool init(int leagueId);
};

} // namespace bramfin
