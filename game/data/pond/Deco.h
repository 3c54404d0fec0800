#pragma once

#include "game/data/database/Buyable.h"
#include "game/data/database/Masked.h"
#include "game/data/player/Bonus.h"

namespace bramfin {

class MasterRecord;

/// A decoration, sold for dia or won. Its bonus counts from the moment it is owned, placed or not.
class Deco : public Buyable {
public:
    explicit Deco(const MasterRecord& record);

    bool levelUp() override;
    int getPrice() const override { return price_; }
    bool canAfford() const override;

    /// One that cannot be bought shows once it is owned.
    bool isShownInShop() const override { return price_ != 0 || isOwned(); }

    BonusType getBonusType() const { return static_cast<BonusType>(bonusType_.get()); }

    /// A percentage, or for the food capacity a number of pieces.
    int getBonusNum() const { return bonusNum_; }
    std::string getBonusDescription() const;
    int getRewardCompetitionId() const { return rewardCompetitionId_; }

    /// Spots of the pond count from 1; 0 is none.
    int getPlace() const { return getColumn("place_id", getTypeId()); }
    bool isPlaced() const { return getPlace() != 0; }
    bool setPlace(int spot) { return setColumn("place_id", getTypeId(), spot); }
    bool removeFromPlace() { return !isPlaced() || setPlace(0); }

private:
    MaskedInt price_;
    MaskedInt bonusType_;
    MaskedInt bonusNum_;
    MaskedInt rewardCompetitionId_;
};

} // namespace bramfin
