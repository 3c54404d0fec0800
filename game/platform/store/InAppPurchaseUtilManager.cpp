#include "game/platform/store/InAppPurchaseUtilManager.h"

#include <algorithm>

namespace bramfin {

void InAppPurchaseUtil::updatePrice(const std::vector<std::string>& productIds) {
    utilType_ = kUpdatePrice;
    myProductRequest_ = productIds;
    Store::getInstance()->requestProducts(
        productIds, [this](const auto& response) { productsRequestDidReceiveResponse(response); });
}

void InAppPurchaseUtil::productsRequestDidReceiveResponse(const std::optional<std::vector<Store::Product>>& response) {
    if (utilType_ == kUpdatePrice)
        updateCurrency(response);
}

void InAppPurchaseUtil::updateCurrency(const std::optional<std::vector<Store::Product>>& response) {
    // The store formats each price in the player's currency.
    const std::vector<Store::Product> products = response.value_or(std::vector<Store::Product>());
    for (const Store::Product& product : products)
        listener_->updateLocalizedPrice(product.id, product.priceText, product.price);
    // A product that goes unanswered, or every one when the store could not be asked, counts as one failed answer, so
    // that the shop waiting for all of them is let go.
    for (std::size_t answered = products.size(); answered < myProductRequest_.size(); ++answered)
        listener_->failPriceUpdate();
    // Also after no answer: a request that has failed is not answered later.
    InAppPurchaseUtilManager::sharedInstance()->removeUtil(this);
}

InAppPurchaseUtilManager* InAppPurchaseUtilManager::sharedInstance() {
    // Made once, under the guard that the language gives a local static.
    static InAppPurchaseUtilManager* const instance = [] {
        auto* made = new InAppPurchaseUtilManager;
        made->initInstance();
        return made;
    }();
    return instance;
}

void InAppPurchaseUtilManager::initInstance() {
    productIds_.clear();
    inAppPurchaseUtils_.clear();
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
