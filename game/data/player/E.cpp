/*
 * Keeps the player's exp, currencies and timed points in the saved record, and derives the breeder
 * rank from the total exp by a table loaded once. Exp takes two steps: addBreederExp leaves it
 * pending, then applyExpToGage moves it into the total, one rank at a time, with the rewards of
 * each rank. Stamina and the competition point note a time when they are used from full, and the
 * recover methods compare it with the clock. Writes are grouped in transactions, and events wait
 * for the commit.
 */
#include "game/data/player/E.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/RankTable.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace bramfin {
namespace {

/// The sum is taken in 64 bits, so that it cannot wrap round below the cap.
int cappedSum(int balance, int amount, int cap) {
    // Only the top is limited: 2 plus 5 with a cap of 3 gives 3.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + amount, cap));
}

int secondsUntil(UnixTime moment) {
    // A moment that has passed gives 0. The clamp comes before the cast, so a far moment still
    // fits an int.
    return static_cast<int>(std::clamp<UnixTime>(moment - WallClock::now(), 0, std::numeric_limits<int>::max()));
}

void rescheduleStaminaReminder() {
    Transaction::afterCommit([] { GameDataDelegate::current().scheduleStaminaMax(); });
}

void markNewInShop(std::string_view shop, newflag::PerRecord item, int id) {
    // A rank row holds 0 when nothing of this kind comes on sale.
    if (id == 0)
        return;
    NewFlagManager* flags = NewFlagManager::getInstance();
    // Town, shop and item are separate marks, so each has to be set for the player to be led to
    // the item.
    flags->setFlag(newflag::kTown);
    flags->setFlag(shop);
    flags->setFlag(item(id));
}

} // namespace

E* E::getInstance() {
    static E* const instance = new E;
    return instance;
}

E::E() {
    loadBreederRankTable();
}

void E::loadBreederRankTable() {
    for (const MasterRecord& record : MasterRecord::load("breeder_rank.json")) {
        ranks_.push_back({.rank = record.getInt("rank"),
                          .needExp = record.getInt64("need_exp"),
                          .newFoods = record.getInt("new_foods"),
                          .newTrainings = record.getInt("new_trainings"),
                          .bramfinMaxRank = record.getInt("bramfin_max_rank")});
    }
    // isLastBreederRank and getLastBramfinMaxRank call ranks_.back(), which is undefined on an
    // empty table.
    if (ranks_.empty())
        throw std::runtime_error("breeder_rank.json is empty");
}

int E::calcBreederRank(std::uint64_t exp) const {
    return RankTable::rankFor(ranks_, &BreederRankRow::needExp, exp);
}

BreederRankRow E::findBreederRankRow(int rank) const {
    return RankTable::findRow(ranks_, rank);
}

// Past the last rank this gives the last row's exp again, which makes getExpSpanOfRank 0 there.
std::uint64_t E::getNeedExpForRank(int rank) const {
    return static_cast<std::uint64_t>(findBreederRankRow(rank).needExp.get());
}

bool E::addBreederExp(std::uint64_t amount) {
    Transaction transaction;
    // The bonus is applied once, here; the later steps move the scaled amount.
    const std::uint64_t gained = BonusManager::getInstance()->applyExpBonus(amount);
    if (isBreederRankMax()) {
        Y::getInstance()->addCandyExp(gained);
    } else {
        // Adds to what is still pending, so several gains can wait for one animation.
        setExpDiffForGageAnimation(getExpDiffForGageAnimation() + gained);
        postAfterCommit(notif::kExpChange, {{"num", std::to_string(gained)}});
    }
    return transaction.commit();
}

// With 80 exp, 50 pending and the next rank at 100, the total becomes 100, 30 stay pending and the
// rank's rewards are given. The next call goes on from there.
bool E::applyExpToGage() {
    Transaction transaction;
    const std::uint64_t exp = getExp();
    const std::uint64_t pending = getExpDiffForGageAnimation();
    const int rank = calcBreederRank(exp);
    const bool ranksUp = calcBreederRank(exp + pending) != rank;
    if (!ranksUp) {
        setExp(exp + pending);
        // Exp left over from the climb to the last rank is passed on as well, while the total here
        // still grows by it.
        if (isLastBreederRank(rank))
            Y::getInstance()->addToCandyExp(pending);
        setExpDiffForGageAnimation(0);
    } else {
        const std::uint64_t next = getNeedExpForRank(rank + 1);
        // The total stops exactly at the next rank and is set before onBreederRankUp, which reads
        // the new rank from it.
        setExp(next);
        // The sum has reached the next rank, so pending is at least next - exp and the unsigned
        // subtraction does not wrap.
        setExpDiffForGageAnimation(pending - (next - exp));
        onBreederRankUp();
        postAfterCommit(notif::kPlayerLevelUp);
    }
    postAfterCommit(notif::kExpApplyToGage);
    // A failed commit gives false too, which ends the loop in applyAllExpToGage instead of
    // repeating it.
    return transaction.commit() && ranksUp;
}

