/*
 * Buys the popup's one product: it checks the connection, shows the HUD and hands the product id
 * to the purchase manager.
 */
#include "game/shop/dia/DiaShopBuyPopupBase.h"

#include "game/base/Notifications.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {

bool DiaShopBuyPopupBase::init(InAppPurchaseManager::IAPItemData item) {
    if (!PopupBaseLayer::init())
        return false;
    item_ = std::move(item);
    listen(this, notif::kBuyItemRequestFailed, [this] {
        HudLayer::hide();
        APIUtils::showErrorMessage(text("common_error", "エラー"), error::kProductRequestFailed, rearming());
    });
    return true;
}

void DiaShopBuyPopupBase::startPurchase() {
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(rearming());
    HudLayer::show();
    InAppPurchaseManager::getInstance()->purchase(item_.productId);
}

// Call this only after setOkButton(): the lambda copies the pointer held at that moment, and its
// reference keeps the button alive for a late answer.
Callback DiaShopBuyPopupBase::rearming() const {
    return [button = okButton_] { button->resetActivated(); };
}

} // namespace bramfin
