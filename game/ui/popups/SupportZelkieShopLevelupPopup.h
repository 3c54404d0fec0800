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

    /// Opens over the running screen. The answer comes as the popup begins to close: true once the payment is
    /// confirmed.
    void showWithCallback(std::function<void(bool)> answer);

private:
    void addButtons(Node* window, const SupportZelkie& creature);
    void buy(int price);

    bool confirmed_ = false;
    /// Cancel, OK or a confirmed payment answers; the back key leaves without an answer.
    bool answered_ = false;
};

} // namespace bramfin