// Each true result is one rank gained, so no rank's rewards are skipped. The last call applies the
// rest and gives false.
void E::applyAllExpToGage() {
    while (applyExpToGage()) {
    }
}

// Runs inside the transaction of applyExpToGage, so the rewards and the new exp are saved
// together.
void E::onBreederRankUp() {
    setStamina(kMaxStamina);
    setConmetitionPoint(kMaxCompetitionPoint);
    addDia(OtherParameter::getInstance()->getBreederRankUpDiaNum().get(), false, true);

    const int rank = getBreederRank();
    const BreederRankRow row = findBreederRankRow(rank);
    markNewInShop(newflag::kTrainingShop, newflag::kTrainingItem, row.newTrainings);
    markNewInShop(newflag::kFoodShop, newflag::kFoodItem, row.newFoods);
    ConsumableItemManager::getInstance()->reloadData();
    // The kept values belong to the rank just left.
    baseData_.clear();

    // The rank is captured by value, because the lambda can run after this method has returned.
    Transaction::afterCommit([rank] {
        GameDataDelegate::current().trackEvent("rank_users", format("rank_%d", rank));
        GameDataDelegate::current().setUserRank(rank);
    });
}

// With a balance of 1,999,999,900, coins worth 500 after the bonus give 99, the room left below
// kMaxCoin.
int E::calcAddableCoin(int amount, CoinSource source) const {
    const int balance = fetch(kCoin);
    return cappedSum(balance, BonusManager::getInstance()->applyCoinBonus(amount, source), kMaxCoin) - balance;
}

int E::addCoin(int amount, CoinSource source, int optionNum, bool addToTotal) {
    Transaction transaction;
    const int added = calcAddableCoin(amount, source);
    addInt(kCoin.name, added);
    // The total grows by the same capped number, so coins cut off by the cap do not count there
    // either.
    if (addToTotal)
        addInt(kCoinTotal.name, added);
    postAfterCommit(notif::kCoinIncrease, {{"num", added}, {"option_num", optionNum}});
    return transaction.commit() ? added : 0;
}

bool E::useCoin(int amount) {
    return spend(kCoin, amount, notif::kCoinChange);
}

int E::addDia(int amount, bool notifyIncrease, bool notifyChange) {
    if (amount == 0 || !addCapped(kDiamond, amount, kHoldingCap))
        return 0;
    // Read after the addition, so this is the new balance.
    const int balance = getDiamond();
    if (notifyIncrease)
        postAfterCommit(notif::kDiaIncrease, {{"num", amount}});
    else if (notifyChange)
        postAfterCommit(notif::kDiaChange);
    return balance;
}

// With 100 dia, 30 of them bought, using 20 leaves 80 with 10 bought; using 50 leaves 50 with none
// bought.
bool E::useDia(int amount) {
    Transaction transaction;
    spend(kDiamond, amount, notif::kDiaChange);
    setDiaIap(std::max(getDiaIap() - amount, 0));
    return transaction.commit();
}

bool E::clearDia() {
    Transaction transaction;
    setDiamond(0);
    // Bought dia is a part of the balance, so its count has to go with it.
    setDiaIap(0);
    return transaction.commit();
}

bool E::useCandy(int amount) {
    return spend(kCandy, amount, notif::kCandyChange);
}

bool E::addCapped(SaveKey<int> key, int amount, int cap) {
    Transaction transaction;
    set(key, cappedSum(fetch(key), amount, cap));
    return transaction.commit();
}

// Adds the negative amount without reading the balance first, and posts the event only if that
// worked.
bool E::spend(SaveKey<int> key, int amount, const char* event) {
    if (!addInt(key.name, -amount))
        return false;
    postAfterCommit(event);
    return true;
}

bool E::useStamina() {
    Transaction transaction;
    const int points = fetch(kStamina);
    // The wait starts when the first point is used from full. Later uses leave the time alone, so
    // a running wait is not restarted.
    if (points == kMaxStamina)
        TimeData().setStaminaUsedTime(WallClock::now());
    setStamina(points - 1);
    // Acts only on the step from 1 point to 0, and only while the flag is still 0.
    if (points == 1 && getUnlockTutorialFlag(unlockflag::kOutOfStamina) == 0)
        TutorialStatus::setUnlockTutorialDone(unlockflag::kOutOfStamina, true);
    rescheduleStaminaReminder();
    return transaction.commit();
}

bool E::addStamina(int amount, bool shiftUsedTime, bool notify) {
    Transaction transaction;
    const int before = getStamina();
    const int after = cappedSum(before, amount, kMaxStamina);
    setStamina(after);
    if (shiftUsedTime) {
        TimeData times;
        // Counts the points really added: 5 points on top of 1 end at 3, so the time moves by 2 *
        // 1800 = 3600 seconds.
        times.setStaminaUsedTime(times.getStaminaUsedTime() + UnixTime{after - before} * kStaminaRecoverSeconds);
    }
    if (notify)
        postAfterCommit(notif::kStaminaIncrease);
    rescheduleStaminaReminder();
    return transaction.commit();
}

