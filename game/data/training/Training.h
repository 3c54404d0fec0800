#pragma once

#include "game/data/master/Upgradable.h"

#include <cstdint>

namespace bramfin {

/// A kind of training. Its current value is the power of a session of the normal grade, and its next value that of the
/// next level. The shop's test of the breeder's rank, the progress to the next bonus level, the training before it and
/// those powers are the record's own operations, which every kind of goods shares, under their names.
class Training : public Upgradable {
public:
    /// How the fish goes at the training's prop.
    enum class ActionKind { Attack = 0, Jump = 1, Push = 2, Ball = 3 };

    Training(const MasterRecord& record, const LevelTables& tables);

    /// A training bought for the first time is the next to be done.
    bool levelUp() override;
    /// The training before it in the list; none for the first.
    Buyable* getPreviousRecord() const override;

    /// The place of the training, which names its background and decides its kind of action.
    virtual int getBgId() const { return bgId_; }
    virtual MaskedInt getBasePrice() const { return Upgradable::getBasePrice(); }
    virtual MaskedInt getSuccessPer() const { return successPer_; }
    virtual float getRewardPowerMaxRatio() const { return rewardPowerMaxRatio_; }
    virtual MaskedInt getUnlockBreederRankValue() const { return getUnlockBreederRank(); }
    virtual int getStartTextId() const { return startTextId_; }

    ActionKind getActionKind() const;

    /// What the breeder calls out as the session begins.
    std::string getStartText() const;

private:
    int bgId_;
    MaskedInt successPer_;
    float rewardPowerMaxRatio_;
    int startTextId_;
};

} // namespace bramfin
