#pragma once

#include "game/data/master/Upgradable.h"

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

    /// The place of the training, which names its background and decides its kind of action.
    int getBgId() const { return bgId_; }
    ActionKind getActionKind() const;

    int getSuccessPer() const { return successPer_; }
    float getRewardPowerMaxRatio() const { return rewardPowerMaxRatio_; }
    int getStartTextId() const { return startTextId_; }

    /// What the breeder calls out as the session begins.
    std::string getStartText() const;

private:
    int bgId_;
    MaskedInt successPer_;
    float rewardPowerMaxRatio_;
    int startTextId_;
};

} // namespace bramfin
