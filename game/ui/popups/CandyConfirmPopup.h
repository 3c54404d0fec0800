#pragma once

#include "game/data/database/Masked.h"
#include "game/ui/popups/CommonConfirmPopup.h"

namespace bramfin {

/// Asks before candy is spent, and takes no yes from a player who has too little. It spends nothing itself.
class CandyConfirmPopup : public CommonConfirmPopup {
public:
    static CandyConfirmPopup* create(int price) { return rill::make<CandyConfirmPopup>(price); }
    using CommonConfirmPopup::init;
    bool init(int price);

protected:
    void ok() override;

private:
    MaskedInt price_;
};

} // namespace bramfin
