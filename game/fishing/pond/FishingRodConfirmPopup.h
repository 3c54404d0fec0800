#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Shows the player's rod, and asks whether to fish with it.
class FishingRodConfirmPopup : public PopupBaseLayer {
public:
    static FishingRodConfirmPopup* create() { return rill::make<FishingRodConfirmPopup>(); }
    bool init() override;

    /// Opens over the running screen; each answer closes it and is then told once. The back key answers no.
    void showWithCallback(std::function<void(bool)> answer);

protected:
    void onBackKey() override;

private:
    void answer(bool accepted);

    std::function<void(bool)> answer_;
};

} // namespace bramfin
