#pragma once

#include "game/platform/store/Store.h"

namespace bramfin {

/// Asks the store what the game's products cost in the player's currency.
class InAppPurchaseUtilManager {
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

    static InAppPurchaseUtilManager* sharedInstance();

    /// It stays for the whole run. Adding it again changes nothing.
    void addProductId(const std::string& id);

    /// Starts a request for all products. The listener must outlive it.
    void updatePrice(Listener* listener) const;

private:
    std::vector<std::string> productIds_;
};

} // namespace bramfin
