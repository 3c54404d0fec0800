#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The current match and its opponent. It is the way into the match, or without a league point to the drink that
/// restores one; which of the two is decided when it is built.
class MapDetailPopup : public PopupBaseLayer {
public:
    static MapDetailPopup* create() { return rill::make<MapDetailPopup>(); }
    bool init() override;

private:
    void addButtons(Node* window, bool canEnter);

    /// A rival who has been beaten before, and is no master, may be skipped.
    void entry();
    void enter(bool skipping);
    static void rearmButtons(Node* node);

    void recover();
    void offerItemShop();
    void useItem();

    /// Only where the fish could not enter when the popup was made.
    MyMenuItem* recoverButton_ = nullptr;
};

} // namespace bramfin
