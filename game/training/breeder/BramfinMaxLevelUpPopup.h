#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Tells the level cap of the fish that a breeder of some rank catches.
class BramfinMaxLevelUpPopup : public PopupBaseLayer {
public:
    static BramfinMaxLevelUpPopup* create(int breederRank) { return rill::make<BramfinMaxLevelUpPopup>(breederRank); }

    using PopupBaseLayer::init;
    virtual bool init(int breederRank);
};

} // namespace bramfin
