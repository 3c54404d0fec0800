#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Counts the pond spirit up to what the fish has now. Show it with `open`.
class IkesuBonusUpPopup : public PopupBaseLayer {
public:
    /// `increase` is how many percent the save has just gained.
    static IkesuBonusUpPopup* create(int increase) { return rill::make<IkesuBonusUpPopup>(increase); }
    using PopupBaseLayer::init;
    virtual bool init(int increase);

    /// From the old bonus to the saved one in about a second; then the OK comes in.
    void startCountup();
    void finishCountup();

protected:
    void didShownAlert() override { startCountup(); }

private:
    void showBonus(int percent);

    Label* count_ = nullptr;
    /// Counted down to 0 as the number rises.
    int remaining_ = 0;
    MenuItemFile* okButton_ = nullptr;
};

/// The text with every "[[fish_bonus]]" replaced by the value.
std::string replaceFishBonusTag(std::string_view words, std::string_view value);

} // namespace bramfin
