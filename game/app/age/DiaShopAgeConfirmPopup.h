#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Asks before each purchase of dia whether a guardian allows it, and shows how many may still be bought.
class DiaShopAgeConfirmPopup : public PopupBaseLayer {
public:
    static DiaShopAgeConfirmPopup* create() { return rill::make<DiaShopAgeConfirmPopup>(); }
    bool init() override;

    /// Opens over the running screen. The answer comes as the popup begins to close; the back key says no.
    void showWithCallback(std::function<void(bool)> answer);

    /// Why a guardian's leave is needed; then the popup closes with a no.
    void showCaution();

protected:
    void onBackKey() override;

private:
    void answer(bool allowed);

    std::function<void(bool)> callback_;
};

} // namespace bramfin
