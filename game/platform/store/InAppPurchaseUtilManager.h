#pragma once

#include "game/platform/store/Store.h"

#include <list>

namespace bramfin {

/// One request for prices.
class InAppPurchaseUtil {
public:
    /// Hears exactly one answer for each product in each request.
    class Listener {
    public:
        virtual void updateLocalizedPrice(const std::string& productId, const std::string& priceText, float price) = 0;

        /// The store does not know the product, or could not be asked.
        virtual void failPriceUpdate() = 0;

    protected:
        ~Listener() = default;
    };

    /// The kinds of request. Prices are the only one.
    enum UtilType { kUpdatePrice = 0 };

    explicit InAppPurchaseUtil(Listener* listener) : listener_(listener) {}

    /// Once the listener has had its answers, the manager disposes of this object.
    void updatePrice(const std::vector<std::string>& productIds);

    /// The store's answer to the request in flight; none when the store could not be asked.
    void productsRequestDidReceiveResponse(const std::optional<std::vector<Store::Product>>& response);

private:
    void updateCurrency(const std::optional<std::vector<Store::Product>>& response);

    Listener* listener_;
    int utilType_ = kUpdatePrice;
    /// The products of the request in flight.
    std::vector<std::string> myProductRequest_;
};

/// Asks the store what the game's products cost in the player's currency.
class InAppPurchaseUtilManager {
public:
    static InAppPurchaseUtilManager* sharedInstance();

    /// It stays for the whole run. Adding it again changes nothing.
    void addProductId(const std::string& id);

    /// Starts a request for all products. The listener must outlive it.
    void updatePrice(InAppPurchaseUtil::Listener* listener);
    void removeUtil(const InAppPurchaseUtil* util);

private:
    void initInstance();

    std::vector<std::string> productIds_;
    std::list<InAppPurchaseUtil> inAppPurchaseUtils_;
};

} // namespace bramfin
