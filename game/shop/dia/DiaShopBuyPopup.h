#pragma once

#include "game/shop/dia/DiaShopBuyPopupBase.h"

namespace bramfin {

/// A pack's contents and its price, in words.
std::string describeDia(const InAppPurchaseManager::IAPItemData& item);
std::string describeTickets(const InAppPurchaseManager::IAPItemData& item);
std::string describeExtras(const InAppPurchaseManager::IAPItemData& item, std::string_view separator);
/// The store's price where it has quoted one, else the word for buying.
std::string describePrice(const InAppPurchaseManager::IAPItemData& item);
std::string askToBuy(const InAppPurchaseManager::IAPItemData& item);

/// The store's own question, which says that nothing is charged. It is the game's `Store::Checkout`.
void showStoreCheckout(const Store::Product& product, const std::function<void(Store::State)>& decide);

/// Offers one pack, starts its purchase and waits for the outcome. The dia shop beneath it credits and presents it.
class DiaShopBuyPopup : public DiaShopBuyPopupBase {
public:
    static DiaShopBuyPopup* create(InAppPurchaseManager::IAPItemData item) {
        return rill::make<DiaShopBuyPopup>(std::move(item));
    }
    virtual bool init(InAppPurchaseManager::IAPItemData item);

    /// Opens over the running screen. The answer is true once the pack is credited, false when the player cancels; a
    /// popup that the store's refusal closes gives none.
    void showWithCallback(std::function<void(bool)> callback = {});

private:
    /// The back key cancels, so that whoever waits for the answer hears one, as for the cancel button.
    void onBackKey() override { cancel(); }
    void addContents(Node* window);
    void cancel();
    void listenToStore();
    void checkCanBuy();
    void onPurchaseApplied();

    std::function<void(bool)> callback_;
};

} // namespace bramfin
