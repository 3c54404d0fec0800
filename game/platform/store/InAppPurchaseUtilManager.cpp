#include "game/platform/store/InAppPurchaseUtilManager.h"

#include <algorithm>

namespace bramfin {

void InAppPurchaseUtil::updatePrice(const std::vector<std::string>& productIds) {
    Store::getInstance()->requestProducts(productIds, [this, asked = productIds.size()](const auto& answer) {
        updateCurrency(asked, answer.value_or(std::vector<Store::Product>()));
        InAppPurchaseUtilManager::sharedInstance()->removeUtil(this);
    });
}

void InAppPurchaseUtil::updateCurrency(std::size_t asked, const std::vector<Store::Product>& products) {
    for (const Store::Product& product : products)
        listener_->updateLocalizedPrice(product.id, product.priceText, product.price);
    for (std::size_t answered = products.size(); answered < asked; ++answered)
        listener_->failPriceUpdate();
}

InAppPurchaseUtilManager* InAppPurchaseUtilManager::sharedInstance() {
    static InAppPurchaseUtilManager instance;
    return &instance;
}

void InAppPurchaseUtilManager::addProductId(const std::string& id) {
    if (std::ranges::count(productIds_, id) == 0)
        productIds_.push_back(id);
}

void InAppPurchaseUtilManager::updatePrice(InAppPurchaseUtil::Listener* listener) {
    inAppPurchaseUtils_.emplace_back(listener).updatePrice(productIds_);
}

void InAppPurchaseUtilManager::removeUtil(const InAppPurchaseUtil* util) {
    inAppPurchaseUtils_.remove_if([util](const InAppPurchaseUtil& other) { return &other == util; });
}

} // namespace bramfin
