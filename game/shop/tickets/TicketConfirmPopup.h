#pragma once

#include "game/data/database/Masked.h"
#include "game/ui/popups/CommonConfirmPopup.h"

namespace bramfin {

/// Asks before tickets are traded. It says yes only for a player who has enough.
class TicketConfirmPopup : public CommonConfirmPopup {
public:
    static TicketConfirmPopup* create(int price) { return rill::make<TicketConfirmPopup>(price); }
    using CommonConfirmPopup::init;
    bool init(int price);

private:
    void ok() override;

    MaskedInt price_;
};

} // namespace bramfin
