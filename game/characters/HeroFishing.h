#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

/// The breeder with a rod. The marks that pop up over the scene are added to the parent.
class HeroFishing : public ActorBase {
public:
    static HeroFishing* create() { return rill::make<HeroFishing>(); }
    bool init() override { return initWaiting("hero_fishing"); }

    void showHitPopup();
    void hideHitPopup();
    void showHurryPopup();
    /// The hurry mark pops up anew, larger and larger still.
    void pulseHurryPopup() { pulseHurryPopupTo(1.2f); }
    void pulseHurryPopupMore() { pulseHurryPopupTo(1.4f); }
    void hideHurryPopup();

private:
    void pulseHurryPopupTo(float scale);

    rill::RefPtr<rill::Node> hitPopup_;
    rill::RefPtr<rill::Node> hurryPopup_;
};

} // namespace bramfin
