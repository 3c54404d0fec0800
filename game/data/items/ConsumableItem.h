#pragma once

#include "game/data/database/Buyable.h"
#include "game/data/database/Masked.h"

#include <string>

namespace bramfin {

class MasterRecord;

/// An item of the bag, or a pack of coins, which is paid out at once and never kept. Both are sold for dia.
class ConsumableItem : public Buyable {
public:
    /// The type ids that the game acts on.
    static constexpr int kTrainingPoint = 1;
    static constexpr int kVpUp = 2;
    static constexpr int kLeaguePoint = 3;
    static constexpr int kSkillRecovery = 4;
    static constexpr int kSmallCoinPack = 5;
    static constexpr int kMiddleCoinPack = 6;
    static constexpr int kLargeCoinPack = 7;

    explicit ConsumableItem(const MasterRecord& record);

    int getPrice() const override { return price_; }
    bool isShownInShop() const override { return true; }
    bool isOwned() const override { return getOwnNum() > 0; }
    bool canAfford() const override;

    /// The price and a pack's coins as held, masked.
    virtual MaskedInt getMaskedPrice() const { return price_; }
    virtual MaskedInt getMaskedCoinNum() const { return coinNum_; }

    bool isCoinPack() const { return getTypeId() >= kSmallCoinPack && getTypeId() <= kLargeCoinPack; }

    /// The coins in a pack at the breeder rank that the record was built at; 0 for any other item.
    int getCoinNum() const { return coinNum_; }

    /// How many coins are seen to fly into the wallet when a pack is paid out: 10, 15 or 20.
    int getFlyingCoinCount() const { return 10 + 5 * (getTypeId() - kSmallCoinPack); }

    /// A read that fails gives 0 but is not cached, so that the next read tries again rather than showing none until
    /// the item's next change.
    int getOwnNum() const { return getColumn("own_num", getTypeId()); }
    bool addOwnNum(int amount);

    /// Hands over so many as a prize: into the bag, or as the coins of one pack.
    bool grant(int amount);

    /// Hands over what one purchase holds. Paying is the caller's part of the same transaction.
    bool applyPurchase();

    /// Whether the effect would do anything just now.
    bool canUse() const;

    /// Takes one from the bag and applies it, in one transaction. False, with no effect, when there is none.
    bool use();
    std::string getUseMessage() const;

private:
    ConsumableItem(const MasterRecord& record, int coinNum);

    void applyEffect() const;

    MaskedInt price_;
    MaskedInt coinNum_;
};

} // namespace bramfin
