#include "game/data/career/GenerationRules.h"

#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/E.h"
#include "game/data/player/Y.h"
#include "game/data/system/GameStateManager.h"

namespace bramfin::career {
namespace {

using State = GameStateManager::State;

/// The second parameter of the talk's resume state, once the career's rewards are granted.
constexpr int kRewardsGranted = 1;

} // namespace

bool hasMedal() {
    constexpr int kLastMedalLeagueId = 99;
    const int leagueId = B::getInstance()->getConauerLeagueId();
    return leagueId >= 1 && leagueId <= kLastMedalLeagueId;
}

void applyPendingExp() {
    if (E::getInstance()->isBreederRankMax())
        Y::getInstance()->applyAllExpToGage();
    else
        E::getInstance()->applyAllExpToGage();
}

bool beginRetirement(RetirementType type) {
    Transaction transaction;
    B::getInstance()->setRetirementType(type);
    if (type == RetirementType::ByPlayer)
        finishRetirementCeremony();
    else
        GameStateManager::saveState(State::STATE_RETIREMENT);
    return transaction.commit();
}

bool evolveFish() {
    Transaction transaction;
    B::getInstance()->setIsDrakkow(1);
    B::getInstance()->setTapEvolutionFlag(0);
    beginRetirement(RetirementType::Evolution);
    return transaction.commit();
}

bool finishRetirementCeremony() {
    Transaction transaction;
    GameStateManager::saveState(State::STATE_RETIREMENT_TALK, static_cast<int>(B::getInstance()->getRetirementType()));
    return transaction.commit();
}

bool retireFish(RetirementType type) {
    Transaction transaction;
    const GameStateManager::SavedState saved = GameStateManager::loadState();
    if (saved.state != State::STATE_RETIREMENT_TALK || saved.parameter2 != kRewardsGranted) {
        B::getInstance()->retire(type);
        GameStateManager::saveState(State::STATE_RETIREMENT_TALK, static_cast<int>(type), kRewardsGranted);
    }
    return transaction.commit();
}

bool finishRetirementTalk() {
    Transaction transaction;
    // Where the talk could not save the retirement as it began, it is saved now, before the next fish comes.
    retireFish(B::getInstance()->getRetirementType());
    applyPendingExp();
    B::getInstance()->startNextGeneration();
    GameStateManager::saveState(State::STATE_FISHING);
    return transaction.commit();
}

bool catchFirstFish() {
    Transaction transaction;
    B* fish = B::getInstance();
    fish->setPatternId(PatternHistory::kDefaultPatternId);
    fish->resetMaxLevel();
    fish->updateAfterFishingFlag(1);
    FishingManager::create()->drawGender();
    return transaction.commit();
}

int beginFishing(int drawnPatternId) {
    Transaction transaction;
    B::getInstance()->updateAfterFishingFlag(1);
    int patternId = drawnPatternId;
    // No pattern has an id below 1, so one that a damaged save gives back is drawn anew as well.
    if (patternId <= 0) {
        patternId = FishingManager::create()->fishNewBramfin();
        countAchievement(achievement::kFishCaught);
    }
    GameStateManager::saveState(State::STATE_FISHING, patternId);
    return transaction.commit() ? patternId : 0;
}

bool payForReFishing() {
    Transaction transaction;
    E* player = E::getInstance();
    const int price = FishingManager::create()->getReFishingPrice();
    if (player->getDiamond() < price)
        return false;

    player->useDia(price);
    FishingManager::create()->incrementReFishingCount();
    // Paid for, the next fish is due: a restart goes to the pond to draw it, not back to the fish let go.
    GameStateManager::saveState(State::STATE_FISHING);
    return transaction.commit();
}

} // namespace bramfin::career
