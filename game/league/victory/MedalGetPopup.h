#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The case with the normal leagues' medals, into which the one just won drops.
class MedalGetPopup : public PopupBaseLayer {
public:
    static MedalGetPopup* create(int leagueId) { return rill::make<MedalGetPopup>(leagueId); }
    using PopupBaseLayer::init;
    bool init(int leagueId);
    void showAnimation(Callback onClose) override;

private:
    void showMedal();
    void showButton();

    int leagueId_ = 0;
    Node* board_ = nullptr;
};

} // namespace bramfin
