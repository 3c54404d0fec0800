/*
 * Plays the game through its data layer, with no screens, so that tests can run whole careers. A
 * visit is a series of rounds that collect rewards, shop, eat, train and use skills, with matches
 * held back for the last round or the level cap. Training, matches and events return a NextStep,
 * and follow() carries it out so that the career can go on. Power gained on the way becomes levels
 * only in grow(), which therefore runs after each source of power, before the cap is checked
 * again. The optional callbacks tell the test about boss matches, won leagues and retirements.
 */
#include "tests/game/data/SteadyPlayer.h"

#include "game/base/Notifications.h"
#include "game/base/WallClock.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/career/EventRules.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/career/MatchRules.h"
#include "game/data/career/Purchases.h"
#include "game/data/career/TrainingRules.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"

#include <gtest/gtest.h>

namespace bramfin::test {
namespace {

using Place = NextStep::Place;

constexpr int kMinutesPerVisit = 4;

/// What the clock's tick does.
void tick() {
    E::getInstance()->recoverStaminaByTime();
    E::getInstance()->recoverCompetitionPointByTime();
    FoodManager::getInstance()->recoverFoodByTime();
    // Posted after the recoveries, so listeners see the new amounts.
    post(notif::kSecTick);
}

/// What the pond's gauge does.
void grow() {
    B* fish = B::getInstance();
    // The cap is tested first, so power left over at the highest level can't keep the loop
    // running.
    while (!fish->isLevelMax() && fish->getPowerDiffForGageAnimation() > 0)
        fish->applyPowerToGage(0);
    for (const int level : fish->getLevelupBonusList())
        fish->receiveLevelupBonus(level);
}

// Returns false when the item can't be used now. train() relies on that to stop, while other
// callers treat the item as a bonus and ignore the result.
bool useItem(int typeId) {
    ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(typeId);
    return item->canUse() && item->use();
}

bool isAtLevelCap() {
    return B::getInstance()->isLevelMax();
}

} // namespace

void SteadyPlayer::playTutorial() {
    eatEverything();
    TutorialStatus::setStatus(TutorialStep::FirstTraining);
    // A failed ASSERT leaves only this function, so the status then stays at the first training
    // and the caller still carries on.
    ASSERT_TRUE(train());
    int wonLeagueId = 0;
    ASSERT_EQ(playMatch(wonLeagueId).place, Place::TutorialFinishStory) << "the first match must be won";
    TutorialStatus::setStatus(TutorialStep::Finished);
}

void SteadyPlayer::visit() {
    AchievementManager::getInstance()->countLoginDay();
    for (int minute = 1; minute <= kMinutesPerVisit; ++minute) {
        tick();
        doChores();
        shop();
        eatEverything();
        // Ends when train() refuses, at the level cap or with neither stamina nor an item to
        // restore it.
        while (train()) {
        }
        useSkills();
        // Below the cap, points are saved for the fourth round, after the growth of the others. At
        // the cap waiting gains nothing, so each round competes.
        if (isAtLevelCap() || minute == kMinutesPerVisit)
            compete();
        // Just over a minute, so anything timed in whole minutes has moved on by the next tick.
        WallClock::advance(61);
    }
}

void SteadyPlayer::doChores() {
    for (AchievementData* achievement : AchievementManager::getInstance()->getAchievements()) {
        // A loop, since claiming one reward can leave the same achievement with another one ready.
        while (achievement->isRewardReady())
            ASSERT_TRUE(achievement->claimReward());
    }
    // The drawn treasure is dereferenced unchecked, so the check that one is due has to come
    // first.
    if (const HomeTreasureManager* treasures = HomeTreasureManager::getInstance(); treasures->isTreasureDue())
        treasures->grantTreasure(*treasures->drawTreasure());
    if (RandomEventManager* events = RandomEventManager::getInstance(); events->shouldOccurAtHome())
        follow(career::goToEvent(events->getEventById(RandomEvent::kHomeVisitor), 0));
}

void SteadyPlayer::useSkills() {
    using SkillKind = SupportZelkie::SkillKind;
    SupportZelkieManager* creatures = SupportZelkieManager::getInstance();
    creatures->assignHomePlacements();
    for (SupportZelkie* creature : creatures->getPlacedCreatures()) {
        const SkillKind kind = creature->getSkillKind();
        // A skill that restores competition points is kept until they are used up. Skipping it
        // doesn't use it, so it is still there next time.
        const bool isWasted = kind == SkillKind::CompetitionPointRecover && E::getInstance()->getConmetitionPoint() > 0;
        if (isWasted || isAtLevelCap() || !creature->isSkillReady())
            continue;
        creature->useSkill();
        // For this kind, using the skill isn't enough: the food arrives only with a second call.
        if (kind == SkillKind::FoodDrop)
            creature->dropSkillFood();
        grow();
    }
}

void SteadyPlayer::shop() {
    std::vector<Upgradable*> shelf;
    std::ranges::copy(FoodManager::getInstance()->getAllFoods(), std::back_inserter(shelf));
    std::ranges::copy(TrainingManager::getInstance()->getTrainings(), std::back_inserter(shelf));
    // Filtered once, before buying starts. Goods that reach their top level later leave the shelf
    // when a purchase is refused.
    std::erase_if(shelf, [](const Upgradable* goods) { return !goods->isShownInShop() || goods->isMaxLevel(); });

    // The cheapest first, for as long as the coins last.
    while (!shelf.empty()) {
        // Looked up again each time, because a purchase can change the price of what was bought.
        Upgradable* cheapest = *std::ranges::min_element(shelf, {}, &Upgradable::getPrice);
        // If the cheapest is out of reach, so is the rest of the shelf.
        if (!cheapest->canAfford())
            break;
        // Bought goods stay on the shelf for another level. Removing refused ones is what keeps
        // this loop from trying the same purchase forever.
        if (!career::buy(*cheapest))
            std::erase(shelf, cheapest);
    }

    // Creatures and decorations come after food and training, so they are paid for with what is
    // left.
    for (SupportZelkie* creature : SupportZelkieManager::getInstance()->getAll()) {
        if (creature->canAfford())
            career::buy(*creature);
    }
    for (Deco* deco : DecoManager::getInstance()->getDecos()) {
        if (deco->canAfford())
            career::buy(*deco);
    }
}

void SteadyPlayer::eatEverything() {
    for (const auto& [typeId, pieces] : HomeFood().getNums()) {
        // The cap is checked before each piece, so food is not spent on a fish that can't grow.
        for (int piece = 0; piece < pieces && !isAtLevelCap(); ++piece)
            FoodManager::getInstance()->eatFood(typeId);
        grow();
    }
}

bool SteadyPlayer::train() {
    if (isAtLevelCap())
        return false;
    // The item is tried only at zero stamina, since && skips useItem() otherwise.
    if (E::getInstance()->getStamina() == 0 && !useItem(ConsumableItem::kTrainingPoint))
        return false;

    useItem(ConsumableItem::kVpUp);
    const int trainingId = TrainingManager::getInstance()->startTodaysTraining();
    career::finishTraining(trainingId, career::decideTrainingGrade());
    follow(career::leaveTraining(trainingId));
    grow();
    return trainingId != 0;
}

void SteadyPlayer::compete() {
    if (isAtLevelCap())
        useItem(ConsumableItem::kLeaguePoint);

    // Retirement inside follow() can bring a new fish. Comparing generations stops the loop there,
    // so its points aren't spent in the old one's run.
    const int generation = B::getInstance()->getGeneration();
    int wonLeagueId = 0;
    while (E::getInstance()->getConmetitionPoint() > 0 && B::getInstance()->getGeneration() == generation &&
           wonLeagueId == 0) {
        follow(playMatch(wonLeagueId));
        grow();
    }
    // Called after follow() and grow(), so the callback sees the state the victory led to.
    if (wonLeagueId != 0 && onLeagueWon)
        onLeagueWon(wonLeagueId);
}

NextStep SteadyPlayer::playMatch(int& wonLeagueId) {
    CompetitionManager* matches = CompetitionManager::getInstance();
    const Competition* match = matches->getCurrentCompetition();
    // Asked before the match starts and with failed support, so it reports whether the fish would
    // beat the boss unaided.
    if (onMaster && match && match->isBossMatch())
        onMaster(matches->getPlayerJumpHeight(SupportResult::Failed) > matches->getCurrentOpponentJumpHeight());
    // value() throws if the match could not start, which ends the test instead of playing on
    // without one.
    const MatchSupport support = matches->startCompetition().value();
    if (support.result != SupportResult::Failed)
        TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstSupport, false);

