#include "game/data/achievement/AchievementManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"

namespace bramfin {
namespace {

constexpr UnixTime kSecondsPerDay = 86400;

/// Asked at every look rather than once at loading, as the rules for children can come to apply to a player after the
/// list has been read.
bool isOffered(const AchievementData& data) {
    return data.getKey() != achievement::kShares || !SystemData().isCoppaModeOn();
}

} // namespace

AchievementManager* AchievementManager::getInstance() {
    // Made on first use and never freed, so that nothing at exit depends on the order of destruction.
    static AchievementManager* const instance = new AchievementManager;
    return instance;
}

AchievementManager::AchievementManager() : SQLiteBase("achievemet") {
    loadData();
}

void AchievementManager::loadData() {
    achievements_.load("achievement.json");
    recountRewardable();
}

std::vector<AchievementData*> AchievementManager::getAchievements() const {
    return achievements_.select(isOffered);
}

AchievementData* AchievementManager::getAchievement(std::string_view key) const {
    return achievements_.findIf([key](const AchievementData& data) { return data.getKey() == key && isOffered(data); });
}

void AchievementManager::countLoginDay() {
    Transaction transaction;
    TimeData times;
    const UnixTime now = WallClock::now();
    const UnixTime elapsed = now - times.getLastLoginTimeForAchievement();
    if (elapsed >= kSecondsPerDay)
        countAchievement(achievement::kLoginDays);
    // A clock that was set back starts the day anew, or it would not be counted until the clock caught up.
    if (elapsed >= kSecondsPerDay || elapsed < 0)
        times.setLastLoginTimeForAchievement(now);
    transaction.commit();
}

int AchievementManager::getRewardableCount() const {
    return E::getInstance()->getAchievementCount();
}

void AchievementManager::recountRewardable() {
    Transaction transaction;
    const auto count = static_cast<int>(std::ranges::count_if(getAchievements(), &AchievementData::isRewardReady));
    if (count != getRewardableCount())
        E::getInstance()->setAchievementCount(count);
    transaction.commit();
}

void AchievementManager::incrementRewardableCount() {
    E::getInstance()->addInt(E::kAchievementCount.name, 1);
}

void AchievementManager::decrementRewardableCount() {
    if (getRewardableCount() > 0)
        E::getInstance()->addInt(E::kAchievementCount.name, -1);
}

void countAchievement(std::string_view key) {
    if (AchievementData* data = AchievementManager::getInstance()->getAchievement(key))
        data->addCount(1);
}

} // namespace bramfin
