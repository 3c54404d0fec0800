#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Offers to let the catch go and fish again, for dia. Whoever opens it has seen to it that there are enough.
class ReFishingPopup : public PopupBaseLayer {
public:
    static ReFishingPopup* create() { return rill::make<ReFishingPopup>(); }
    bool init() override;

private:
    void reFishing();
    void payAndLeave();
};

} // namespace bramfin
