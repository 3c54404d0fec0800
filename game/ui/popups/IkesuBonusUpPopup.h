#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Counts the pond spirit up to what the fish has now. Show it with `open`.
class IkesuBonusUpPopup : public PopupBaseLayer {
public:
    /// `increase` is how many percent the save has just gained.
    static IkesuBonusUpPopup* create(int increase) { return rill::make<IkesuBonusUpPopup>(increase); }
    using PopupBaseLayer::init;
    bool init(int increase);

protected:
    void didShownAlert() override { startCountup(); }

private:
    void startCountup();
    void finishCountup();
    void showBonus(int percent);

    Label* count_ = nullptr;
    Node* okButton_ = nullptr;
    /// Counted down to 0 as the number rises.
    int remaining_ = 0;
};

} // namespace bramfin
