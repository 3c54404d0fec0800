#include "game/shop/dia/DiaShopBuyPopup.h"

#include "game/base/Notifications.h"
#include "game/data/system/SystemData.h"
#include "game/shop/dia/DiaShopPage.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {

using Item = InAppPurchaseManager::IAPItemData;

std::string describeDia(const Item& item) {
    return format(text("diamond_shop_confirm_popup_item_dia", "ダイヤ ×%d"), item.dia.get());
}

std::string describeTickets(const Item& item) {
    return format(text("diamond_shop_confirm_popup_item_ticket", "引換券 ×%d"), item.dia.get());
}

std::string describeExtras(const Item& item, std::string_view separator) {
    std::string words;
    for (const auto& [itemId, count] : item.extras)
        words.append(words.empty() ? "" : separator).append(describeItems(itemId, count));
    return words;
}

std::string describePrice(const Item& item) {
    // The price that is built in is in one currency only, and may not be the buyer's.
    return item.localizedPrice.empty() ? text("diamond_shop_confirm_popup_ok", "購入する") : item.localizedPrice;
}

std::string askToBuy(const Item& item) {
    // Until the store has quoted a price the question names none: "for ?" would ask the player to agree to nothing.
    if (item.localizedPrice.empty())
        return text("diamond_shop_confirm_popup_desc_unpriced", "購入します\nよろしいですか？");
    return format(text("diamond_shop_confirm_popup_desc", "%sで購入します\nよろしいですか？"), item.localizedPrice);
}

void showStoreCheckout(const Store::Product& product, const std::function<void(Store::State)>& decide) {
    const auto answer = [decide](AlertView::Button pressed) {
        HudLayer::show();
        decide(pressed == AlertView::Button::Second ? Store::State::Purchased : Store::State::Failed);
    };
    HudLayer::hide();
    AlertView::create()->showWithButtons(
        text("store_checkout_title", "ストア"),
        format(text("store_checkout_body", "価格は %s ですが、\nこのストアでは\n実際のお金は かかりません。"),
               product.priceText),
        text("common_cancel", "キャンセル"), text("store_checkout_confirm", "確定する"), answer);
}

namespace {

MenuItemFile* squareButton(std::string_view caption, const OnTap& onTap) {
    return squareGreenButton(caption, onTap, 28, {119, 51}, -0.7f);
}

} // namespace

bool DiaShopBuyPopup::init(Item item) {
    if (!DiaShopBuyPopupBase::init(std::move(item)))
        return false;
    Node* window = addWindow({572, 648});
    place(window, bodyLabel(text("diamond_shop_confirm_popup_title", "購入する"), 32), {287, 608});
    addContents(window);
    // A special pack names its extras under the panel, and the question steps down to leave them room.
    place(window, bodyLabel(askToBuy(getItem()), 28), {285, getItem().isDiaPack() ? 221.f : 200.f});

    place(window, squareButton(text("common_cancel", "キャンセル"), [this] { cancel(); }), {158, 90});
    const std::string caption = text("diamond_shop_confirm_popup_ok", "購入する");
    setOkButton(place(window, squareButton(caption, [this] { checkCanBuy(); }), {414, 90}));
    listenToStore();
    return true;
}

void DiaShopBuyPopup::addContents(Node* window) {
    Node* tray = place(window, sprite("images/diamond_shop_purchase_bg.png"), {286, 414});
    place(tray, sprite(format("images/diamond_shop_purchase_icon_diamond_%d.png", getItem().kind)), {131, 144});
    place(tray, bodyLabel(describeDia(getItem()), 22), {130, 57});
    place(tray, sprite(format("images/diamond_shop_purchase_icon_ticket_%d.png", getItem().kind)), {327, 144});
    place(tray, bodyLabel(describeTickets(getItem()), 22), {332, 57});
    if (!getItem().isDiaPack())
        place(window, fit(bodyLabel("+ " + describeExtras(getItem(), ", "), 22), 500), {286, 268});
}

void DiaShopBuyPopup::showWithCallback(std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    open();
}

void DiaShopBuyPopup::cancel() {
    if (isClosed())
        return;
    close();
    if (callback_)
        callback_(false);
}

void DiaShopBuyPopup::listenToStore() {
    // Only this pack's: one bought earlier and credited now, while this popup is open, is not this one.
    listen(this, notif::kBuyItemDidApplyToDB, [this](rill::EventCustom* event) {
        if (!isClosed() && rill::valueAt(payloadOf(event), "productId").asString() == getItem().productId)
            onPurchaseApplied();
    });
    for (const char* outcome : {notif::kBuyItemFailed, notif::kBuyItemDeferred}) {
        listen(this, outcome, [rearm = rearming()] {
            HudLayer::hide();
            rearm();
        });
    }
    // A purchase can be complete and yet wait for room in the wallet.
    listen(this, notif::kBuyItemComplete, rearming());
    listen(this, notif::kIAPValidationFailed, [this] { close(); });
}

void DiaShopBuyPopup::onPurchaseApplied() {
    HudLayer::hide();
    if (getDelegate())
        getDelegate()->didBuy(getItem());
    close();
    if (callback_)
        callback_(true);
}

void DiaShopBuyPopup::checkCanBuy() {
    if (isClosed())
        return;
    const auto* manager = InAppPurchaseManager::getInstance();
    // The pack must fit under the wallet's limit with what it brings, or the dia paid for would not all be credited.
    switch (manager->findObstacle(getItem())) {
    case InAppPurchaseManager::Obstacle::WalletFull:
        return AlertView::create()->showWithCallback(text("diamond_overflow_error_title", "所持数がいっぱい"),
                                                     text("diamond_overflow_error_body", "これ以上購入できないよ"),
                                                     rearming());
    // Nor may it take the dia bought so far past what one player may buy in all.
    case InAppPurchaseManager::Obstacle::PurchaseLimit:
        return AlertView::create()->showWithCallback(
            text("diamond_shop_limit_error_title", "購入上限"),
            text("diamond_shop_limit_error_body", "購入できるダイヤの\n上限を こえてしまうよ"), rearming());
    case InAppPurchaseManager::Obstacle::None:
        break;
    }
    // Players in these countries gave their date of birth when they signed up.
    if (SystemData().isCoppaCountry())
        return startPurchase();
    router::askGuardianConsent([self = RefPtr<DiaShopBuyPopup>(this)](bool allowed) {
        if (self->isClosed())
            return;
        if (allowed)
            self->startPurchase();
        else
            self->rearming()();
    });
}

} // namespace bramfin
