#include "game/data/achievement/AchievementData.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"

#include <algorithm>

namespace bramfin {
namespace {

using RewardType = AchievementRewardStep::Type;

void pay(const AchievementRewardStep& step) {
    E* player = E::getInstance();
    switch (step.type) {
    case RewardType::Dia:
        player->addDia(step.amount, false, true);
        break;
    case RewardType::Coins:
        player->addCoin(step.amount, CoinSource::Unscaled, 0, true);
        break;
    case RewardType::Candy:
        player->addCandy(step.amount);
        break;
    case RewardType::None:
        break;
    }
}

} // namespace

AchievementData::AchievementData(const MasterRecord& record)
    : SQLiteBase("achievement"),
      id_(record.getInt("id")),
      name_(record.getText("name")),
      key_(record.getString("key")) {
    for (const auto& entry : record.getIntTuples("reward_data", 3))
        steps_.push_back({entry[0], static_cast<RewardType>(entry[1]), entry[2], static_cast<int>(steps_.size())});
}

AchievementData::Progress AchievementData::progress() const {
    if (remembered_ && revision_ == getCacheRevision())
        return *remembered_;

    Progress stored;
    const bool wasRead = query("SELECT value, achieved_count, last_achieved_count FROM achievement WHERE key=?", {key_},
                               [&](const SQLiteStatement& row) {
                                   stored = {row.columnInt(0), row.columnInt(1), row.columnInt(2)};
                               });
    remembered_ = wasRead ? std::optional(stored) : std::nullopt;
    revision_ = getCacheRevision();
    return stored;
}

void AchievementData::store(const Progress& progress) {
    if (execute("REPLACE INTO achievement (key, value, achieved_count, last_achieved_count) VALUES (?, ?, ?, ?)",
                {key_, progress.count, progress.achievedCount, progress.lastAchievedIndex}))
        remembered_ = progress;
}

bool AchievementData::addCount(int amount) {
    Transaction transaction;
    const bool wasReady = isRewardReady();
    setCount(getCount() + amount);
    if (!wasReady && isRewardReady())
        AchievementManager::getInstance()->incrementRewardableCount();
    return transaction.commit();
}

AchievementRewardStep AchievementData::getCurrentReward() const {
    if (steps_.empty())
        return {};
    const int index = std::clamp(getLastAchievedCount() + 1, 0, steps_.back().index);
    return steps_[static_cast<std::size_t>(index)];
}

std::string AchievementData::getRewardTypeText() const {
    switch (getCurrentReward().type) {
    case RewardType::Dia:
        return text("achievement_data_text_dia", "ダイヤ");
    case RewardType::Coins:
        return text("achievement_data_text_coin", "コイン");
    case RewardType::Candy:
        return text("achievement_data_text_candy", "ゼルドロップ");
    default:
        return {};
    }
}

std::optional<AchievementRewardStep> AchievementData::claimReward() {
    Transaction transaction;
    if (!isRewardReady())
        return std::nullopt;

    const AchievementRewardStep step = getCurrentReward();
    pay(step);
    if (key_ != achievement::kRewardsClaimed)
        countAchievement(achievement::kRewardsClaimed);
    setLastAchievedCount(step.index);
    incrementAchievedCount();
    AchievementManager* manager = AchievementManager::getInstance();
    manager->decrementRewardableCount();
    if (isRewardReady())
        manager->incrementRewardableCount();
    postAfterCommit(notif::kMenuBadgeRefresh);
    return transaction.commitWith(step);
}

} // namespace bramfin