    const career::MatchHeights heights = career::decideMatch(support.result);
    career::recordHighScore(heights.own);
    if (!heights.isWon()) {
        career::settleLostMatch();
        return career::leaveLostMatch();
    }
    if (!matches->getCurrentCompetition()->isBossMatch())
        return career::leaveWonMatch(career::settleWonMatch(heights.own).value().matchId);

    // Set only for a boss win. Otherwise the caller's 0 stays, and that tells compete() to go on.
    wonLeagueId = career::settleLeagueVictory(heights.own).value().leagueId;
    return career::leaveLeagueVictory(wonLeagueId);
}

void SteadyPlayer::follow(const NextStep& step) {
    switch (step.place) {
    case Place::RandomEvent: {
        const bool isRisky = RandomEventManager::getInstance()->getEventById(step.eventId)->isRisky();
        // Risky events are declined and the others accepted, so no event may end the career here.
        ASSERT_FALSE(career::resolveEvent(step.eventId, !isRisky).value().effect.endsCareer());
        break;
    }
    case Place::StoryGoal:
        career::beginUnlockStory(UnlockManager::getInstance()->getNextUnlockId());
        // Leaving the story gives a further step, which is followed in turn.
        follow(career::leaveUnlockStory());
        break;
    case Place::SpecialShopStory:
        TutorialStatus::grantTutorialDecoration();
        TutorialStatus::setUnlockTutorialDone(unlockflag::kSpecialShopStory, false);
        GameStateManager::clearState();
        break;
    case Place::Retirement:
        retire();
        break;
    default:
        break;
    }
}

void SteadyPlayer::retire() {
    // The steps depend on this order, and && stops at the first that fails. The old fish is
    // retired before fishing for the next, and the saved state is cleared last.
    ASSERT_TRUE(career::finishRetirementCeremony() && career::retireFish(B::getInstance()->getRetirementType()) &&
                career::finishRetirementTalk() && career::beginFishing() != 0 && GameStateManager::clearState());
    if (onRetired)
        onRetired();
}

} // namespace bramfin::test
