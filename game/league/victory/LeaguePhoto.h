#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class League;

/// The photo of the current fish as a league's champion, to share.
class LeaguePhotoPopup : public PopupBaseLayer {
public:
    static LeaguePhotoPopup* create(int leagueId) { return rill::make<LeaguePhotoPopup>(leagueId); }
    using PopupBaseLayer::init;
    bool init(int leagueId);

private:
    int leagueId_ = 0;
    /// The league's backdrop, which carries the fish.
    rill::Sprite* leaguePhoto_ = nullptr;
};

/// The picture that is shared of a league's victory. It shows the champion on record, so it can be made at any time.
class LeagueVictoryShareImage : public rill::Sprite {
public:
    static LeagueVictoryShareImage* create(const League* league) { return rill::make<LeagueVictoryShareImage>(league); }
    using Sprite::init;
    bool init(const League* league);
};

} // namespace bramfin
