#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class SupportZelkie;

/// A creature's skill and its price in dia, or for one that is owned just the skill. The caller does the buying.
class SupportZelkieShopBuyPopup : public PopupBaseLayer {
public:
    static SupportZelkieShopBuyPopup* create(const SupportZelkie* creature) {
        return rill::make<SupportZelkieShopBuyPopup>(creature);
    }
    using PopupBaseLayer::init;
    bool init(const SupportZelkie* creature);

    /// Opens over the running screen. The answer comes as the popup begins to close: true once the payment is
    /// confirmed.
    void showWithCallback(std::function<void(bool)> answer);

private:
    void buy(int price);

    bool confirmed_ = false;
};

} // namespace bramfin
