/*
 * Puts the guardian question to the player and hands the result to the stored callback. Yes
 * reports true at once, while no first shows a caution and reports false when that is closed.
 * Every path ends in answer(), which closes the popup and gives the callback up, so it runs at
 * most once per showing.
 */
#include "game/app/age/DiaShopAgeConfirmPopup.h"

#include "game/base/Text.h"
#include "game/services/store/InAppPurchaseManager.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {

bool DiaShopAgeConfirmPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string question =
        text("diamond_shop_age_confirm_popup_desc", "保護者の方にダイヤ購入の\nおゆるしをもらっていますか？");
    const std::string limit = text("diamond_shop_age_confirm_popup_left_num", "購入限度個数\nのこり %d 個");
    const auto button = [](std::string_view caption, const OnTap& onTap) {
        return squareGreenButton(caption, onTap, 28, {119, 51}, -0.7f);
    };
    const auto allow = [this] { answer(true); };

    Node* window = addWindow({572, 514});
    place(window, bodyLabel(text("diamond_shop_age_confirm_popup_title", "年齢確認"), 32), {287, 476});
    place(window, bodyLabel(question, 28), {287, 354});
    Node* box = place(window, panel(skin::kItemBox, {400, 114}), {286, 228});
    // Read once while the popup is built. With 20 left, the second line of the box reads "のこり 20
    // 個".
    const int purchasableDia = InAppPurchaseManager::getInstance()->getLeftPurchasableDia();
    place(box, bodyLabel(format(limit, purchasableDia), 26), {201, 57});
    place(window, button(text("diamond_shop_age_confirm_popup_yes", "はい"), allow), {158, 90});
    place(window, button(text("diamond_shop_age_confirm_popup_no", "いいえ"), [this] { showCaution(); }), {414, 90});
    return true;
}

void DiaShopAgeConfirmPopup::showWithCallback(std::function<void(bool)> callback) {
    // Stored before the popup opens, so that the callback is in place for the first tap.
    callback_ = std::move(callback);
    open();
}

void DiaShopAgeConfirmPopup::onBackKey() {
    // The back key skips the caution that the no button shows.
    answer(false);
}

void DiaShopAgeConfirmPopup::answer(bool allowed) {
    close();
    // The member is emptied before the call, so a second answer finds null and does nothing.
    if (auto callback = std::exchange(callback_, nullptr))
        callback(allowed);
}

void DiaShopAgeConfirmPopup::showCaution() {
    // The reference keeps this popup alive until the caution closes and the answer is given.
    AlertView::create()->showWithCallback(text("diamond_shop_age_confirm_popup_select_no_alert_title", "ダイヤ購入"),
                                          text("diamond_shop_age_confirm_popup_select_no_alert_body",
                                               "ダイヤの購入は保護者の\nおゆるしがないとできません。"),
                                          [self = RefPtr(this)] { self->answer(false); });
}

} // namespace bramfin
