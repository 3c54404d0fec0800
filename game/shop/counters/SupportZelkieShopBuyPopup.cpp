/*
 * Shows a creature's profile and asks whether to pay for it, while the purchase itself is left to
 * the caller. Cancel, OK, the back key and a confirmed payment all end in answer, which tells the
 * caller and closes the popup.
 */
#include "game/shop/counters/SupportZelkieShopBuyPopup.h"

#include "game/data/pond/SupportZelkie.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/counters/DiaConfirmPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {

bool SupportZelkieShopBuyPopup::init(const SupportZelkie* creature) {
    if (!PopupBaseLayer::init())
        return false;
    creature_ = creature;
    // At the top level there is nothing left to pay for, so the window gets an OK button alone,
    // and that answers false like cancel.
    const bool detailsOnly = creature->isMaxLevel();
    const std::string title =
        detailsOnly ? text("menu_popup_goal_detail", "詳細") : text("support_zelkie_shop_buy_popup_title", "購入する");
    Node* window = addWindow({572, 706}, skin::kAlert, {visibleRect().center().x, 567});
    place(window, bodyLabel(title, 34), {286, 668});
    addCreatureProfile(window, *creature, text("support_zelkie_shop_buy_popup_skill", "スキル"), 548, 289);

    const auto leave = [this] { answer(false); };
    if (detailsOnly) {
        auto* ok = withCancelSound(MenuItemFile::createScale9(skin::kLargeButton, {494, 98}, leave));
        // In the middle of the button, whose own middle is 247 across: at 286, the window's middle, "OK" would stand
        // 39 points right of it.
        place(ok, outlinedLabel(text("common_ok", "ok"), 28, palette::kGreenOutline, 4), {247, 51});
        place(window, ok, {286, 90});
        return true;
    }
    const std::string caption = text("support_zelkie_shop_buy_popup_buy", "購入する");
    place(window, declineButton(text("support_zelkie_shop_buy_popup_cancel", "キャンセル"), leave, 4), {158, 90});
    // A no at the dia confirmation leaves this popup open, so the button has to take further taps.
    place(window, repeatable(payButton(caption, creature->getUnlockPrice(), kDiaPriceIcon, [this] { buy(); })),
          {414, 90});
    return true;
}

void SupportZelkieShopBuyPopup::showWithCallback(std::function<void(bool)> answer) {
    callback_ = std::move(answer);
    open();
}

void SupportZelkieShopBuyPopup::buy() {
    if (isClosed())
        return;
    // Only a yes leads to answer. After a no the callback is still held, and the player can pay or
    // leave.
    addToPopupLayer(DiaConfirmPopup::create(creature_->getUnlockPrice()))->show([this](bool yes) {
        if (!yes)
            return;
        SoundManager::playBuyShopDiaSE();
        answer(true);
    });
}

void SupportZelkieShopBuyPopup::answer(bool confirmed) {
    // Whichever way out comes first decides the answer, and later calls stop here. The callback is
    // taken out of callback_ and run before the popup closes.
    if (isClosed())
        return;
    if (auto told = std::exchange(callback_, {}))
        told(confirmed);
    close();
}

void SupportZelkieShopBuyPopup::onBackKey() {
    answer(false);
}

} // namespace bramfin
