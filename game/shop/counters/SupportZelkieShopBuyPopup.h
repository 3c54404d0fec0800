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

    /// Opens over the running screen. The answer comes once, as the popup closes: true once the payment is confirmed.
    void showWithCallback(std::function<void(bool)> answer);

protected:
    /// As the cancel button, so that the answer comes however the popup closes.
    void onBackKey() override;

private:
    void buy();
    void answer(bool confirmed);

    std::function<void(bool)> callback_;
    const SupportZelkie* creature_ = nullptr;
};

} // namespace bramfin
