#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The photo of the current fish as a league's champion, to share.
class LeaguePhotoPopup : public PopupBaseLayer {
public:
    static LeaguePhotoPopup* create(int leagueId) { return rill::make<LeaguePhotoPopup>(leagueId); }
    using PopupBaseLayer::init;
    bool init(int leagueId);
};

/// The picture that is shared of a league's victory. It shows the champion on record, so it can be made at any time.
class LeagueVictoryShareImage : public rill::Sprite {
public:
    static LeagueVictoryShareImage* create(int leagueId) { return rill::make<LeagueVictoryShareImage>(leagueId); }
    using Sprite::init;
    bool init(int leagueId);
};

} // namespace bramfin
