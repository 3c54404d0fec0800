#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Says that a fish cannot be named without a connection, and shows where to name it later.
class FishingNameConnectionErrorPopup : public PopupBaseLayer {
public:
    static FishingNameConnectionErrorPopup* create() { return rill::make<FishingNameConnectionErrorPopup>(); }
    bool init() override;
};

} // namespace bramfin
