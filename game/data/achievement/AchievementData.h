#pragma once

#include "game/data/database/SQLiteBase.h"

#include <optional>
#include <string>
#include <vector>

namespace bramfin {

class MasterRecord;

/// One rung of an achievement's ladder.
struct AchievementRewardStep {
    enum class Type { None = 0, Dia = 1, Coins = 2, Candy = 3 };

    /// The count that earns the reward.
    int threshold = 0;
    Type type = Type::None;
    int amount = 0;
    int index = 0;
};

/// A count of something that the player does, with a ladder of rewards that are claimed one by one.
/// It has no virtual destructor: the manager owns each as this class, which nothing derives from.
class AchievementData final : public SQLiteBase {
public:
    explicit AchievementData(const MasterRecord& record);

    virtual int getId() const { return id_; }
    virtual std::string getName() const { return name_; }
    virtual std::string getKey() const { return key_; }
    /// Whether its next reward can be claimed, as the badge counts it.
    virtual bool isClaimable() const;
    virtual std::vector<AchievementRewardStep> getRewardSteps() const { return steps_; }

    int getCount() const;
    bool addCount(int amount);

    bool isRewardReady() const { return !isCompleted() && getCount() >= getCurrentReward().threshold; }
    /// Also past the number of steps, so that a ladder that has lost steps since they were claimed pays no more.
    bool isCompleted() const { return getAchievedCount() >= static_cast<int>(steps_.size()); }

    /// The step being worked for. The final one stays current once the ladder is done.
    AchievementRewardStep getCurrentReward() const;
    std::string getRewardTypeText() const;

    /// Pays the current step and gives it; nothing when it is not earned yet or could not be saved.
    std::optional<AchievementRewardStep> claimReward();

    // The row of the achievement. A count is written with its key only, where the row is new.

    bool setCount(std::string_view key, int value);
    /// How many steps were claimed.
    int getAchievedCount() const;
    bool incrementAchievedCount();
    /// The index of the last step claimed, or -1; read afresh each time.
    int getLastAchievedCount() const;
    bool setLastAchievedCount(int index);

private:
    /// What is remembered of the row belongs to one revision of the save, and is read again after another.
    void forgetOutdated() const;

    int id_;
    std::string name_;
    std::string key_;
    std::vector<AchievementRewardStep> steps_;
    mutable bool claimable_ = false;
    /// False once a change of the save has made the flag unknown, until it is worked out again.
    mutable bool claimableKnown_ = true;
    /// As last read or written; -1 until then.
    mutable int count_ = -1;
    mutable int achievedCount_ = -1;
    mutable unsigned revision_ = 0;
};

} // namespace bramfin
