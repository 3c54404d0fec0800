/*
 * Runs the candy gauge and starts the extra leagues. Exp is scaled and left pending by
 * addCandyExp; applyExpToGage then moves it into the gauge, one filling at a time, with the
 * rewards in the same transaction.
 */
#include "game/data/player/Y.h"

#include "game/base/Notifications.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"

namespace bramfin {

Y* Y::getInstance() {
    static Y* const instance = new Y;
    return instance;
}

// The size is read once, so the tuning values must be loaded before the first getInstance.
Y::Y() : SQLiteBase("extra_league_data"), gaugeSize_(OtherParameter::getInstance()->getCandyGageNeedExp().get()) {}

bool Y::startExtraLeague() {
    Transaction transaction;
    setExtraLeagueFlag(1);
    setExtraLeagueId(kFirstExtraLeagueId);
    return transaction.commit();
}

int Y::getCandyReward() {
    return OtherParameter::getInstance()->getCandyGageBonusNum().get();
}

bool Y::addCandyExp(std::uint64_t amount) {
    Transaction transaction;
    const std::uint64_t gained = BonusManager::getInstance()->applyExpBonus(amount);
    setExpDiffForGageAnimation(getExpDiffForGageAnimation() + gained);
    postAfterCommit(notif::kExpChange, {{"num", std::to_string(gained)}});
    return transaction.commit();
}

bool Y::addToCandyExp(std::uint64_t amount) {
    Transaction transaction;
    // The sum may exceed the gauge's size; the next applyExpToGage carries the excess over.
    setExpForCandy(fetch(kExpForCandy) + amount);
    return transaction.commit();
}

bool Y::applyExpToGage() {
    Transaction transaction;
    const std::uint64_t total = getExpForCandy() + getExpDiffForGageAnimation();
    const bool isFull = total >= getCandyExpMax();
    setExpForCandy(isFull ? 0 : total);
    // With a size of 100, 80 in the gauge and 250 pending, the total is 330: the gauge goes to 0
    // and 230 stay pending.
    setExpDiffForGageAnimation(isFull ? total - getCandyExpMax() : 0);
    if (isFull) {
        giveGaugeRewards();
        postAfterCommit(notif::kPlayerLevelUp);
    }
    postAfterCommit(notif::kExpApplyToGage);
    // A gauge that could not be saved counts as not filled, so that applying all of the exp does not go round for ever.
    return transaction.commit() && isFull;
}

void Y::applyAllExpToGage() {
    // Those 230 fill the gauge twice more and leave 30 in it, which ends the loop.
    while (applyExpToGage()) {
    }
}

void Y::giveGaugeRewards() {
    E* player = E::getInstance();
    player->addStamina(E::kMaxStamina, true, true);
    player->addCompetitionPoint(E::kMaxCompetitionPoint, true);
    player->addCandy(getCandyReward());
}

} // namespace bramfin
