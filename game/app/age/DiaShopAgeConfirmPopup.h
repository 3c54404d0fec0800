#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Asks before each purchase of dia whether a guardian allows it, and shows how many may still be bought.
class DiaShopAgeConfirmPopup : public PopupBaseLayer {
public:
    static DiaShopAgeConfirmPopup* create(int purchasableDia) {
        return rill::make<DiaShopAgeConfirmPopup>(purchasableDia);
    }
    using PopupBaseLayer::init;
    bool init(int purchasableDia);

    /// Opens over the running screen. The answer comes as the popup begins to close; the back key says no.
    void showWithCallback(std::function<void(bool)> answer);

private:
    void showCaution();

    bool allowed_ = false;
};

} // namespace bramfin
