#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class MenuEx;

/// The breeder's sheet, on one scrolling page: rank, wallet and medals, the fish's name, and its early retirement.
class PlayerStatusPopup : public PopupBaseLayer {
public:
    static PlayerStatusPopup* create() { return rill::make<PlayerStatusPopup>(); }

    bool init() override;

private:
    void addNickname(Node* page, MenuEx* menu);
    void changeNickname();
    void refreshNickname();

    Label* nickname_ = nullptr;
};

} // namespace bramfin
