#include "game/platform/store/InAppPurchase.h"

#include "game/base/Notifications.h"
#include "server/protocol/ErrorCodes.h"

#include <algorithm>

namespace bramfin {
namespace {

/// A refusal carries no data back, so it names no pack; those who hear it read the code only.
void reportUnvalidated(const std::string& errorCode) {
    post(notif::kIAPValidationFailed, {{"productId", rill::Value("")}, {"errorCode", rill::Value(errorCode)}});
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
    Store::getInstance()->requestProducts({productId}, [this](const auto& products) {
        // A product that the store does not know fails like a request that got no answer, so that the buyer is not
        // left waiting for a payment that will never come.
        if (!products || products->empty())
            return post(notif::kBuyItemRequestFailed);
        product_ = products->front();
        Store::getInstance()->addPayment(*product_);
    });
}

void InAppPurchase::checkUnfinishedTransaction() {
    for (const Store::Payment& payment : Store::getInstance()->getPayments())
        handleTransaction(payment);
}

void InAppPurchase::paymentQueueRestoreCompletedTransactionsFinished() {
    if (!product_)
        return;
    Store* store = Store::getInstance();
    const std::vector<Store::Payment> payments = store->getPayments();
    const auto payment = std::ranges::find(payments, product_->id, &Store::Payment::productId);
    if (payment == payments.end())
        return store->addPayment(*product_);
    post(notif::kRestoreItemComplete, {{"productId", rill::Value(product_->id)}});
    // Finishing one that still awaits its approval or its validation would lose a paid pack.
    if (payment->state == Store::State::Restored)
        store->finishTransaction(payment->transactionId);
}

void InAppPurchase::handleTransaction(const Store::Payment& payment) {
    switch (payment.state) {
    case Store::State::Purchasing:
        break;
    case Store::State::Purchased:
        validateOnServer(payment);
        break;
    case Store::State::Failed:
        post(notif::kBuyItemFailed);
        [[fallthrough]];
    case Store::State::Restored:
        Store::getInstance()->finishTransaction(payment.transactionId);
        break;
    case Store::State::Deferred:
        post(notif::kBuyItemDeferred);
        break;
    }
}

// The payment carries the price and currency that it was bought at, so one taken up at launch, before any product was
// asked for, is valued as it was bought and not at 0. Where the payment cannot go on, the buyer is told why, and the
// payment stays unfinished for the store to offer again.
void InAppPurchase::validateOnServer(const Store::Payment& payment) {
    if (!ledger_->addLog(payment))
        return reportUnvalidated(error::kCannotSave);
    if (payment.receipt.empty())
        return reportUnvalidated(error::kNoReceipt);
    ledger_->validateReceipt(payment, [this, payment](const std::string& errorCode) {
        if (errorCode.empty())
            complete(payment);
        else
            reportUnvalidated(errorCode);
    });
}

void InAppPurchase::complete(const Store::Payment& payment) {
    // Finished without its row marked valid, a paid payment would be lost.
    if (!ledger_->setValid(payment))
        return reportUnvalidated(error::kCannotSave);
    Store::getInstance()->finishTransaction(payment.transactionId);
    post(notif::kBuyItemComplete,
         {{"productId", rill::Value(payment.productId)}, {"transactionId", rill::Value(payment.transactionId)}});
}

} // namespace bramfin
