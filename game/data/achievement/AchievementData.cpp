/*
 * Keeps one achievement's row in the save, its reward ladder and the manager's count of claimable
 * rewards in step. Values read from the row are remembered under a cache revision and dropped once
 * that revision has moved. Adding to the count and claiming a reward each open a transaction,
 * write the row, work out readiness again and then adjust the manager's count.
 */
#include "game/data/achievement/AchievementData.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"

#include <algorithm>
#include <utility>

namespace bramfin {
namespace {

using RewardType = AchievementRewardStep::Type;

void pay(const AchievementRewardStep& step) {
    E* player = E::getInstance();
    // A type number from the master data that matches no case pays nothing, as None does.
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
    // The index is the size before the push, so the first step gets 0 and the third gets 2.
    for (const auto& entry : record.getIntTuples("reward_data", 3))
        steps_.push_back({entry[0], static_cast<RewardType>(entry[1]), entry[2], static_cast<int>(steps_.size())});
    // Stamped before readiness is worked out, or the getters would find the revision outdated and
    // mark the flag unknown again.
    revision_ = getCacheRevision();
    claimable_ = isRewardReady();
    // Read now also where the ladder is done and readiness does not ask for it.
    getCount();
}

void AchievementData::forgetOutdated() const {
    if (revision_ == getCacheRevision())
        return;
    revision_ = getCacheRevision();
    count_ = achievedCount_ = -1;
    claimableKnown_ = false;
}

bool AchievementData::isClaimable() const {
    forgetOutdated();
    // The exchange marks the flag as known and tells whether it was, so readiness is worked out
    // once per revision.
    if (!std::exchange(claimableKnown_, true))
        claimable_ = isRewardReady();
    return claimable_;
}

int AchievementData::getCount() const {
    forgetOutdated();
    if (count_ < 0)
        count_ = getValue(key_);
    return count_;
}

bool AchievementData::setCount(std::string_view key, int value) {
    // The row is looked for first, and then changed, or made with its key and value only.
    bool exists = false;
    bool written =
        queryFirstRow("SELECT * FROM achievement WHERE key = ?", {key}, [&](const SQLiteStatement&) { exists = true; });
    if (written)
        written = exists ? execute("UPDATE achievement SET value = ? WHERE key = ?", {value, key})
                         : execute("INSERT INTO achievement (key, value) VALUES (?, ?)", {key, value});
    // What is remembered follows a successful write only. The key may be another achievement's, in
    // which case this one's count stays.
    if (written) {
        setIntCacheOnly(key, value);
        if (key == key_)
            count_ = value;
    }
    return written;
}

int AchievementData::getAchievedCount() const {
    forgetOutdated();
    if (achievedCount_ < 0) {
        achievedCount_ = 0;
        if (const std::optional<int> stored =
                queryInt("SELECT achieved_count FROM achievement WHERE key = ?", {key_}, 0))
            achievedCount_ = *stored;
    }
    return achievedCount_;
}

bool AchievementData::incrementAchievedCount() {
    const int next = getAchievedCount() + 1;
    if (!execute("UPDATE achievement SET achieved_count = ? WHERE key = ?", {next, key_}))
        return false;
    achievedCount_ = next;
    return true;
}

int AchievementData::getLastAchievedCount() const {
    // A missing value also gives -1, which makes step 0 the current one.
    return queryInt("SELECT last_achieved_count FROM achievement WHERE key = ?", {key_}, -1).value_or(-1);
}

bool AchievementData::setLastAchievedCount(int index) {
    return execute("UPDATE achievement SET last_achieved_count = ? WHERE key = ?", {index, key_});
}

bool AchievementData::addCount(int amount) {
    Transaction transaction;
    // Read before the count changes, since only the step from unearned to earned may raise the
    // manager's count. With a threshold of 10, going from 9 to 10 raises it, and from 10 to 11
    // does not.
    const bool wasClaimable = isClaimable();
    setCount(key_, getCount() + amount);
    if (!wasClaimable && isRewardReady()) {
        claimable_ = claimableKnown_ = true;
        AchievementManager::getInstance()->incrementRewardableCount();
    }
    return transaction.commit();
}

AchievementRewardStep AchievementData::getCurrentReward() const {
    if (steps_.empty())
        return {};
    // With three steps, -1 gives step 0, and 2 gives 3, which is clamped back to 2.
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

    // Copied before the row changes, because the current reward is derived from the last claimed
    // index.
    const AchievementRewardStep step = getCurrentReward();
    pay(step);
    // Claims of the achievement that counts claims are left out, or they would feed its own count.
    if (key_ != achievement::kRewardsClaimed)
        countAchievement(achievement::kRewardsClaimed);
    // Both columns must move: the index picks the next step, while the number claimed decides
    // whether the ladder is done.
    setLastAchievedCount(step.index);
    incrementAchievedCount();
    AchievementManager* manager = AchievementManager::getInstance();
    // One claim may leave the next step already earned. With thresholds 10 and 30 and a count of
    // 50, the first claim lowers and raises the manager's count, and the second only lowers it.
    manager->decrementRewardableCount();
    claimable_ = isRewardReady();
    claimableKnown_ = true;
    if (claimable_)
        manager->incrementRewardableCount();
    postAfterCommit(notif::kMenuBadgeRefresh);
    return transaction.commitWith(step);
}

} // namespace bramfin
