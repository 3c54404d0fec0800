/*
 * Follows a purchase from the store's queue to the wallet and breaks it off at each point on the
 * way. A payment is logged, its receipt validated by the server and its row marked valid, and only
 * then does it leave the queue; the credit is a step of its own, made by applyUnusedItems. Until
 * it is finished a payment is offered again at the next launch, so the tests relaunch and look for
 * a credit that is neither lost nor doubled. Store, bridge and manager are shared objects, and the
 * queue is heard only while an observer is set.
 */
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "game/base/Notifications.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/store/InAppPurchaseManager.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Json.h"
#include "server/protocol/Receipt.h"
#include "tests/support/ServicesTest.h"

namespace bramfin::test {
namespace {

using Obstacle = InAppPurchaseManager::Obstacle;
using State = Store::State;
using Names = std::vector<std::string>;

constexpr const char* kPack = "dia_2";
// Must agree with what the pack dia_2 gives, as the expected totals and the limits below are
// reckoned from it.
constexpr int kPackDia = 200;

/// Longer than the five retries, of 1 to 16 seconds.
constexpr float kAllRetries = 32;

class PurchaseTest : public ServicesTest {
protected:
    // The pointers below are set before this body runs. The wallet starts at 0, so expectCredited
    // can compare whole totals.
    PurchaseTest() {
        registerAccount();
        E::getInstance()->setDiamond(0);
        store_->setOpen(true);
        storeAnswers(State::Purchased);
        bridge_->addObserverToTransactionQueue(manager_);
    }

    void storeAnswers(State verdict) {
        // The verdict is copied, since a checkout calls this long after storeAnswers has returned.
        store_->setCheckout([verdict](const Store::Product&, const auto& decide) { decide(verdict); });
    }

    void buy(const std::string& productId = kPack) {
        manager_->purchase(productId);
        // Lets the store, the bridge and the validation run, but ends well before the first retry,
        // which comes after 1 second.
        passSeconds(0.1f);
    }

    // The observer is set again after the relaunch, and time passes before the credit, so that a
    // payment still in the queue can be validated and marked first.
    void launchAndOpenShop() {
        relaunch();
        bridge_->addObserverToTransactionQueue(manager_);
        passSeconds(0.1f);
        manager_->applyUnusedItems();
    }

    /// Leaves a payment in the queue that the game has not heard of.
    Store::Payment payUnobserved() {
        // With an empty observer nothing logs or finishes the payment, so it stays in the queue.
        // It is returned as a copy, which tests can alter or put back once the queue has moved on;
        // at(0) throws if the purchase left no payment.
        store_->setObserver({});
        buy();
        return store_->getPayments().at(0);
    }

    // Replaces the whole queue file with this one payment; the callers relaunch afterwards so that
    // it is offered.
    static void writeQueue(const Store::Payment& payment) {
        const std::string line =
            payment.transactionId + " " + payment.productId + " 1 2.99 GBP \"" + payment.receipt + "\"\n";
        ASSERT_TRUE(rill::writeFileAtomically(Store::getQueuePath(), rill::asBytes(line)));
    }

    // A pack raises all four amounts by the same number, so one that is credited only in part
    // fails here. Called with 0, it shows that nothing was credited.
    static void expectCredited(int dia) {
        EXPECT_EQ(E::getInstance()->getDiamond(), dia);
        EXPECT_EQ(E::getInstance()->getDiaIap(), dia);
        EXPECT_EQ(E::getInstance()->getTicket(), dia);
        EXPECT_EQ(SystemData().getBoughtDiaNum(), dia);
    }

    Store* store_ = Store::getInstance();
    InAppPurchase* bridge_ = InAppPurchase::sharedInstance();
    InAppPurchaseManager* manager_ = InAppPurchaseManager::getInstance();
    // Keeps the events in the order they come. The tests compare whole lists and counts, so a name
    // added here can change them.
    EventLog events_{notif::kBuyItemComplete,
                     notif::kBuyItemFailed,
                     notif::kBuyItemDeferred,
                     notif::kBuyItemRequestFailed,
                     notif::kIAPValidationFailed,
                     notif::kDidupdateCurrencyData,
                     notif::kDidupdateCurrencyDataFailed};
};

// Names the last step that still happens. The order is part of the meaning, because the stages are
// compared with > and >=.
enum class Stage { Paid, Logged, Accepted, Valid, Finished, Credited };

/// The real ledger, in a game that dies just after one stage.
class DyingLedger final : public PurchaseLedger {
public:
    explicit DyingLedger(Stage last) : last_(last) {}

