#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class MenuEx;

/// The breeder's sheet, on one scrolling page: rank, wallet and medals, the fish's name, and its early retirement.
class PlayerStatusPopup : public PopupBaseLayer {
public:
    static PlayerStatusPopup* create() { return rill::make<PlayerStatusPopup>(); }

    bool init() override;

    void refreshNickname();
    /// Asks whether the fish shall retire now, and leads into its retirement.
    void retire();

private:
    void addNickname(Node* page, MenuEx* menu);
    void addRetirement(Node* page, MenuEx* menu);
    void changeNickname();

    Label* nickname_ = nullptr;
};

} // namespace bramfin
