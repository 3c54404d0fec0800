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
    /// The candy for the next level; 0 before the first purchase and at the top.
    int getPrice() const override;
    bool isShownInShop() const override { return true; }
    /// At the top of its list, or beyond it for a save made with a longer one: no level-up is offered then.
    bool isMaxLevel() const override { return getLevel() >= getMaxLevel(); }
    /// The first purchase is paid in dia and a level-up in candy, not in the coins of the other goods.
    bool canAfford() const override;

    virtual const std::string& getItemName() const { return itemName_; }
    /// The first purchase is paid in dia.
    virtual MaskedInt getUnlockPrice() const { return unlockPrice_; }
    virtual int getBonusType() const { return bonusType_; }
    /// The match that gives the creature, or 0 for one that is sold.
    virtual int getRewardCompetitionId() const { return rewardCompetitionId_; }
    virtual std::vector<MaskedInt> getLevelupParams() const { return levelupParams_; }
    virtual std::vector<MaskedInt> getLevelupPrices() const { return levelupPrices_; }
    /// With the strength of the current level, or of the first, filled in.
    virtual std::string getSkillDesc() const;
    virtual const std::string& getSkillLevelupDesc() const { return skillLevelupDesc_; }
    virtual const std::string& getSkillUseText() const { return skillUseText_; }
    /// Set when another creature has made the skill ready, until the pond has shown it.
    virtual bool getFlag() const { return isIconPending_; }
    virtual void setFlag(bool isIconPending) { isIconPending_ = isIconPending; }

    bool isSoldInShop() const { return rewardCompetitionId_ == 0; }
    int getMaxLevel() const { return static_cast<int>(levelupParams_.size()); }

    Habitat getHabitat() const;
    bool isWaterDweller() const { return getHabitat() == Habitat::Water; }
    bool isPlacementGroupA() const { return getHabitat() == Habitat::FixedSpot; }

    SkillKind getSkillKind() const;

    /// The strength of the skill; 0 for a level that the creature cannot have.
    int getCurrentSkillParam() const;
    int getNextSkillParam() const;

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

    struct DrawnItem {
        int itemId = 0;
        std::string name;
    };
    /// Draws one item from the creature's weighted table and gives it to the player.
    DrawnItem drawSkillItem() const;

private:
    int getRefreshSeconds() const;
    SkillResult applySkill();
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
    bool isIconPending_ = false;
    int refreshTime_;
    /// Item id, colon, weight; the entries parted by commas.
    std::string skillItemParams_;
};

} // namespace bramfin