    // At Paid nothing is written, and 0 tells the caller that no row was logged.
    int addLog(const std::string& productId, const std::string& transactionId) override {
        return last_ > Stage::Paid ? real_->addLog(productId, transactionId) : 0;
    }

    void validateReceipt(const std::string& receipt, const std::string& productId, const std::string& priceStr,
                         float price, const std::string& currencyCode, const std::string& signature,
                         const std::string& transactionId, ValidationCallback callback) override {
        // Up to Logged the receipt is never sent. At Accepted the server gets it, but an empty
        // callback swallows the answer, as if the game had ended before hearing it.
        if (last_ > Stage::Logged)
            real_->validateReceipt(
                receipt, productId, priceStr, price, currencyCode, signature, transactionId,
                last_ > Stage::Accepted ? callback : [](bool, const auto&, const auto&) {});
    }

    // The row is marked in every case. At Valid the caller is told -1, so it does not finish the
    // payment: the mark is saved, yet the payment stays in the queue.
    int setValid(const std::string& productId, const std::string& transactionId, int value) override {
        const int changed = real_->setValid(productId, transactionId, value);
        return last_ > Stage::Valid ? changed : -1;
    }

    void trackPurchase(const std::string& productId, double price, const std::string& currencyCode) override {
        real_->trackPurchase(productId, price, currencyCode);
    }

private:
    Stage last_;
    // Held by the base type, so that the ledger stands between the bridge and the manager and
    // passes on what it lets through.
    PurchaseLedger* real_ = InAppPurchaseManager::getInstance();
};

TEST_F(PurchaseTest, APurchaseStoppedAtAnyStageIsCreditedExactlyOnce) {
    int total = 0;
    for (const Stage stage :
         {Stage::Paid, Stage::Logged, Stage::Accepted, Stage::Valid, Stage::Finished, Stage::Credited}) {
        SCOPED_TRACE(static_cast<int>(stage));
        DyingLedger ledger(stage);
        bridge_->addObserverToTransactionQueue(&ledger);
        buy();
        // Up to Valid the payment is still in the queue, and from Valid on its marked row waits
        // for the credit. At Valid both hold, which is where a pack could be counted twice.
        EXPECT_EQ(store_->getPayments().empty(), stage >= Stage::Finished);
        EXPECT_EQ(manager_->hasUnusedItem(), stage >= Stage::Valid);
        // The total has not grown yet, since no stage credits by itself; only the last one asks
        // for the credit, in the line below.
        expectCredited(total);
        if (stage == Stage::Credited)
            manager_->applyUnusedItems();

        total += kPackDia;
        // The first launch must make up whatever was left undone, and the second must add nothing.
        // Six stages of 200 dia end at 1200.
        for (int launch = 0; launch < 2; ++launch) {
            // This also puts the manager back as observer before the ledger, a local of this
            // round, is gone.
            launchAndOpenShop();
            expectCredited(total);
            EXPECT_TRUE(store_->getPayments().empty());
        }
    }
}

TEST_F(PurchaseTest, APaymentWhoseLogCannotBeWrittenIsValidatedAndCreditedAllTheSame) {
    class Unlogged final : public PurchaseLedger {
    public:
        // Reports that no row was written, while the other steps go on to the real manager.
        int addLog(const std::string&, const std::string&) override { return 0; }
        void validateReceipt(const std::string& receipt, const std::string& productId, const std::string& priceStr,
                             float price, const std::string& currencyCode, const std::string& signature,
                             const std::string& transactionId, ValidationCallback callback) override {
            ++validations;
            real_->validateReceipt(receipt, productId, priceStr, price, currencyCode, signature, transactionId,
                                   std::move(callback));
        }
        int setValid(const std::string& productId, const std::string& transactionId, int value) override {
            return real_->setValid(productId, transactionId, value);
        }
        void trackPurchase(const std::string& productId, double price, const std::string& currencyCode) override {
            real_->trackPurchase(productId, price, currencyCode);
        }
        int validations = 0;

    private:
        PurchaseLedger* real_ = InAppPurchaseManager::getInstance();
    } ledger;
    bridge_->addObserverToTransactionQueue(&ledger);
    buy();
    passSeconds(0.1f);
    // The payment is validated once although its log failed, and it is not held back for a later
    // launch.
    EXPECT_EQ(ledger.validations, 1);
    EXPECT_EQ(events_.names(), Names{notif::kBuyItemComplete});
    EXPECT_TRUE(store_->getPayments().empty());
    ASSERT_TRUE(manager_->hasUnusedItem()) << "marking it valid wrote the missing row";
    manager_->applyUnusedItems();
    expectCredited(kPackDia);
}

TEST_F(PurchaseTest, APaymentOfferedAgainAfterItsCreditIsOnlyFinished) {
    // Started before the purchase, or the log would hold no line to find.
    AnalyticsUtils::allowAndStart();
    const Store::Payment payment = payUnobserved();
    launchAndOpenShop();
    // The first launch has credited and finished this payment. Putting the same one back makes the
    // store offer it a second time.
    writeQueue(payment);
    launchAndOpenShop();
    expectCredited(kPackDia);
    EXPECT_TRUE(store_->getPayments().empty());
    const auto* files = rill::FileUtils::getInstance();
    const std::string analytics = files->getStringFromFile(files->getWritablePath() + "analytics.log");
    const auto purchase = analytics.find("purchase dia_2 ");
    ASSERT_NE(purchase, std::string::npos);
    // The search goes on one character past the first match, so it finds only a second entry.
    EXPECT_EQ(analytics.find("purchase dia_2 ", purchase + 1), std::string::npos) << "the analytics hear of it once";
}

TEST_F(PurchaseTest, ASpecialPackIsCreditedWholeOrNotAtAllAndOnlyOnce) {
    manager_->startSpecialOffer();
    const std::size_t onSale = manager_->getItemsOnSale().size();
    // Asks for the number afresh at each call, so it can be compared before and after the credit.
    const auto bottles = [] { return ConsumableItemManager::getInstance()->getTrainingPointItem()->getOwnNum(); };
    const int before = bottles();
    // The first payment stays undecided, so the second try for the same pack must not add another
    // to the queue.
    storeAnswers(State::Deferred);
    buy("special_s");
    buy("special_s");
    ASSERT_EQ(store_->getPayments().size(), 1u);
    store_->decide(store_->getPayments()[0], State::Purchased);
    passSeconds(0.1f);
    // The pack is more than dia: 150 dia, 6 bottles and its own removal from the sale have to come
    // together.
    expectAllOrNothing([this] { return manager_->applyUnusedItems(); });
    expectCredited(150);
    EXPECT_EQ(bottles(), before + 6);
    EXPECT_EQ(manager_->getItemsOnSale().size(), onSale - 1);
}

TEST_F(PurchaseTest, AForgedReceiptCreditsNothing) {
    const Store::Payment real = payUnobserved();
    // Changes one thing in a copy of a genuine payment, so each refusal can be laid to that
    // change.
    const auto forged = [&real](auto change) {
        Store::Payment payment = real;
        change(payment);
        return payment;
    };
    // In turn: a receipt for another product, one for another transaction, one issued with a wrong
    // secret, and none at all, which has its own code.
    const std::pair<Store::Payment, const char*> cases[] = {
        {forged([](auto& payment) { payment.productId = "dia_5"; }), error::kForgedReceipt},
        {forged([](auto& payment) { payment.transactionId += "2"; }), error::kForgedReceipt},
        {forged([](auto& payment) { payment.receipt = protocol::issueReceipt(kPack, payment.transactionId, "guess"); }),
         error::kForgedReceipt},
        {forged([](auto& payment) { payment.receipt.clear(); }), error::kNoReceipt},
    };
    for (const auto& [payment, code] : cases) {
        // A log for each case, so last() cannot return the failure of the case before.
        EventLog failure{notif::kIAPValidationFailed};
        writeQueue(payment);
        launchAndOpenShop();
        passSeconds(kAllRetries);
        // Asked for once more after all the retries, so a receipt accepted late would show up as a
        // credit.
        manager_->applyUnusedItems();
        EXPECT_EQ(failure.last("errorCode").asString(), code);
        EXPECT_EQ(failure.last("productId").asString(), "") << "a refusal brings back no data to name the pack by";
        expectCredited(0);
    }
}

TEST_F(PurchaseTest, AReceiptServesOneAccountOnly) {
    const Store::Payment payment = payUnobserved();
    // This launch validates the receipt for the first account, which binds it. The new account
    // below then shows the same receipt.
    launchAndOpenShop();
    SystemData().setSupportId("");
    registerAccount();
    std::string verdict;
    manager_->validateReceipt(payment.receipt, payment.productId, "2.990000", payment.price, payment.currencyCode, "",
                              payment.transactionId,
                              [&verdict](bool, const std::string& code, const rill::ValueMap&) { verdict = code; });
    // The verdict may come only after the last retry, and it is written to a local, so the wait
    // must end before the test does.
    passSeconds(kAllRetries);
    EXPECT_EQ(verdict, error::kReceiptOfAnother);
}

TEST_F(PurchaseTest, AForgedReplyCreditsNothingAndTheRealOneStillDoes) {
    const Store::Payment payment = payUnobserved();
    const json::Object claim = json::ofTexts({{"productId", kPack}, {"transactionId", payment.transactionId}});
    const std::string withoutNonce = rill::base64Encode(rill::asBytes(json::serialize(claim)));
    // Both replies claim success and name the right product and transaction. One carries them as a
    // plain object, the other in Base64 but without a nonce, and neither may be believed.
    for (const json::Value& message : {json::Value(claim), json::Value(withoutNonce)}) {
        answerWith(200, json::serialize({{"result", json::Value(true)}, {"message", message}}));
        const std::size_t failuresBefore = events_.names().size();
        launchAndOpenShop();
        // The retries wait 1, 2, 4, 8 and 16 seconds, 31 in all. About 30 seconds after the launch
        // the last is still to come, so no failure is told yet; 2 seconds more go past it.
        passSeconds(30);
        EXPECT_EQ(events_.names().size(), failuresBefore) << "There is a retry left.";
        passSeconds(2);
        EXPECT_EQ(events_.last("errorCode").asString(), error::kUnreadableReply);
        EXPECT_FALSE(manager_->hasUnusedItem());
    }
    useRealServices();
    // The payment was never finished while the replies were bad, so it is still in the queue and
    // is now credited.
    launchAndOpenShop();
    expectCredited(kPackDia);
}

TEST_F(PurchaseTest, EveryPurchaseThatIsNotPaidEndsInAnEvent) {
    // Four ways to end without payment: an unknown product and a closed store each give a failed
    // request, a refused checkout gives a failure, and an undecided one is told as deferred.
    bridge_->requestProductData("no_such_pack");
    store_->setOpen(false);
    buy();
    store_->setOpen(true);
    storeAnswers(State::Failed);
    buy();
    storeAnswers(State::Deferred);
    buy();
    EXPECT_EQ(events_.names(), (Names{notif::kBuyItemRequestFailed, notif::kBuyItemRequestFailed, notif::kBuyItemFailed,
                                      notif::kBuyItemDeferred}));
    launchAndOpenShop();
    expectCredited(0);

    // Only the undecided payment is left; the failed one is gone from the queue. Once decided, it
    // is credited at the next launch.
    ASSERT_EQ(store_->getPayments().size(), 1u);
    store_->decide(store_->getPayments()[0], State::Purchased);
    launchAndOpenShop();
    expectCredited(kPackDia);
}

TEST_F(PurchaseTest, TheEndOfARestoreLosesNoPaidPackAndBuysOneThatIsMissing) {
    EventLog restored{notif::kRestoreItemComplete};
    payUnobserved();
    // A paid pack is waiting in the queue, so this must not buy another: the total after the
    // launch is 200.
    bridge_->paymentQueueRestoreCompletedTransactionsFinished();
    EXPECT_EQ(restored.last("productId").asString(), kPack);
    launchAndOpenShop();
    expectCredited(kPackDia);

    // Nothing is waiting now, so the same call buys the pack anew and the total becomes 400.
    bridge_->paymentQueueRestoreCompletedTransactionsFinished();
    launchAndOpenShop();
    expectCredited(2 * kPackDia);
}

TEST_F(PurchaseTest, PricesAreLocalAndAFailedRequestEndsToo) {
    store_->setOpen(false);
    manager_->updateCurrencyData();
    passSeconds(0.1f);
    EXPECT_FALSE(manager_->arePricesKnown());
    store_->setOpen(true);
    // The price follows the stored country: pounds, euros and yen with their own signs, while BR
    // is shown in dollars.
    for (const auto& [country, price] : {std::pair{"GB", "£2.99"}, {"FR", "2,99 €"}, {"JP", "¥360"}, {"BR", "$2.99"}}) {
        SystemData().setCountry(country);
        manager_->updateCurrencyData();
        passSeconds(0.1f);
        EXPECT_EQ(manager_->findItem(kPack)->localizedPrice, price);
    }
    // One failure with the store closed and one success for each of the four countries.
    EXPECT_EQ(events_.names().size(), 5u);
    EXPECT_EQ(events_.names().front(), notif::kDidupdateCurrencyDataFailed);
}

TEST_F(PurchaseTest, OverlappingPriceRequestsEachEndOnTheirOwnAnswers) {
    SystemData().setCountry("GB");
    // Both requests are made before any time passes, with the store closed for the first and open
    // for the second. Each must end by the state it was made in.
    store_->setOpen(false);
    manager_->updateCurrencyData();
    store_->setOpen(true);
    manager_->updateCurrencyData();
    passSeconds(0.1f);
    EXPECT_EQ(events_.names(), (Names{notif::kDidupdateCurrencyDataFailed, notif::kDidupdateCurrencyData}));
    EXPECT_TRUE(manager_->arePricesKnown());
    EXPECT_EQ(manager_->findItem(kPack)->localizedPrice, "£2.99");

    // A later failure takes nothing away from the prices that are known.
    store_->setOpen(false);
    manager_->updateCurrencyData();
    passSeconds(0.1f);
    EXPECT_EQ(events_.names().back(), notif::kDidupdateCurrencyDataFailed);
    EXPECT_TRUE(manager_->arePricesKnown());
    EXPECT_EQ(manager_->findItem(kPack)->localizedPrice, "£2.99");
}

TEST_F(PurchaseTest, NoPackGoesPastTheLimitOrVanishesInAFullWallet) {
    const auto& pack = *manager_->findItem(kPack);
    E* player = E::getInstance();
    // One dia too many: the pack would bring the wallet to the cap plus 1. With one less it lands
    // exactly on the cap, which is allowed, as is a bought total that lands exactly on the limit.
    player->setDiamond(kHoldingCap - kPackDia + 1);
    EXPECT_EQ(manager_->findObstacle(pack), Obstacle::WalletFull);
    player->setDiamond(kHoldingCap - kPackDia);
    SystemData().setBoughtDiaNum(InAppPurchaseManager::kPurchaseLimit - kPackDia);
    EXPECT_EQ(manager_->findObstacle(pack), Obstacle::None);

    // Paid and marked valid, but not credited yet.
    buy();
    EXPECT_EQ(manager_->findObstacle(*manager_->findItem("dia_1")), Obstacle::PurchaseLimit) << "What is paid counts.";
    // One dia earned between the payment and the credit leaves room for 199. The pack is kept back
    // whole, and is credited once a dia has been spent.
    player->addDia(1, false, false);
    EXPECT_FALSE(manager_->applyUnusedItems());
    player->useDia(1);
    EXPECT_TRUE(manager_->applyUnusedItems());
    EXPECT_EQ(player->getDiamond(), kHoldingCap.get());

    // With an empty wallet only the purchase limit can still stop the pack.
    player->setDiamond(0);
    buy("dia_1");
    EXPECT_EQ(events_.names().back(), notif::kBuyItemRequestFailed);
}

} // namespace
} // namespace bramfin::test
