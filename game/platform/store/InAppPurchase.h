#pragma once

#include "game/platform/store/Store.h"

namespace bramfin {

/// The game's record of its purchases, as the bridge to the store needs it.
class PurchaseLedger {
public:
    /// The error code is empty for a receipt that the services have accepted.
    using Verdict = std::function<void(const std::string& errorCode)>;

    /// Notes a payment, unless it is noted already.
    virtual bool addLog(const Store::Payment& payment) = 0;

    /// The verdict comes once, in a later frame.
    virtual void validateReceipt(const Store::Payment& payment, Verdict verdict) = 0;

    /// True once the save has it as valid, whether since now or since before.
    virtual bool setValid(const Store::Payment& payment) = 0;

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

    /// Asks the store for a product, and buys it.
    void requestProductData(const std::string& productId);

    /// Takes up every payment that is not finished.
    void checkUnfinishedTransaction();

    /// For a store that has offered its restored payments. Posts kRestoreItemComplete with "productId" if the queue
    /// holds one of the product that was last asked for, and else buys that product anew.
    void paymentQueueRestoreCompletedTransactionsFinished();

private:
    void handleTransaction(const Store::Payment& payment);
    void validateOnServer(const Store::Payment& payment);
    void complete(const Store::Payment& payment);

    PurchaseLedger* ledger_ = nullptr;
    std::optional<Store::Product> product_;
};

} // namespace bramfin
