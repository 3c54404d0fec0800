/*
 * Fills the confirm popup with a candy price and the player's balance, and checks that balance
 * once more when yes is tapped.
 */
#include "game/ui/popups/CandyConfirmPopup.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/data/player/E.h"

namespace bramfin {

bool CandyConfirmPopup::init(int price) {
    if (!CommonConfirmPopup::init())
        return false;
    price_ = price;
    setQuestion(format(text("candy_confirm_popup_desc", "ゼルドロップ%d個\nをつかって購入する？"), price),
                NumberUtil::formatNumber(E::getInstance()->getCandy()), "images/common_icon_candy.png");
    return true;
}

void CandyConfirmPopup::ok() {
    // Read anew rather than taken from the count on display. With a price of 50, a balance of
    // exactly 50 passes.
    if (E::getInstance()->getCandy() >= price_)
        return CommonConfirmPopup::ok();
    refuse(text("support_zelkie_shop_levelup_popup_shortage_dia_title", "ランクアップ"),
           text("support_zelkie_shop_levelup_popup_shortage_dia_body", "ゼルドロップが足りないよ！"));
}

} // namespace bramfin
