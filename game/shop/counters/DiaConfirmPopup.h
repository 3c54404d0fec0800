#pragma once

#include "game/ui/popups/CommonConfirmPopup.h"

namespace bramfin {

/// Asks before dia are spent. It says yes only for a player who has enough, and shows others the way to the dia shop.
class DiaConfirmPopup : public CommonConfirmPopup {
public:
    static DiaConfirmPopup* create(int price) { return rill::make<DiaConfirmPopup>(price); }
    using CommonConfirmPopup::init;
    bool init(int price);

private:
    void ok() override;
    void showQuestion();
    void offerDiaShop();

    int price_ = 0;
};

} // namespace bramfin
