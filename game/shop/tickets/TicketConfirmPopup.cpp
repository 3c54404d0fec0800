/*
 * Fills the yes/no popup with the price and the player's holding, and checks the holding again
 * when the player says yes.
 */
#include "game/shop/tickets/TicketConfirmPopup.h"

#include "game/base/NumberUtil.h"
#include "game/data/player/E.h"

namespace bramfin {

bool TicketConfirmPopup::init(int price) {
    if (!CommonConfirmPopup::init())
        return false;
    price_ = price;
    setQuestion(format(text("ticket_confirm_popup_desc", "チケット%d枚\nをつかって交換する？"), price),
                NumberUtil::formatNumber(E::getInstance()->getTicket()), "images/common_icon_ticket.png");
    return true;
}

void TicketConfirmPopup::ok() {
    // Equality is enough: at a price of 5, a player with 5 tickets goes on and one with 4 is
    // refused.
    if (E::getInstance()->getTicket() >= price_)
        return CommonConfirmPopup::ok();
    refuse(text("ticket_confirm_popup_shortage_title", "交換"),
           text("ticket_confirm_popup_shortage_body", "チケットが足りないよ！"));
}

} // namespace bramfin
