#pragma once

#include "game/data/achievement/AchievementData.h"
#include "game/data/master/Catalogue.h"

#include <string_view>
#include <vector>

namespace bramfin {

/// The keys of the achievements.
namespace achievement {

inline constexpr std::string_view kLoginDays = "login_count";
inline constexpr std::string_view kTrainings = "training_count";
inline constexpr std::string_view kMatchesWon = "competition_win_count";
inline constexpr std::string_view kFishCaught = "fishing_count";
inline constexpr std::string_view kFoodEaten = "food_eat_count";
inline constexpr std::string_view kRetiredAtLevelCap = "max_level_retirement_count";
inline constexpr std::string_view kRetiredByEvent = "random_event_retirement_count";
inline constexpr std::string_view kPatternsFound = "pattern_collection_count";
inline constexpr std::string_view kEventsFound = "random_event_collection_count";
inline constexpr std::string_view kItemsUsed = "item_use_count";
inline constexpr std::string_view kSkillsUsed = "support_zelkie_skill_count";
inline constexpr std::string_view kDecorationsOwned = "own_deco_count";
inline constexpr std::string_view kShares = "sns_share_count";
/// Counts the rewards claimed on all the others.
inline constexpr std::string_view kRewardsClaimed = "complete_count";

} // namespace achievement

/// All achievements, and the number of them with a reward to claim. A child does not get the one for sharing.
///
/// It is an accessor of a table "achievemet" that the save does not have: nothing is ever run on that table, as the
/// achievements keep their counters in "achievement" and the reward count is the player's.
class AchievementManager : public SQLiteBase {
public:
    static AchievementManager* getInstance();

    /// Reads the master file and recounts. Earlier pointers die.
    void loadData();
    /// After a change of language, so that the names follow it.
    void reloadData() { loadData(); }

    virtual std::vector<AchievementData*> getAchievements() const;

    /// Null when the player has no such achievement.
    AchievementData* getAchievement(std::string_view key) const;
    AchievementData* getLoginCountAchievement() const { return getAchievement(achievement::kLoginDays); }

    /// Counts a day when a full 24 hours have passed since the last one counted.
    void countLoginDay();

    int getRewardableCount() const;
    void recountRewardable();
    void incrementRewardableCount();
    void decrementRewardableCount();

private:
    AchievementManager();
    ~AchievementManager() = default;

    Catalogue<AchievementData> achievements_;
};

/// Adds one to an achievement, if the player has it.
void countAchievement(std::string_view key);

} // namespace bramfin
