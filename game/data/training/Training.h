#pragma once

#include "game/data/master/Upgradable.h"

#include <cstdint>

namespace bramfin {

/// A kind of training. Its current value is the power of a session of the normal grade.
class Training : public Upgradable {
public:
    /// How the fish goes at the training's prop.
    enum class ActionKind { Attack = 0, Jump = 1, Push = 2, Ball = 3 };

    Training(const MasterRecord& record, const LevelTables& tables);

    /// A training bought for the first time is the next to be done.
    bool levelUp() override;
    Buyable* getPreviousRecord() const override;

    /// From the breeder rank that it asks for.
    virtual bool isUnlocked() const { return isShownInShop(); }
    virtual float getBonusProgress() const { return getLevelProgress(); }
    /// The training before it in the list is owned; the first asks for none.
    virtual bool isPrerequisiteOwned() const { return isUnlockedByPrevious(); }
    virtual Training* getPrerequisite() const;
    /// The power of a session of the normal grade, now and at the next level.
    virtual std::uint64_t getMinPower() const { return getCurrentValue(); }
    virtual std::uint64_t getPowerIncrease() const { return getNextValueGain(); }
    virtual std::uint64_t getNextMinPower() const { return getNextValue(); }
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