void E::recoverStaminaByTime() {
    // A period counts once it is exceeded, not when it is just reached.
    const auto pointsDue = [this] {
        // The - 1 makes the limit strict: 1800 seconds give 0 points, 1801 give 1 and 3601 give 2.
        const UnixTime periods = (WallClock::now() - TimeData().getStaminaUsedTime() - 1) / kStaminaRecoverSeconds;
        return static_cast<int>(std::min<UnixTime>(periods, kMaxStamina - getStamina()));
    };
    // The clock's tick asks twice a second, so the transaction is opened only when there is work. Asking again
    // inside it keeps a failed read from passing for a long wait.
    if (pointsDue() <= 0)
        return;
    Transaction transaction;
    // Shifting the used time keeps the seconds beyond the full periods, which then count towards
    // the next point.
    if (const int points = pointsDue(); points > 0)
        addStamina(points, true, true);
    transaction.commit();
}

int E::getStaminaRecoverRemaining() const {
    return secondsUntil(TimeData().getStaminaUsedTime() + kStaminaRecoverSeconds);
}

bool E::useCompetitionPoint() {
    Transaction transaction;
    const int points = fetch(kConmetitionPoint);
    // At 0 points the time is not set again, so another call does not lengthen the wait.
    if (points == kMaxCompetitionPoint)
        TimeData().setCompetitionPointUsedTime(WallClock::now());
    setConmetitionPoint(std::max(points - 1, 0));
    return transaction.commit();
}

// Leaves the used time as it is; the next use from full sets it.
bool E::addCompetitionPoint(int amount, bool notify) {
    Transaction transaction;
    setConmetitionPoint(cappedSum(getConmetitionPoint(), amount, kMaxCompetitionPoint));
    if (notify)
        postAfterCommit(notif::kCompetitionPointIncrease);
    return transaction.commit();
}

void E::recoverCompetitionPointByTime() {
    const auto isDue = [this] {
        return getConmetitionPoint() <= 0 &&
               WallClock::now() - TimeData().getCompetitionPointUsedTime() > kCompetitionPointRecoverSeconds;
    };
    if (!isDue())
        return;
    Transaction transaction;
    if (isDue())
        addCompetitionPoint(1, true);
    transaction.commit();
}

int E::getCompetitionPointRecoverRemaining() const {
    return secondsUntil(TimeData().getCompetitionPointUsedTime() + kCompetitionPointRecoverSeconds);
}

double E::getBaseDataValue(const std::string& column) const {
    dropOutdatedBaseData();
    const std::string key = makeCacheKey(column);
    if (const auto cached = baseData_.find(key); cached != baseData_.end())
        return cached->second;
    const std::vector<MasterRecord> rows = MasterRecord::load("base_data.json");
    // Needs a row for exactly this rank; without one the value is 0.
    const auto row = std::ranges::find(rows, getBreederRank(),
                                       [](const MasterRecord& record) { return record.getInt("breeder_rank"); });
    const double value = row != rows.end() ? row->getFloat(column) : 0.0;
    // Worked out from a read that failed, the rank may be wrong; it is not kept then.
    if (baseDataRevision_ == getCacheRevision())
        baseData_.emplace(key, value);
    return value;
}

// A save replaced by a restore or a new game, or a rank-up that was rolled back, brings another rank.
void E::dropOutdatedBaseData() const {
    if (baseDataRevision_ != getCacheRevision())
        baseData_.clear();
    // Noted before the value is read, so getBaseDataValue can tell whether the revision moved
    // meanwhile.
    baseDataRevision_ = getCacheRevision();
}

bool E::unlockDiaMachine() {
    if (!setHasDiaMachine(1))
        return false;
    postAfterCommit(notif::kMenuPopupRefresh);
    return true;
}

int E::getDiaMachineRemaining() const {
    // A clock that stands before the last dig, as after it was put right from a time ahead, ends the wait: it is not
    // made to last as long as the clock was wrong.
    const UnixTime elapsed = WallClock::now() - TimeData().getLastDiaMachineTime();
    // 79,000 seconds after the last dig 200 remain; at 79,200 the wait is over.
    return elapsed < 0 || elapsed > kDiaMachineSeconds ? 0 : static_cast<int>(kDiaMachineSeconds - elapsed);
}

// Does not check the wait; isDiaMachineReady answers that. The dia and the new start of the wait
// are saved together.
bool E::receiveDiaMachineDia() {
    Transaction transaction;
    addDia(kDiaMachineYield, true, true);
    TimeData().setLastDiaMachineTime(WallClock::now());
    return transaction.commit();
}

} // namespace bramfin
