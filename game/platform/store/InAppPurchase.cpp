#include "game/platform/store/InAppPurchase.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "server/protocol/ErrorCodes.h"

#include <algorithm>

namespace bramfin {
namespace {

std::string textOf(const rill::ValueMap& data, const std::string& key) {
    const auto found = data.find(key);
    return found != data.end() ? found->second.asString() : std::string();
}

void reportUnvalidated(const std::string& productId, const std::string& errorCode) {
    post(notif::kIAPValidationFailed, {{"productId", rill::Value(productId)}, {"errorCode", rill::Value(errorCode)}});
}

} // namespace

InAppPurchase* InAppPurchase::sharedInstance() {
    static InAppPurchase instance;
    return &instance;
}

void InAppPurchase::addObserverToTransactionQueue(PurchaseLedger* ledger) {
    ledger_ = ledger;
    Store::getInstance()->setObserver([this](const Store::Payment& payment) { handleTransaction(payment); });
}

void InAppPurchase::requestProductData(const std::string& productId) {
    Store::getInstance()->requestProducts(
        {productId}, [this](const auto& products) { productsRequestDidReceiveResponse(products); });
}

void InAppPurchase::productsRequestDidReceiveResponse(const std::optional<std::vector<Store::Product>>& products) {
    // No answer is the failed request. A product that the store does not know fails too, so that the buyer is not
    // left waiting for a payment that will never come.
    if (!products || products->empty())
        return post(notif::kBuyItemRequestFailed);
    for (const Store::Product& product : *products) {
        product_ = product;
        productId_ = product.id;
        Store::getInstance()->addPayment(product);
    }
}

void InAppPurchase::checkUnfinishedTransaction() {
    for (const Store::Payment& payment : Store::getInstance()->getPayments())
        handleTransaction(payment);
}

void InAppPurchase::handleTransaction(const Store::Payment& transaction) {
    switch (transaction.state) {
    case Store::State::Purchasing:
        break;
    case Store::State::Purchased:
        purchased(transaction);
        break;
    case Store::State::Failed:
        post(notif::kBuyItemFailed);
        Store::getInstance()->finishTransaction(transaction.transactionId);
        break;
    case Store::State::Restored:
        Store::getInstance()->finishTransaction(transaction.transactionId);
        break;
    case Store::State::Deferred:
        post(notif::kBuyItemDeferred);
        break;
    }
}

// The payment carries the price and currency that it was bought at, so one taken up at launch, before any product was
// asked for, is valued as it was bought and not at 0. A log that cannot be written does not stop the payment: marking
// it valid writes the row where it is missing. Without a receipt the buyer is told, and the payment stays unfinished
// for the store to offer again.
void InAppPurchase::purchased(const Store::Payment& transaction) {
    const float price = transaction.price;
    const std::string priceStr = format("%f", static_cast<double>(price));
    const std::string& currencyCode = transaction.currencyCode;
    const std::string& receipt = transaction.receipt;
    ledger_->addLog(transaction.productId, transaction.transactionId);
    if (receipt.empty())
        return reportUnvalidated("", error::kNoReceipt);
    validateOnServer(receipt, transaction, transaction.productId, priceStr, price, currencyCode,
                     transaction.transactionId);
}

void InAppPurchase::validateOnServer(const std::string& receipt, const Store::Payment& transaction,
                                     const std::string& itemId, const std::string& priceStr, float price,
                                     const std::string& currencyCode, const std::string& transactionId) {
    ledger_->validateReceipt(receipt, itemId, priceStr, price, currencyCode, "", transactionId,
                             [this, transaction, currencyCode, itemId,
                              price](bool success, const std::string& errorCode, const rill::ValueMap& data) {
                                 const std::string productId = textOf(data, "productId");
                                 const std::string validTransactionId = textOf(data, "transactionId");
                                 if (!success)
                                     return reportUnvalidated(productId, errorCode);
                                 const int changed = ledger_->setValid(productId, validTransactionId, 1);
                                 // Finished without its row marked valid, a paid payment would be lost.
                                 if (changed < 0)
                                     return reportUnvalidated("", error::kCannotSave);
                                 if (changed == 1)
                                     ledger_->trackPurchase(itemId, static_cast<double>(price), currencyCode);
                                 Store::getInstance()->finishTransaction(transaction.transactionId);
                                 post(notif::kBuyItemComplete, data);
                             });
}

void InAppPurchase::paymentQueueRestoreCompletedTransactionsFinished() {
    // With no product asked for in this run there is nothing to buy anew.
    if (productId_.empty())
        return;
    Store* store = Store::getInstance();
    const std::vector<Store::Payment> payments = store->getPayments();
    const auto payment = std::ranges::find(payments, productId_, &Store::Payment::productId);
    if (payment == payments.end())
        return store->addPayment(*product_);
    post(notif::kRestoreItemComplete, {{"productId", rill::Value(productId_)}});
    // Finishing one that still awaits its approval or its validation would lose a paid pack.
    if (payment->state == Store::State::Restored)
        store->finishTransaction(payment->transactionId);
}

} // namespace bramfin
