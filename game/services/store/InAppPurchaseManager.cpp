/*
 * Sells packs of diamonds and brings each payment from the store into the player's save. A payment
 * becomes a row of iap_log, setValid marks it as valid, and apply credits the pack and marks the
 * row as used in one transaction. Rows that stopped halfway stay in the table, where
 * applyUnusedItems or another purchase of the same product takes them up again. Prices and
 * receipts run beside this: PriceRequest gathers the store's answers into one notification, and
 * sendReceipt repeats a validation that was not confirmed.
 */
#include "game/services/store/InAppPurchaseManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"
#include "game/data/database/SQLiteStatement.h"
#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/web/GameServer.h"
#include "server/protocol/Paths.h"

#include <algorithm>

namespace bramfin {
namespace {

using Item = InAppPurchaseManager::IAPItemData;

constexpr GameServer::Call kValidate{path::kValidateReceipt, "InAppPurchaseManager::validateReceipt", true, true};
// Five retries after the first attempt make six requests, with waits of 1, 2, 4, 8 and 16 seconds,
// 31 in all.
constexpr int kMaxRetries = 5;
constexpr int kSpecialOfferSeconds = 72 * 60 * 60;

struct LogRow {
    std::string productId;
    std::string transactionId;
};

// With true these are paid packs that still have to be credited, with false payments not yet
// marked as valid. Sorting by rowid normally puts the older payments first.
std::vector<LogRow> findUncredited(bool valid) {
    std::vector<LogRow> rows;
    SQLiteBase::query("SELECT product_id, transaction_id FROM iap_log "
                      "WHERE is_valid = ? AND is_used = 0 AND is_disabled = 0 ORDER BY rowid",
                      {valid ? 1 : 0}, [&rows](const SQLiteStatement& row) {
                          rows.push_back({row.columnText(0), row.columnText(1)});
                      });
    return rows;
}

/// One product id for each pack that is paid for, or awaits approval, and has not been credited.
std::vector<std::string> findProductsOnTheWay() {
    // A product is listed as often as it is on the way, so that getDiaOnTheWay adds up every pack.
    std::vector<std::string> productIds;
    for (const LogRow& row : findUncredited(true))
        productIds.push_back(row.productId);
    for (const Store::Payment& payment : Store::getInstance()->getPayments())
        productIds.push_back(payment.productId);
    return productIds;
}

/// The flag in the save that says whether a special pack was bought.
SaveKey<int> boughtFlagOf(const Item& item) {
    // Any kind but the small pack gives the large pack's flag, so callers must rule out plain
    // diamond packs first.
    return item.kind == InAppPurchaseManager::kSmallSpecialPack ? E::kDidBuySPack : E::kDidBuyLPack;
}

// credit() adds the same amount to diamonds and tickets, so the fuller of the two decides. Were
// the cap 1000, a player with 900 diamonds and 950 tickets could take 50 more but not 51.
// Subtracting from the cap also keeps a large balance from overflowing a sum.
bool fitsIntoWallet(int dia) {
    const E* player = E::getInstance();
    return std::max(player->getDiamond(), player->getTicket()) <= kHoldingCap - dia;
}

void credit(const Item& item) {
    // These are several separate writes, so the caller must hold a transaction that also marks the
    // log row as used, as apply does.
    E* player = E::getInstance();
    player->addDia(item.dia, false, true);
    player->addDiaIap(item.dia);
    player->addTicket(item.dia);
    SystemData().addBoughtDiaNum(item.dia);
    // Plain packs end here; the extras and the bought flag belong to the special ones.
    if (item.isDiaPack())
        return;
    for (const auto& [itemId, count] : item.extras)
        ConsumableItemManager::getInstance()->getItem(itemId)->addOwnNum(count);
    player->set(boughtFlagOf(item), 1);
    // Here, where every pack is credited, and not in the pack's popup: a pack credited at the next start, once its
    // popup has gone, also ends the sale's reminder.
    if (player->getDidBuySPack() == 1 && player->getDidBuyLPack() == 1)
        Transaction::afterCommit(LocalNotificationManager::cancelLimitedSale);
}

/// The country where the payment was first noted.
std::string getCountryOf(const std::string& transactionId) {
    // The country is looked up again for each attempt, and the noted one wins, so retries agree
    // even if the player's country changes meanwhile. A payment without a noted country falls back
    // on the present one.
    std::string country;
    SQLiteBase::query("SELECT country_code FROM iap_log WHERE transaction_id = ?", {transactionId},
                      [&country](const SQLiteStatement& row) { country = row.columnText(0); });
    return country.empty() ? SystemData().getCountry() : country;
}

/// The services echo the ids of the receipt they accepted; a reply that names another payment accepts nothing.
bool confirms(const GameServer::Reply& reply, const std::string& productId, const std::string& transactionId) {
    const auto* echoedProduct = reply.find<std::string>("productId");
    const auto* echoedTransaction = reply.find<std::string>("transactionId");
    return echoedProduct && echoedTransaction && *echoedProduct == productId && *echoedTransaction == transactionId;
}

} // namespace

InAppPurchaseManager* InAppPurchaseManager::getInstance() {
    static InAppPurchaseManager instance;
    return &instance;
}

// Every amount is a multiple of the smallest, so that the limit, and with it the last prize, can always be reached.
InAppPurchaseManager::InAppPurchaseManager()
    : items_{
          {1.99f,
           150,
           "special_s",
           {},
           kSmallSpecialPack,
           {{ConsumableItem::kTrainingPoint, 6}, {ConsumableItem::kVpUp, 1}}},
          {7.99f,
           700,
           "special_l",
           {},
           kLargeSpecialPack,
           {{ConsumableItem::kTrainingPoint, 15}, {ConsumableItem::kLeaguePoint, 5}}},
          {0.99f, 50, "dia_1", {}, 1, {}},
          {2.99f, 200, "dia_2", {}, 2, {}},
          {6.99f, 500, "dia_3", {}, 3, {}},
          {14.99f, 1200, "dia_4", {}, 4, {}},
          {28.99f, 2500, "dia_5", {}, 5, {}},
      } {}

std::vector<Item> InAppPurchaseManager::getItemsOnSale() const {
    // Works on a copy. items_ has to keep the special packs after their sale, because apply looks
    // up the pack there and could not credit a late payment without it.
    std::vector<Item> items = items_;
    std::erase_if(items, [this](const Item& item) {
        return !item.isDiaPack() &&
               (getSpecialOfferSecondsLeft() == 0 || E::getInstance()->get(boughtFlagOf(item)) == 1);
    });
    return items;
}

// Null for an unknown id, which callers must expect, since ids also come from log rows and store
// payments. The pointer leads into items_ itself, so price updates show through it.
const Item* InAppPurchaseManager::findItem(const std::string& productId) const {
    const auto found = std::ranges::find(items_, productId, &Item::productId);
    return found == items_.end() ? nullptr : &*found;
}

void InAppPurchaseManager::updateCurrencyData() {
    // A request is let go only once it has heard all its answers, which the store gives in one go.
    std::erase_if(priceRequests_, [](const PriceRequest& request) { return request.isAnswered(); });
    Store::getInstance()->setCountry(SystemData().getCountry());
    auto* prices = InAppPurchaseUtilManager::sharedInstance();
    for (const Item& item : items_)
        prices->addProductId(item.productId);
    // The request is handed over by address, so it has to stay where it is in priceRequests_ until
    // its answers are in.
    prices->updatePrice(&priceRequests_.emplace_back(this));
}

bool InAppPurchaseManager::updateLocalizedPrice(const std::string& productId, const std::string& priceText,
                                                float price) {
    // The result tells PriceRequest whether the answer counts: a product that is not in items_
    // gives false.
    const auto item = std::ranges::find(items_, productId, &Item::productId);
    if (item == items_.end())
        return false;
    item->localizedPrice = priceText;
    // A price of 0 counts as no amount, and the one held so far stays; the text is taken over
    // regardless.
    if (price != 0)
        item->price = price;
    return true;
}

void InAppPurchaseManager::finishPriceUpdate(bool failed) {
    // Once known, prices stay known: a later round that fails posts its failure but does not take
    // them back.
    pricesKnown_ = pricesKnown_ || !failed;
    post(failed ? notif::kDidupdateCurrencyDataFailed : notif::kDidupdateCurrencyData);
}

void InAppPurchaseManager::PriceRequest::updateLocalizedPrice(const std::string& productId,
                                                              const std::string& priceText, float price) {
    if (!answered_ && manager_->updateLocalizedPrice(productId, priceText, price))
        countAnswer();
}

// A failure is counted like a price, or a round with a failed product would never be complete.
void InAppPurchaseManager::PriceRequest::failPriceUpdate() {
    failed_ = true;
    countAnswer();
}

void InAppPurchaseManager::PriceRequest::countAnswer() {
    // One answer is awaited for each entry of items_. With the seven packs above, the seventh
    // answer ends the round, and a single failure among them makes the whole round a failed one.
    // Anything after that is ignored, so the notification goes out once per request.
    if (answered_ || ++answers_ != manager_->items_.size())
        return;
    answered_ = true;
    manager_->finishPriceUpdate(failed_);
}

void InAppPurchaseManager::startSpecialOffer() {
    TimeData times;
    // A limit of 0 means that no sale has ever begun. Any other value, even one long past,
    // prevents a second sale, and the reminder is scheduled only if the new limit could be stored.
    if (times.getDiaShopSpecialItemLimitTime() == 0 &&
        times.setDiaShopSpecialItemLimitTime(WallClock::now() + kSpecialOfferSeconds))
        LocalNotificationManager::scheduleLimitedSale();
}

int InAppPurchaseManager::getSpecialOfferSecondsLeft() const {
    const UnixTime left = TimeData().getDiaShopSpecialItemLimitTime() - WallClock::now();
    // A sale that never began has the limit 0, which gives a negative rest and so 0. The upper
    // bound matters when the clock is set back: a day back right after the start would leave
    // 345,600 seconds, which is cut to 259,200.
    return static_cast<int>(std::clamp<UnixTime>(left, 0, kSpecialOfferSeconds));
}

// Counts only what has been credited; findObstacle adds the packs that are still on the way.
int InAppPurchaseManager::getLeftPurchasableDia() const {
    return kPurchaseLimit - SystemData().getBoughtDiaNum();
}

int InAppPurchaseManager::getDiaOnTheWay() const {
    int dia = 0;
    for (const std::string& productId : findProductsOnTheWay()) {
        // An id that is no longer among the items adds nothing.
        if (const Item* item = findItem(productId))
            dia += item->dia;
    }
    return dia;
}

InAppPurchaseManager::Obstacle InAppPurchaseManager::findObstacle(const Item& item) const {
    // Packs on the way count as if they were credited. With 500 diamonds pending, a pack of 700
    // has to find room for 1200 under both the purchase limit and the wallet's cap.
    const int dia = item.dia + getDiaOnTheWay();
    // The bought flag is set only when a pack is credited, so a special pack that is paid for or
    // awaits approval has to be looked for separately.
    const bool isSecondSpecial = !item.isDiaPack() && (E::getInstance()->get(boughtFlagOf(item)) == 1 ||
                                                       std::ranges::count(findProductsOnTheWay(), item.productId) > 0);
    // The purchase limit is tested first and is the one reported when the wallet is too full as
    // well.
    if (isSecondSpecial || dia > getLeftPurchasableDia())
        return Obstacle::PurchaseLimit;
    return fitsIntoWallet(dia) ? Obstacle::None : Obstacle::WalletFull;
}

void InAppPurchaseManager::purchase(const std::string& productId) {
    // A pack that was paid for earlier but not credited is delivered now, instead of asking the
    // store for a second payment. apply announces its own success, so only the failure is posted
    // here.
    const std::vector<LogRow> paid = findUncredited(true);
    if (const auto row = std::ranges::find(paid, productId, &LogRow::productId); row != paid.end()) {
        if (!apply(productId, row->transactionId))
            post(notif::kBuyItemRequestFailed);
    } else if (const Item* item = findItem(productId); item && findObstacle(*item) == Obstacle::None) {
        Store::getInstance()->setCountry(SystemData().getCountry());
        InAppPurchase::sharedInstance()->requestProductData(productId);
    } else {
        post(notif::kBuyItemRequestFailed);
    }
}

bool InAppPurchaseManager::hasUnusedItem() const {
    return !findUncredited(true).empty();
}

bool InAppPurchaseManager::hasUnvalidatedItem() const {
    return !findUncredited(false).empty();
}

bool InAppPurchaseManager::applyUnusedItems() {
    // The rows are gathered before the first one is credited, so the changes to the table do not
    // disturb the loop. Single results are passed over, because a pack that does not fit keeps its
    // row, and the last look at the table finds it.
    for (const LogRow& row : findUncredited(true))
        apply(row.productId, row.transactionId);
    return !hasUnusedItem();
}

bool InAppPurchaseManager::apply(const std::string& productId, const std::string& transactionId) {
    // Payout and used mark share one transaction: apart, a crash between them could credit a pack
    // twice or lose it.
    Transaction transaction;
    const Item* item = findItem(productId);
    // A row already used gives 0 and a missing one gives no value, so both fail the comparison
    // with 1, and a second call for the same payment credits nothing. The validity of the row is
    // not asked for here; purchase and applyUnusedItems pick valid rows beforehand.
    const auto isWaiting = SQLiteBase::queryInt(
        "SELECT is_used = 0 FROM iap_log WHERE product_id = ? AND transaction_id = ?", {productId, transactionId});
    if (!item || isWaiting != 1 || !fitsIntoWallet(item->dia))
        return false;
    credit(*item);
    SQLiteBase::execute("UPDATE iap_log SET is_used = 1 WHERE product_id = ? AND transaction_id = ?",
                        {productId, transactionId});
    // Held back until the commit, so that listeners find the pack already in the save.
    postAfterCommit(notif::kBuyItemDidApplyToDB, {{"productId", rill::Value(productId)}});
    return transaction.commit();
}

int InAppPurchaseManager::addLog(const std::string& productId, const std::string& transactionId) {
    // A payment that is noted already is ignored and still gives 1, and its row keeps the country
    // of the first time. 0 means that the statement failed.
    return SQLiteBase::execute("INSERT OR IGNORE INTO iap_log (product_id, transaction_id, os_type, country_code) "
                               "VALUES (?, ?, 'ios', ?)",
                               {productId, transactionId, SystemData().getCountry()})
               ? 1
               : 0;
}

// A save that fails is told apart from a row that was valid already, so that the payment is not finished on it.
int InAppPurchaseManager::setValid(const std::string& productId, const std::string& transactionId, int value) {
    // Gives 1 when the value has been written, 0 when the row was valid before, and -1 when a
    // statement or the commit failed. The row is added first if need be, so this can be the first
    // call for a payment.
    Transaction transaction;
    if (addLog(productId, transactionId) != 1)
        return -1;
    const auto wasValid = SQLiteBase::queryInt(
        "SELECT is_valid FROM iap_log WHERE product_id = ? AND transaction_id = ?", {productId, transactionId});
    if (!wasValid)
        return -1;
    // A valid row stays valid: value is not looked at here, even if it is 0.
    if (*wasValid == 1)
        return 0;
    if (!SQLiteBase::execute("UPDATE iap_log SET is_valid = ? WHERE product_id = ? AND transaction_id = ?",
                             {value, productId, transactionId}))
        return -1;
    return transaction.commit() ? 1 : -1;
}

void InAppPurchaseManager::trackPurchase(const std::string& productId, double price, const std::string& currencyCode) {
    AnalyticsUtils::trackPurchase(productId, price, currencyCode);
}

void InAppPurchaseManager::validateReceipt(const std::string& receipt, const std::string& productId,
                                           const std::string& priceStr, float price, const std::string& currencyCode,
                                           const std::string& signature, const std::string& transactionId,
                                           ValidationCallback callback) {
    sendReceipt({receipt, productId, priceStr, price, currencyCode, signature, transactionId}, callback, 0);
}

void InAppPurchaseManager::sendReceipt(const ReceiptRequest& request, const ValidationCallback& callback,
                                       int retriesMade) {
    const json::Object body = json::ofTexts({{"receipt", request.receipt},
                                             {"signature", request.signature},
                                             {"productId", request.productId},
                                             {"transactionId", request.transactionId},
                                             {"price", request.priceStr},
                                             {"currencyCode", request.currencyCode},
                                             {"countryCode", getCountryOf(request.transactionId)}});
    // The lambda copies the request and the callback, because the reply comes after this call has
    // returned and the caller's objects may be gone.
    GameServer::send(kValidate, GameServer::withAccount(body), [=, this](const GameServer::Reply& reply) {
        // Only a reply that names this very payment ends the matter early. A refusal is tried
        // again just like a lost connection, and its error code reaches the callback after the
        // last attempt.
        if (confirms(reply, request.productId, request.transactionId))
            return callback(
                true, "",
                {{"productId", rill::Value(request.productId)}, {"transactionId", rill::Value(request.transactionId)}});
        if (retriesMade == kMaxRetries)
            return callback(false, reply.errorCode, {});
        // The wait doubles with each retry: 1 << 0 is one second before the first, and 1 << 4 is
        // 16 before the fifth.
        const auto seconds = static_cast<float>(1 << retriesMade);
        // Runs once after the wait. The running number gives each retry a key of its own, so that
        // receipts waiting at the same time do not replace one another's timers.
        rill::Director::getInstance()->getScheduler()->schedule(
            [=, this](float) { sendReceipt(request, callback, retriesMade + 1); }, this, 0, 0, seconds, false,
            format("validationRetry%d", ++retriesScheduled_));
    });
}

} // namespace bramfin
