/*
 * Asks whether to spend dia and checks the player's stock when yes is pressed. Enough dia passes
 * the yes on to the base class; too few lead to a refusal in COPPA mode, or else to an offer to
 * open the dia shop.
 */
#include "game/shop/counters/DiaConfirmPopup.h"

#include "game/base/NumberUtil.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {

bool DiaConfirmPopup::init(int price) {
    if (!CommonConfirmPopup::init())
        return false;
    // The question quotes the price, so it is stored first.
    price_ = price;
    showQuestion();
    return true;
}

void DiaConfirmPopup::showQuestion() {
    setQuestion(format(text("dia_confirm_popup_desc", "ダイヤ%d個\nをつかって購入する？"), price_),
                NumberUtil::formatDia(E::getInstance()->getDiamond()), "images/common_icon_diamond.png");
}

void DiaConfirmPopup::ok() {
    // An exact match is enough: 50 dia pay a price of 50.
    if (E::getInstance()->getDiamond() >= price_)
        return CommonConfirmPopup::ok();
    if (SystemData().isCoppaModeOn())
        return refuse(text("special_shop_buy_popup_shotage_dia_title", "購入"),
                      text("special_shop_buy_popup_shotage_dia_body", "ダイヤが足りないよ"));
    getYesButton()->resetActivated();
    offerDiaShop();
}

void DiaConfirmPopup::offerDiaShop() {
    // The captured reference keeps the popup alive until the shop's callback has run. By then it
    // may have been closed, so the question, with its new stock of dia, is rewritten only if it is
    // still open.
    const auto answer = [self = RefPtr<DiaConfirmPopup>(this)](AlertView::Button pressed) {
        if (pressed == AlertView::Button::Second)
            router::openDiaShop([self] {
                if (!self->isClosed())
                    self->showQuestion();
            });
    };
    AlertView::create()->showWithButtons(
        text("base_scene_diashop_popup_title", "ダイヤショップ"),
        text("base_scene_diashop_popup_body", "ダイヤが足りないよ\nダイヤショップへいく？"),
        text("common_cancel", "キャンセル"), text("common_to_shop", "ショップへ"), answer);
}

} // namespace bramfin
