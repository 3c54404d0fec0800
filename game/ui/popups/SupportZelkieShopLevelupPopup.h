#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <string>

namespace bramfin {

class SupportZelkie;

/// A strength of the creature's skill as the player is shown it. Empty for a skill that has no degrees.
std::string formatSkillValue(const SupportZelkie& creature, int parameter);

/// An owned creature's rank and skill, and what the next rank adds and costs. It only asks: the caller does the buying.
class SupportZelkieShopLevelupPopup : public PopupBaseLayer {
public:
    static SupportZelkieShopLevelupPopup* create(const SupportZelkie* creature) {
        return rill::make<SupportZelkieShopLevelupPopup>(creature);
    }
    using PopupBaseLayer::init;
    bool init(const SupportZelkie* creature);

    /// Opens over the running screen. Cancel, OK or a confirmed payment answer once, as the popup closes: true once
    /// the payment is confirmed. The back key leaves without an answer.
    void showWithCallback(std::function<void(bool)> answer);

private:
    void addButtons(Node* window, const SupportZelkie& creature);
    void buy();
    void answer(bool confirmed);

    const SupportZelkie* creature_ = nullptr;
    std::function<void(bool)> callback_;
};

} // namespace bramfin
