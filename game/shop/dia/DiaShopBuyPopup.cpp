#include "game/shop/dia/DiaShopBuyPopup.h"

#include "game/base/Notifications.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/shop/dia/DiaShopPage.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/town/GoodsFittings.h"
#include "server/protocol/ErrorCodes.h"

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
    return item.localizedPrice.empty() ? format("$%.2f", item.price) : item.localizedPrice;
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

bool DiaShopBuyPopup::init(Item item) {
    if (!PopupBaseLayer::init())
        return false;
    item_ = std::move(item);
    Node* window = addWindow({572, 648});
    place(window, fit(bodyLabel(text("diamond_shop_confirm_popup_title", "購入する"), 32), 500), {287, 608});
    addContents(window);
    const std::string question =
        format(text("diamond_shop_confirm_popup_desc", "%sで購入します\nよろしいですか？"), describePrice(item_));
    place(window, fit(bodyLabel(question, 28), 520), {285, item_.isDiaPack() ? 221.f : 200.f});

    place(window, declineButton(text("common_cancel", "キャンセル"), [this] { close(); }), {158, 90});
    okButton_ = place(window,
                      greenButton(
                          text("diamond_shop_confirm_popup_ok", "購入する"), [this] { checkCanBuy(); }, {238, 98}, 28,
                          skin::kSquareButton),
                      {414, 90});
    listenToStore();
    return true;
}

void DiaShopBuyPopup::addContents(Node* window) {
    Node* tray = place(window, sprite("images/diamond_shop_purchase_bg.png"), {286, 414});
    place(tray, sprite(format("images/diamond_shop_purchase_icon_diamond_%d.png", item_.kind)), {131, 144});
    place(tray, fit(bodyLabel(describeDia(item_), 22), 180), {130, 57});
    place(tray, sprite(format("images/diamond_shop_purchase_icon_ticket_%d.png", item_.kind)), {327, 144});
    place(tray, fit(bodyLabel(describeTickets(item_), 22), 190), {332, 57});
    if (!item_.isDiaPack())
        place(window, fit(bodyLabel("+ " + describeExtras(item_, ", "), 22), 500), {286, 268});
}

void DiaShopBuyPopup::listenToStore() {
    listen(this, notif::kBuyItemDidApplyToDB, [this](rill::EventCustom* event) {
        if (rill::valueAt(payloadOf(event), "productId").asString() != item_.productId)
            return;
        HudLayer::hide();
        close();
    });
    for (const char* unpaid : {notif::kBuyItemFailed, notif::kBuyItemDeferred})
        listen(this, unpaid, rearming());
    listen(this, notif::kBuyItemRequestFailed, [rearm = rearming()] {
        HudLayer::hide();
        APIUtils::showErrorMessage(text("common_error", "エラー"), error::kProductRequestFailed, rearm);
    });
    listen(this, notif::kIAPValidationFailed, [this] { close(); });
}

Callback DiaShopBuyPopup::rearming() const {
    return [button = RefPtr<MyMenuItem>(okButton_)] { button->resetActivated(); };
}

void DiaShopBuyPopup::checkCanBuy() {
    if (isClosed())
        return;
    const auto* manager = InAppPurchaseManager::getInstance();
    switch (manager->findObstacle(item_)) {
    case InAppPurchaseManager::Obstacle::WalletFull:
        return AlertView::create()->showWithCallback(text("diamond_overflow_error_title", "所持数がいっぱい"),
                                                     text("diamond_overflow_error_body", "これ以上購入できないよ"),
                                                     rearming());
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
    router::askGuardianConsent(manager->getLeftPurchasableDia(), [self = RefPtr<DiaShopBuyPopup>(this)](bool allowed) {
        if (self->isClosed())
            return;
        if (allowed)
            self->startPurchase();
        else
            self->okButton_->resetActivated();
    });
}

void DiaShopBuyPopup::startPurchase() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(rearming());
    HudLayer::show();
    InAppPurchaseManager::getInstance()->purchase(item_.productId);
}

} // namespace bramfin
