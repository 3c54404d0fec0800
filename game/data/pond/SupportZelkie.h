#pragma once

#include "game/data/database/Buyable.h"
#include "game/data/database/Masked.h"

#include <string>
#include <vector>

namespace bramfin {

class MasterRecord;

/// A kind of support creature: it lives by the pond and has one skill, which needs time to recover after each use.
class SupportZelkie : public Buyable {
public:
    enum class SkillKind {
        VpUp = 0,
        TrainingPointRecover = 1,
        FoodDrop = 2,
        ItemDraw = 3,
        CoinGain = 4,
        CompetitionPointRecover = 5,
        SkillRecover = 6,
        TreasureCall = 7,
        VpUpMode = 8,
        None = 9,
    };

    enum class Habitat { FixedSpot, Shore, Water };

    struct SkillResult {
        std::string message;
        /// The item that was drawn, or the creature whose skill was to recover.
        int targetId = 0;
        /// Training points, pieces of food, items or coins.
        int amount = 0;
        /// False when nothing happened, so that the skill is still ready.
        bool consumed = true;
    };

    /// In place of an item's id.
    static constexpr int kCandyItemId = 101;

    explicit SupportZelkie(const MasterRecord& record);

    /// The first level makes it owned, and puts it after those owned before.
    bool levelUp() override;

    const std::string& getItemName() const { return itemName_; }
    int getBonusType() const { return bonusType_; }

    /// The match that gives the creature, or 0 for one that is sold.
    int getRewardCompetitionId() const { return rewardCompetitionId_; }
    bool isSoldInShop() const { return rewardCompetitionId_ == 0; }
    bool isShownInShop() const override { return true; }

    /// The first purchase is paid in dia.
    int getUnlockPrice() const { return unlockPrice_; }

    /// The candy for the next level; 0 before the first purchase and at the top.
    int getPrice() const override;
    bool canAfford() const override;
    int getMaxLevel() const { return static_cast<int>(levelupParams_.size()); }
    bool isMaxLevel() const override { return getLevel() >= getMaxLevel(); }
    std::vector<int> getLevelupParams() const { return {levelupParams_.begin(), levelupParams_.end()}; }
    std::vector<int> getLevelupPrices() const { return {levelupPrices_.begin(), levelupPrices_.end()}; }

    Habitat getHabitat() const;
    bool isWaterDweller() const { return getHabitat() == Habitat::Water; }
    bool isPlacementGroupA() const { return getHabitat() == Habitat::FixedSpot; }

    SkillKind getSkillKind() const;

    /// The strength of the skill; 0 for a level that the creature cannot have.
    int getCurrentSkillParam() const;
    int getNextSkillParam() const;

    /// With the strength of the current level, or of the first, filled in.
    std::string getSkillDesc() const;
    const std::string& getSkillLevelupDesc() const { return skillLevelupDesc_; }
    const std::string& getSkillUseText() const { return skillUseText_; }

    bool isSkillReady() const { return getSkillRemainingSeconds() < 0; }
    std::int64_t getSkillRemainingSeconds() const;

    /// 0 right after a use, 1 when ready.
    float getSkillRecoveryRatio() const;
    std::string getRefreshTimeText() const;
    bool markSkillUsed();
    bool resetSkillTimer();

    /// Applies the skill and restarts its timer in one transaction. Whether it is ready, or of any use just now, is
    /// for the caller to ask first. Food is only announced here, and falls with dropSkillFood.
    SkillResult useSkill();
    bool dropSkillFood();

    /// Set when another creature has made the skill ready, until the pond has shown it.
    bool getFlag() const { return isIconPending_; }
    void setFlag(bool isIconPending) { isIconPending_ = isIconPending; }

private:
    int getRefreshSeconds() const;
    SkillResult applySkill();
    SkillResult drawSkillItem() const;
    SkillResult recoverAnotherSkill();
    void countSkillUse();

    std::string itemName_;
    MaskedInt unlockPrice_;
    int bonusType_;
    int rewardCompetitionId_;
    std::vector<MaskedInt> levelupParams_;
    std::vector<MaskedInt> levelupPrices_;
    std::string skillDesc_;
    std::string skillLevelupDesc_;
    std::string skillUseText_;
    int refreshTime_;
    std::vector<int> skillItemIds_;
    std::vector<int> skillItemWeights_;
    bool isIconPending_ = false;
};

} // namespace bramfin
