#pragma once

#include "engine/core/Value.h"
#include "game/platform/store/Store.h"

namespace bramfin {

/// The purchase manager, as the bridge to the store needs it. The bridge lies below the game's services, and so
/// reaches the manager, and through it the analytics, by this interface, which the manager implements.
class PurchaseLedger {
public:
    /// On success, the data holds "productId" and "transactionId" as the services returned them.
    using ValidationCallback =
        std::function<void(bool success, const std::string& errorCode, const rill::ValueMap& data)>;

    /// Notes a payment, unless it is noted already: 1, or 0 when the save fails.
    virtual int addLog(const std::string& productId, const std::string& transactionId) = 0;

    /// The callback comes once, in a later frame.
    virtual void validateReceipt(const std::string& receipt, const std::string& productId, const std::string& priceStr,
                                 float price, const std::string& currencyCode, const std::string& signature,
                                 const std::string& transactionId, ValidationCallback callback) = 0;

    /// 1 where the row has now been given the value, 0 where it was valid already, -1 where the save failed.
    virtual int setValid(const std::string& productId, const std::string& transactionId, int value) = 0;

    virtual void trackPurchase(const std::string& productId, double price, const std::string& currencyCode) = 0;

protected:
    ~PurchaseLedger() = default;
};

/// Buys from the store, and sees each payment through: noted, validated, marked valid, and only then finished. One
/// that stops on the way is offered again by the store. It credits nothing.
///
/// Each purchase ends in one event: kBuyItemComplete with "productId" and "transactionId", kIAPValidationFailed with
/// "errorCode" and an empty "productId", kBuyItemRequestFailed, kBuyItemFailed or kBuyItemDeferred.
class InAppPurchase {
public:
    static InAppPurchase* sharedInstance();

    /// Once, at launch. The payments of earlier runs are taken up from here on.
    void addObserverToTransactionQueue(PurchaseLedger* ledger);

    /// Asks the store for exactly this product, and buys it when the store answers.
    void requestProductData(const std::string& productId);

    /// Takes up every payment that is not finished, in the queue's order.
    void checkUnfinishedTransaction();

    /// The state machine of one payment.
    void handleTransaction(const Store::Payment& transaction);

    void validateOnServer(const std::string& receipt, const Store::Payment& transaction, const std::string& itemId,
                          const std::string& priceStr, float price, const std::string& currencyCode,
                          const std::string& transactionId);

    /// For a store that has offered its restored payments. Posts kRestoreItemComplete with "productId" if the queue
    /// holds one of the product that was last asked for, and else buys that product anew.
    void paymentQueueRestoreCompletedTransactionsFinished();

private:
    /// The store's answer to a request for products.
    void productsRequestDidReceiveResponse(const std::optional<std::vector<Store::Product>>& products);
    void purchased(const Store::Payment& transaction);

    /// The product of the last answer, paid for by the payments made from it.
    std::optional<Store::Product> product_;
    std::string productId_;
    PurchaseLedger* ledger_ = nullptr;
};

} // namespace bramfin
