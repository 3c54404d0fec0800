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
class AchievementData : public SQLiteBase {
public:
    explicit AchievementData(const MasterRecord& record);

    int getId() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getKey() const { return key_; }
    const std::vector<AchievementRewardStep>& getRewardSteps() const { return steps_; }

    int getCount() const { return progress().count; }
    bool addCount(int amount);

    /// How many steps were claimed, and the index of the last of them or -1.
    int getAchievedCount() const { return progress().achievedCount; }
    int getLastAchievedCount() const { return progress().lastAchievedIndex; }

    /// The step being worked for. The final one stays current once the ladder is done.
    AchievementRewardStep getCurrentReward() const;
    std::string getRewardTypeText() const;
    bool isCompleted() const { return getAchievedCount() >= static_cast<int>(steps_.size()); }
    bool isRewardReady() const { return !isCompleted() && getCount() >= getCurrentReward().threshold; }
    bool isClaimable() const { return isRewardReady(); }

    /// Pays the current step and gives it; nothing when it is not earned yet or could not be saved.
    std::optional<AchievementRewardStep> claimReward();

private:
    struct Progress {
        int count = 0;
        int achievedCount = 0;
        int lastAchievedIndex = -1;
    };

    Progress progress() const;
    void store(const Progress& progress);
    void setCount(int count) { store({count, getAchievedCount(), getLastAchievedCount()}); }
    void incrementAchievedCount() { store({getCount(), getAchievedCount() + 1, getLastAchievedCount()}); }
    void setLastAchievedCount(int index) { store({getCount(), getAchievedCount(), index}); }

    int id_;
    std::string name_;
    std::string key_;
    std::vector<AchievementRewardStep> steps_;

    /// The row as last read or written, and the revision of the save that it belongs to.
    mutable std::optional<Progress> remembered_;
    mutable unsigned revision_ = 0;
};

} // namespace bramfin
