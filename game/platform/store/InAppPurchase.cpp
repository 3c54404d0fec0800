#include "game/platform/store/InAppPurchase.h"

#include "game/base/Notifications.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

void reportUnvalidated(const Store::Payment& payment, const std::string& errorCode) {
    post(notif::kIAPValidationFailed,
         {{"productId", rill::Value(payment.productId)}, {"errorCode", rill::Value(errorCode)}});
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
    Store::getInstance()->requestProducts({productId}, [](const auto& products) {
        if (products && !products->empty())
            Store::getInstance()->addPayment(products->front());
        else
            post(notif::kBuyItemRequestFailed);
    });
}

void InAppPurchase::checkUnfinishedTransaction() {
    for (const Store::Payment& payment : Store::getInstance()->getPayments())
        handleTransaction(payment);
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
        Store::getInstance()->finish(payment.transactionId);
        break;
    case Store::State::Deferred:
        post(notif::kBuyItemDeferred);
        break;
    }
}

void InAppPurchase::validateOnServer(const Store::Payment& payment) {
    if (!ledger_->addLog(payment))
        return reportUnvalidated(payment, error::kCannotSave);
    if (payment.receipt.empty())
        return reportUnvalidated(payment, error::kNoReceipt);
    ledger_->validateReceipt(payment, [this, payment](const std::string& errorCode) {
        if (errorCode.empty())
            complete(payment);
        else
            reportUnvalidated(payment, errorCode);
    });
}

void InAppPurchase::complete(const Store::Payment& payment) {
    if (!ledger_->setValid(payment))
        return reportUnvalidated(payment, error::kCannotSave);
    Store::getInstance()->finish(payment.transactionId);
    post(notif::kBuyItemComplete,
         {{"productId", rill::Value(payment.productId)}, {"transactionId", rill::Value(payment.transactionId)}});
}

} // namespace bramfin
