#include "game/platform/store/InAppPurchaseUtilManager.h"

#include <algorithm>

namespace bramfin {

InAppPurchaseUtilManager* InAppPurchaseUtilManager::sharedInstance() {
    static InAppPurchaseUtilManager instance;
    return &instance;
}

void InAppPurchaseUtilManager::addProductId(const std::string& id) {
    if (std::ranges::count(productIds_, id) == 0)
        productIds_.push_back(id);
}

void InAppPurchaseUtilManager::updatePrice(Listener* listener) const {
    Store::getInstance()->requestProducts(productIds_, [listener, asked = productIds_.size()](const auto& answer) {
        const auto products = answer.value_or(std::vector<Store::Product>());
        for (const Store::Product& product : products)
            listener->updateLocalizedPrice(product.id, product.priceText, product.price);
        for (std::size_t answered = products.size(); answered < asked; ++answered)
            listener->failPriceUpdate();
    });
}

} // namespace bramfin
