#pragma once

#include "game/data/database/Buyable.h"
#include "game/data/database/Masked.h"
#include "game/data/player/Bonus.h"

#include <optional>
#include <string_view>

namespace bramfin {

class MasterRecord;

/// A decoration, sold for dia or won. Its bonus counts from the moment it is owned, placed or not.
class Deco : public Buyable {
public:
    explicit Deco(const MasterRecord& record);

    // The record's operations that a decoration answers in its own way, in their order.

    bool levelUp() override;
    int getPrice() const override { return price_; }
    /// One that cannot be bought shows once it is owned.
    bool isShownInShop() const override { return price_ != 0 || isOwned(); }
    /// Decorations are paid in dia.
    bool canAfford() const override;

    // Its own.

    virtual MaskedInt getMaskedPrice() const { return price_; }
    /// A row of the bonus types: the value of a `BonusType`.
    virtual MaskedInt getBonusType() const { return bonusType_; }
    /// A percentage, or for the food capacity a number of pieces.
    virtual MaskedInt getBonusNum() const { return bonusNum_; }
    virtual MaskedInt getRewardCompetitionId() const { return rewardCompetitionId_; }

    std::string getBonusDescription() const;

    /// Spots of the pond count from 1; 0 is none.
    int getPlace() const { return getColumn(kPlaceId, getTypeId()); }
    bool isPlaced() const { return getPlace() != 0; }
    /// The row, where there is one, goes back to no spot.
    bool removeFromPlace();
    /// Makes the row where there is none.
    bool setPlace(int spot);

private:
    static constexpr std::string_view kPlaceId = "place_id";

    /// Files the spot under the key that `getPlace` reads, once it is saved.
    void cachePlace(int spot) { setIntCacheOnly(makeIdKey(kPlaceId, getTypeId()), spot); }
    /// Nothing when the question fails.
    std::optional<bool> hasRow(std::string_view columns) const;

    MaskedInt price_;
    MaskedInt bonusType_;
    MaskedInt bonusNum_;
    MaskedInt rewardCompetitionId_;
};

} // namespace bramfin
