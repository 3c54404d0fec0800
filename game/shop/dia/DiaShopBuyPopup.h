#pragma once

#include "game/services/store/InAppPurchaseManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// A pack's contents and its price, in words.
std::string describeDia(const InAppPurchaseManager::IAPItemData& item);
std::string describeTickets(const InAppPurchaseManager::IAPItemData& item);
std::string describeExtras(const InAppPurchaseManager::IAPItemData& item, std::string_view separator);
std::string describePrice(const InAppPurchaseManager::IAPItemData& item);

/// The store's own question, which says that nothing is charged. It is the game's `Store::Checkout`.
void showStoreCheckout(const Store::Product& product, const std::function<void(Store::State)>& decide);

/// Offers one pack, starts its purchase and waits for the outcome. The dia shop beneath it credits and presents it.
class DiaShopBuyPopup : public PopupBaseLayer {
public:
    static DiaShopBuyPopup* create(InAppPurchaseManager::IAPItemData item) {
        return rill::make<DiaShopBuyPopup>(std::move(item));
    }
    bool init(InAppPurchaseManager::IAPItemData item);

private:
    void addContents(Node* window);
    void listenToStore();
    void checkCanBuy();
    void startPurchase();

    /// What makes the OK button work again. It may outlive the popup's stay on the screen.
    Callback rearming() const;

    InAppPurchaseManager::IAPItemData item_;
    MyMenuItem* okButton_ = nullptr;
};

} // namespace bramfin
