#include "game/shop/counters/SupportZelkieShopBuyPopup.h"

#include "game/data/pond/SupportZelkie.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/counters/DiaConfirmPopup.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {

bool SupportZelkieShopBuyPopup::init(const SupportZelkie* creature) {
    if (!PopupBaseLayer::init())
        return false;
    const bool detailsOnly = creature->isMaxLevel();
    const std::string title =
        detailsOnly ? text("menu_popup_goal_detail", "詳細") : text("support_zelkie_shop_buy_popup_title", "購入する");
    Node* window = addWindow({572, 706}, skin::kAlert, {426, 567});
    place(window, fit(bodyLabel(title, 34), 500), {286, 668});
    addCreatureProfile(window, *creature, text("support_zelkie_shop_buy_popup_skill", "スキル"), 548, 289);

    const auto leave = [this] { close(); };
    if (detailsOnly) {
        auto* ok = withCancelSound(MenuItemFile::createScale9(skin::kLargeButton, {494, 98}, leave));
        // In the middle of the button, whose own middle is 247 across.
        place(ok, fit(outlinedLabel(text("common_ok", "ok"), 28, palette::kGreenOutline, 4), 474), {247, 51});
        place(window, ok, {286, 90});
        return true;
    }
    const int price = creature->getUnlockPrice();
    const std::string caption = text("support_zelkie_shop_buy_popup_buy", "購入する");
    place(window, declineButton(text("support_zelkie_shop_buy_popup_cancel", "キャンセル"), leave, 4), {158, 90});
    place(window, repeatable(payButton(caption, price, kDiaPriceIcon, [this, price] { buy(price); })), {414, 90});
    return true;
}

void SupportZelkieShopBuyPopup::showWithCallback(std::function<void(bool)> answer) {
    open([this, answer = std::move(answer)] { answer(confirmed_); });
}

void SupportZelkieShopBuyPopup::buy(int price) {
    if (isClosed())
        return;
    DiaConfirmPopup::create(price)->show([this](bool yes) {
        if (!yes)
            return;
        SoundManager::playBuyShopDiaSE();
        confirmed_ = true;
        close();
    });
}

} // namespace bramfin
