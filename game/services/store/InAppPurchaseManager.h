#pragma once

#include "game/data/database/Masked.h"
#include "game/platform/store/InAppPurchase.h"
#include "game/platform/store/InAppPurchaseUtilManager.h"

#include <list>

namespace bramfin {

/// What the dia shop sells, and the log of what was bought. A row of the log is first noted, then valid once the
/// services have accepted its receipt, and used in the same transaction that hands the pack over.
class InAppPurchaseManager final : public PurchaseLedger {
public:
    struct Extra {
        int itemId = 0;
        int count = 0;
    };

    struct IAPItemData {
        /// In dollars, until the store has quoted its own.
        float price = 0;
        /// As many exchange tickets come with them.
        MaskedInt dia;
        std::string productId;
        /// Empty until the store has answered.
        std::string localizedPrice;
        /// 1 to 5 for the dia packs, by size; or one of the special packs.
        int kind = 0;
        /// What only a special pack holds.
        std::vector<Extra> extras;

        bool isDiaPack() const { return kind < kSmallSpecialPack; }
    };

    enum class Obstacle { None, PurchaseLimit, WalletFull };

    static constexpr int kSmallSpecialPack = 11;
    static constexpr int kLargeSpecialPack = 12;

    /// The dia that one player may ever buy.
    static constexpr int kPurchaseLimit = 5000;

    static InAppPurchaseManager* getInstance();

    /// The special packs that are still to be had, then the dia packs.
    std::vector<IAPItemData> getItemsOnSale() const;

    /// Null for a product that is not the game's.
    const IAPItemData* findItem(const std::string& productId) const;

    /// Ends in notif::kDidupdateCurrencyData or notif::kDidupdateCurrencyDataFailed. Requests may overlap: each
    /// ends on its own answers, and once one has succeeded the prices stay known.
    void updateCurrencyData();
    bool arePricesKnown() const { return pricesKnown_; }

    /// The special packs are on sale for three days from the first call, and each can be bought once.
    void startSpecialOffer();
    int getSpecialOfferSecondsLeft() const;

    int getLeftPurchasableDia() const;

    /// Why a pack may not be bought. Packs that are paid for or await approval count as if they had been credited.
    Obstacle findObstacle(const IAPItemData& item) const;

    /// Credits a pack of that product that is already paid for, or else begins to buy one; see InAppPurchase.
    void purchase(const std::string& productId);

    /// Whether a valid purchase waits to be credited.
    bool hasUnusedItem() const;
    bool hasUnvalidatedItem() const;

    /// Credits the valid purchases, each with notif::kBuyItemDidApplyToDB and its "productId". Those that do not fit
    /// into the wallet, or cannot be saved, go on waiting; then the answer is false.
    bool applyUnusedItems();

    /// 1 once the row is there, whether since now or since before; 0 where the save fails.
    int addLog(const std::string& productId, const std::string& transactionId) override;
    void validateReceipt(const std::string& receipt, const std::string& productId, const std::string& priceStr,
                         float price, const std::string& currencyCode, const std::string& signature,
                         const std::string& transactionId, ValidationCallback callback) override;
    int setValid(const std::string& productId, const std::string& transactionId, int value) override;
    void trackPurchase(const std::string& productId, double price, const std::string& currencyCode) override;

private:
    InAppPurchaseManager();

    bool apply(const std::string& productId, const std::string& transactionId);
    /// What one validation sends, kept for its retries.
    struct ReceiptRequest {
        std::string receipt;
        std::string productId;
        std::string priceStr;
        float price = 0;
        std::string currencyCode;
        std::string signature;
        std::string transactionId;
    };

    void sendReceipt(const ReceiptRequest& request, const ValidationCallback& callback, int retriesMade);
    int getDiaOnTheWay() const;

    /// The answers to one request for prices.
    class PriceRequest final : public InAppPurchaseUtil::Listener {
    public:
        explicit PriceRequest(InAppPurchaseManager* manager) : manager_(manager) {}

        void updateLocalizedPrice(const std::string& productId, const std::string& priceText, float price) override;
        void failPriceUpdate() override;
        bool isAnswered() const { return answered_; }

    private:
        void countAnswer();

        InAppPurchaseManager* manager_;
        std::size_t answers_ = 0;
        bool failed_ = false;
        bool answered_ = false;
    };

    bool updateLocalizedPrice(const std::string& productId, const std::string& priceText, float price);
    void finishPriceUpdate(bool failed);

    std::vector<IAPItemData> items_;
    std::list<PriceRequest> priceRequests_;
    bool pricesKnown_ = false;
    int retriesScheduled_ = 0;
};

} // namespace bramfin
