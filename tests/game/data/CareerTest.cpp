/*
 * Plays a fish's career through the rules for training, matches, events, leagues, retirement and
 * fishing, and checks what each step pays and which place comes next. A step mostly comes in two
 * halves: one settles the result and saves it with a state to resume from, the other leaves the
 * screen and names the next place. The tests therefore look at the saved state between the halves,
 * often after a relaunch or a repeated call, to see that nothing is lost or paid twice. The
 * managers are shared singletons, so the order of calls within a test matters.
 */
#include "game/base/RandManager.h"
#include "game/data/achievement/AchievementData.h"
#include "game/data/career/EventRules.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/career/MatchRules.h"
#include "game/data/career/TrainingRules.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/master/Draws.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/OtherParameter.h"
#include "tests/support/GameDataTest.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace bramfin::test {
namespace {

using State = GameStateManager::State;
using Place = NextStep::Place;
using Grade = TrainingManager::ResultType;

class Career : public GameDataTest {
protected:
    static State savedState() { return GameStateManager::loadState().state; }

    void finishTutorial() const { player->setTutorialStatus(static_cast<int>(TutorialStep::Finished)); }
    void reachLevelCap() const { fish->setPower(fish->getNeedPowerForRank(fish->getMaxLevel())); }

    // Puts the fish straight at the boss match of the current league and settles that as won,
    // without playing the matches before it. value() throws if the victory could not be settled,
    // so a caller never goes on with an empty result.
    career::MatchWin beatMaster() const {
        fish->setCompetitionId(matches->findBossCompetition(LeagueManager::getCurrentLeagueId())->getId());
        return career::settleLeagueVictory(500).value();
    }

    E* player = E::getInstance();
    B* fish = B::getInstance();
    TrainingManager* trainings = TrainingManager::getInstance();
    CompetitionManager* matches = CompetitionManager::getInstance();
    RandomEventManager* events = RandomEventManager::getInstance();
};

TEST_F(Career, TheTutorialsTrainingIsPlainAndTheNextIsTheBestAndBringsAnEvent) {
    TutorialStatus::setStatus(TutorialStep::FirstTraining);
    int id = trainings->startTodaysTraining();
    EXPECT_EQ(savedState(), State::STATE_TRAINING);
    // The grade follows from how far the player is: Normal inside the tutorial, SuperSuccess for
    // the first training after it. Both are fixed, so no seed is needed here.
    EXPECT_EQ(career::decideTrainingGrade(), Grade::Normal);
    EXPECT_FALSE(career::finishTraining(id, Grade::Normal).value().isFirstTraining);
    EXPECT_EQ(TutorialStatus::getStatus(), TutorialStep::TrainingDone);
    EXPECT_EQ(career::leaveTraining(id).place, Place::Home);

    finishTutorial();
    id = trainings->startTodaysTraining();
    EXPECT_EQ(id, 2);
    EXPECT_EQ(career::decideTrainingGrade(), Grade::SuperSuccess);
    EXPECT_TRUE(career::finishTraining(id, Grade::SuperSuccess).value().isFirstTraining);
    EXPECT_EQ(savedState(), State::STATE_NONE);
    const NextStep next = career::leaveTraining(id);
    EXPECT_EQ(next.place, Place::RandomEvent);
    EXPECT_EQ(next.backgroundId, trainings->getTraining(id)->getBgId());
    // The id of the event is kept with the saved state, so a game closed at this point can come
    // back to the same event.
    EXPECT_EQ(GameStateManager::loadState().parameter1, next.eventId);

    EXPECT_NE(trainings->startTodaysTraining(), 0);
    // With the points used up, the start gives 0 in place of a training id.
    EXPECT_EQ(trainings->startTodaysTraining(), 0) << "no point is left";
}

TEST_F(Career, TrainingsBoughtSinceComeNewestFirstEvenAfterAReload) {
    finishTutorial();
    TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstTraining, false);
    trainings->getTraining(3)->levelUp();
    trainings->getTraining(5)->levelUp();
    // Only the first raise buys the training, so 5 gets one turn as a new one: the picks are 5,
    // then 3, and not 5 twice.
    trainings->getTraining(5)->levelUp();
    trainings->reloadData();
    EXPECT_EQ(trainings->pickTraining()->getTypeId(), 5);
    EXPECT_EQ(trainings->pickTraining()->getTypeId(), 3);
    // Both new trainings have had their turn, so from here on the test asks only that no pick is a
    // training the player does not own.
    for (int picks = 0; picks < 20; ++picks)
        EXPECT_TRUE(trainings->pickTraining()->isOwned());
}

TEST_F(Career, OwnedTrainingsComeInLoadOrderThenInTheOrderBought) {
    const auto ownedIds = [&] {
        std::vector<int> ids;
        for (const Training* training : trainings->getOwnedTrainings())
            ids.push_back(training->getTypeId());
        return ids;
    };
    std::vector<int> expected = ownedIds();
    // Neither rising nor falling, so that the order of buying cannot be mistaken for an order by
    // id.
    for (const int id : {5, 3, 4}) {
        ASSERT_FALSE(trainings->getTraining(id)->isOwned());
        trainings->getTraining(id)->levelUp();
        expected.push_back(id);
    }
    // A raise of a training that is owned already must neither list it a second time nor move it.
    trainings->getTraining(5)->levelUp();
    EXPECT_EQ(ownedIds(), expected);

    trainings->reloadData();
    // The file lists the trainings by rising id, so sorting the expected ids gives the order after
    // a load.
    std::ranges::sort(expected);
    EXPECT_EQ(ownedIds(), expected) << "a load starts again from the file's order";
}

TEST_F(Career, OwnedFieldsComeInLoadOrderThenInTheOrderGained) {
    FieldManager* fields = FieldManager::getInstance();
    const auto ownedIds = [&] {
        std::vector<int> ids;
        for (const Field* field : fields->getOwnedFields())
            ids.push_back(field->getTypeId());
        return ids;
    };
    std::vector<int> expected = ownedIds();
    for (const int id : {6, 3, 4}) {
        ASSERT_FALSE(fields->getField(id)->isOwned());
        fields->getField(id)->levelUp();
        expected.push_back(id);
    }
    {
        // A gain that is undone is no gain.
        Transaction undone;
        // Field 2 is raised in a transaction that ends without a commit. It must be missing from
        // the list at once, and still be missing after the reload below.
        fields->getField(2)->levelUp();
    }
    fields->getField(6)->levelUp();
    EXPECT_EQ(ownedIds(), expected);

    fields->reloadData();
    std::ranges::sort(expected);
    EXPECT_EQ(ownedIds(), expected) << "a load starts again from the file's order";
}

TEST_F(Career, ATrainingNamesItsPrerequisiteAndThePowerOfItsLevels) {
    const Training* first = trainings->getTraining(1);
    const Training* second = trainings->getTraining(2);
    EXPECT_EQ(first->getPreviousRecord(), nullptr);
    EXPECT_TRUE(first->isUnlockedByPrevious());
    // Compares pointers: the prerequisite is the manager's own object and not a copy, so training
    // 2 sees it at once when training 1 is bought.
    EXPECT_EQ(second->getPreviousRecord(), first);
    EXPECT_EQ(second->isUnlockedByPrevious(), first->isOwned());

    const std::vector<LevelRow> powers = trainings->getMinPowerRows();
    // The table has a row for each level and a column for each training. A level without a row
    // gives 0, so the lookup never reads past the end.
    const auto powerAt = [&](int level) {
        const auto row = std::ranges::find(powers, level, &LevelRow::level);
        return row == powers.end() ? 0 : static_cast<std::uint64_t>(row->valuesByColumn.at("training_1").get());
    };
    EXPECT_EQ(first->getCurrentValue(), powerAt(first->getLevel()));
    EXPECT_EQ(first->getNextValue(), powerAt(first->getLevel() + 1));
    EXPECT_EQ(first->getNextValueGain(), powerAt(first->getLevel() + 1) - powerAt(first->getLevel()));
    // The shop goes by the breeder rank alone here, and a rank equal to the one required is
    // enough.
    EXPECT_EQ(first->isShownInShop(), player->getBreederRank() >= first->getUnlockBreederRankValue());
}

TEST_F(Career, ASessionsGradeScalesThePowerOfTheTrainingsLevel) {
    const Training* training = trainings->getTraining(1);
    const auto power = static_cast<double>(training->getLevelParams(training->getLevel()).power);
    const OtherParameter* tuning = OtherParameter::getInstance();
    for (const auto& [grade, percent] : {std::pair{Grade::Normal, 0},
                                         {Grade::Success, tuning->getTrainingSuccessVpUpPer().get()},
                                         {Grade::SuperSuccess, tuning->getTrainingSuperSuccessVpUpPer().get()}}) {
        const TrainingManager::TrainingReward reward = trainings->computeReward(1, grade);
        EXPECT_EQ(reward.grade, grade);
        // The fraction is cut off once, after scaling. A power of 15 with 50 percent would give
        // 22.5 and so 22. Rounding, or cutting at another point, could differ by one.
        EXPECT_EQ(reward.power, static_cast<std::uint64_t>(power * (1 + percent / 100.0))) << percent;
    }
    EXPECT_GT(trainings->computeReward(1, Grade::SuperSuccess).power, trainings->computeReward(1, Grade::Normal).power);
}

TEST_F(Career, EveryRewardIsSavedTogetherWithItsResumeState) {
    finishTutorial();
    // The calls follow the order of play, and each builds on the state that the one before it left
    // behind, so they cannot be reordered freely.
    expectAllOrNothing([&] { return trainings->startTodaysTraining() != 0; });
    expectAllOrNothing([] { return career::finishTraining(1, Grade::Success).has_value(); });
    expectAllOrNothing([&] { return events->startEvent(*events->getEventById(RandomEvent::kLosingStreak)); });
    expectAllOrNothing([] { return career::resolveEvent(RandomEvent::kLosingStreak, true).has_value(); });
    expectAllOrNothing([&] { return matches->startCompetition().has_value(); });
    expectAllOrNothing([] { return career::settleWonMatch(100).has_value(); });
    expectAllOrNothing([] { return career::settleLostMatch().has_value(); });
    // The victory is settled for the match at which the fish stands, so the fish has to be moved
    // to the boss first.
    fish->setCompetitionId(matches->findBossCompetition(1)->getId());
    expectAllOrNothing([] { return career::settleLeagueVictory(100).has_value(); });
    expectAllOrNothing([] { return career::beginUnlockStory(1); });
}

TEST_F(Career, EveryStepOfARetirementIsAllOrNothingAndPaysOnce) {
    reachLevelCap();
    expectAllOrNothing([] { return career::beginRetirement(RetirementType::LevelMax); });
    expectAllOrNothing([] { return career::retireFish(RetirementType::LevelMax); });
    const std::string retired = dumpSave();
    // The retirement is already done at this point. Repeating it, as a resumed game may, must
    // leave the whole save as it was, with no second record and no second payment.
    career::retireFish(RetirementType::LevelMax);
    EXPECT_EQ(dumpSave(), retired);

    expectAllOrNothing(career::finishRetirementTalk);
    EXPECT_EQ(savedState(), State::STATE_FISHING);
    EXPECT_EQ(fish->getGeneration(), 2);
    expectAllOrNothing([] { return career::beginFishing() != 0; });
    const std::string caught = dumpSave();
    // Handing back the pattern id from the saved state resumes the catch: the result is 3 and the
    // save stays the same. Without that argument a new fish would be caught, as in the call
    // before.
    EXPECT_EQ(career::beginFishing(GameStateManager::loadState().parameter1), 3);
    EXPECT_EQ(dumpSave(), caught);
}

TEST_F(Career, ARetirementThatCouldNotBeSavedIsSavedBeforeTheNextFish) {
    reachLevelCap();
    // Taken now, because the fish belongs to the next generation by the time the record is
    // checked.
    const std::string name = fish->getName();
    career::beginRetirement(RetirementType::LevelMax);
    career::finishRetirementCeremony();
    // The first access to the save fails inside retireFish(), so it reports false and the
    // generation has no record. Loading a missing record gives an empty name.
    EXPECT_TRUE(runWithFailedAccess(1, [] { EXPECT_FALSE(career::retireFish(RetirementType::LevelMax)); }));
    EXPECT_EQ(RetireBramfinData().loadByGeneration(1).name, "");

    // This step makes up for the missing record before it moves on to generation 2. In the other
    // order the retired fish would be lost, since its data is replaced.
    ASSERT_TRUE(career::finishRetirementTalk());
    EXPECT_EQ(RetireBramfinData().loadByGeneration(1).name, name);
    EXPECT_EQ(fish->getGeneration(), 2);
}

TEST_F(Career, ARankEarnedInAMatchWaitsInTheSaveAndIsPaidOnceOnLeaving) {
    finishTutorial();
    const int rankDia = OtherParameter::getInstance()->getBreederRankUpDiaNum().get();
    // Runs one win that earns exactly one rank. `win` settles the match and must leave the rank
    // unpaid; `leave` pays it and may be repeated without paying again.
    const auto expectOneRankFrom = [&](const std::function<void()>& win, const std::function<NextStep()>& leave) {
        const int rank = player->getBreederRank();
        // One point short of the next rank, so the experience of a single win is enough to cross
        // it.
        player->setExp(player->getNeedExpForRank(rank + 1) - 1);
        // Emptied, so that the refill that comes with the rank can be seen.
        player->setStamina(0);
        win();
        // Read after the win, because the match may pay diamonds of its own, and only those for
        // the rank are to be measured below.
        const int dia = player->getDiamond();

        relaunch();
        EXPECT_NE(savedState(), State::STATE_NONE);
        EXPECT_EQ(player->getBreederRank(), rank);
        expectAllOrNothing([&] { return leave().place != Place::Home; });
        relaunch();
        // The helper has already left the match once. Leaving again after a relaunch must still
        // give one rank and one payment.
        leave();
        EXPECT_EQ(player->getBreederRank(), rank + 1);
        EXPECT_EQ(player->getDiamond(), dia + rankDia);
        EXPECT_EQ(player->getStamina(), E::kMaxStamina);
    };
    player->setExp(player->getNeedExpForRank(10));
    expectOneRankFrom([] { career::settleWonMatch(100); }, [] { return career::leaveWonMatch(1); });
    expectOneRankFrom([&] { beatMaster(); }, [] { return career::leaveLeagueVictory(1); });
}

TEST_F(Career, ATieIsWonAndASkippedMatchCanBeResumed) {
    // Equal power makes the match a tie, and support is left to fail further down, so nothing but
    // the rule for ties can decide it.
    fish->setPower(matches->getCurrentCompetition()->getEnemyEstimatedVp());
    EXPECT_EQ(matches->getOpponentPowerText(), "VP: ???");
    // Skipping spends the point, saves the match as the state to resume and reveals the power of
    // the opponent, which was hidden until now.
    ASSERT_TRUE(matches->skipCompetition());
    EXPECT_EQ(savedState(), State::STATE_COMPETITION);
    EXPECT_NE(matches->getOpponentPowerText(), "VP: ???");
    EXPECT_FALSE(matches->skipCompetition()) << "the point is spent";

    const career::MatchHeights heights = career::decideMatch(SupportResult::Failed);
    // A tie goes to the player by the smallest margin: the fish's height is set one above that of
    // the opponent.
    EXPECT_EQ(heights.own, heights.opponent + 1);
    EXPECT_TRUE(career::settleWonMatch(heights.own).value().isFirstWin);
    EXPECT_EQ(player->getConmetitionPoint(), 1);
    EXPECT_EQ(matches->getCurrentCompetition()->getDisplayName(), "Puddle League, Round 2");
    EXPECT_EQ(career::leaveWonMatch(1).place, Place::TutorialFinishStory);
}

TEST_F(Career, AWinShownAgainPaysNothingButEndsTheLossesAndASecondWinPaysOnlyCoinsAndExp) {
    const Competition* match = matches->getCompetition(2);
    const AchievementData* wins = matches->getWinCountAchievement();
    ASSERT_NE(wins, nullptr);
    fish->setLoseCount(2);
    // Takes what a win can change into one value, so that a single comparison shows whether
    // anything was paid.
    const auto paid = [&] {
        return std::tuple{player->getCoin(), player->getDiamond(), fish->getWinCount(), wins->getCount()};
    };
    const auto unpaid = paid();

    MatchReward shown;
    // The first flag marks a first win and the second asks for payment. Here the reward is filled
    // in full for display, yet nothing reaches the player; only the run of losses ends.
    ASSERT_TRUE(matches->applyMatchResult(shown, match->getId(), true, false));
    EXPECT_EQ(std::tuple(shown.coins, shown.diamonds, shown.candy, shown.breederExp),
              std::tuple(match->getVictoryBonusCoin(), match->getRewardDia(), match->getRewardCandy(),
                         match->getBreederExpWin()));
    EXPECT_EQ(paid(), unpaid);
    EXPECT_EQ(fish->getLoseCount(), 0);

    // Beyond match 2, so that writing the id of the match just won would show as a lower number.
    fish->setMaxCompetitionWinId(5);
    // The sevens are there to be overwritten: a win that is not the first must set these fields to
    // 0, not merely leave them alone.
    MatchReward again{.diamonds = 7, .candy = 7};
    ASSERT_TRUE(matches->applyMatchResult(again, match->getId(), false, true));
    EXPECT_EQ(std::tuple(again.diamonds, again.supportZelkieId, again.decorationId, again.candy),
              std::tuple(0, 0, 0, 0));
    EXPECT_EQ(again.coins, match->getVictoryBonusCoin());
    EXPECT_EQ(player->getDiamond(), std::get<1>(unpaid));
    EXPECT_GT(player->getCoin(), std::get<0>(unpaid));
    EXPECT_EQ(fish->getWinCount(), std::get<2>(unpaid) + 1);
    EXPECT_EQ(wins->getCount(), std::get<3>(unpaid) + 1);
    EXPECT_EQ(fish->getMaxCompetitionWinId(), 5) << "not lowered";
}

TEST_F(Career, AFishAtItsLevelCapEntersItsLastMatchWithoutAPoint) {
    player->setConmetitionPoint(0);
    EXPECT_FALSE(matches->startCompetition());
    EXPECT_FALSE(matches->skipCompetition());
    EXPECT_NE(savedState(), State::STATE_COMPETITION);

    reachLevelCap();
    // At the level cap the match may be entered with no point left, and the points stay at 0
    // instead of falling below it.
    ASSERT_TRUE(matches->startCompetition().has_value());
    EXPECT_EQ(savedState(), State::STATE_COMPETITION);
    EXPECT_EQ(player->getConmetitionPoint(), 0);
    EXPECT_TRUE(matches->getCurrentCompetition()->wasEverEntered());
}

TEST_F(Career, ANewGenerationStartsItsLeagueAgainAndTheMapTellsOfItOnlyTheFirstTime) {
    const int first = matches->getLeagueCompetitions().front()->getId();
    // Stored flag values: 0 never set, 1 shown, 2 to be shown.
    struct Case {
        int reached;
        int flagBefore;
        int flagAfter;
    };
    // Only the first case raises the flag: the fish had got past the first match and the flag was
    // never set, so 0 becomes 2. A fish still at the first match loses nothing and keeps 0, and a
    // stored 1 or 2 stays as it is.
    for (const auto& [reached, before, after] :
         {Case{first + 2, 0, 2}, Case{first, 0, 0}, Case{first + 2, 1, 1}, Case{first + 2, 2, 2}}) {
        fish->setCompetitionId(reached);
        player->setUnlockTutorialFlag(unlockflag::kLeagueReset, before);
        ASSERT_TRUE(matches->resetToFirstCompetition());
        EXPECT_EQ(fish->getCompetitionId(), first) << reached << " " << before;
        EXPECT_EQ(TutorialStatus::getUnlockTutorialFlag(unlockflag::kLeagueReset), after) << reached << " " << before;
    }
}

TEST_F(Career, AThirdLossBringsItsEventAndALossAtTheCapEndsTheCareer) {
    finishTutorial();
    // The loss settled next is the third, 2 + 1 = 3, which brings the event for a losing streak
    // when the match is left.
    fish->setLoseCount(2);
    career::settleLostMatch();
    const NextStep next = career::leaveLostMatch();
    EXPECT_EQ(next.eventId, RandomEvent::kLosingStreak);
    EXPECT_EQ(next.backgroundId, 2001);

    reachLevelCap();
    // At the cap the loss itself settles the retirement, so the state is in the save before the
    // match is left. Leaving then only names the place.
    career::settleLostMatch();
    EXPECT_EQ(savedState(), State::STATE_RETIREMENT);
    EXPECT_EQ(fish->getRetirementType(), RetirementType::LevelMax);
    EXPECT_EQ(career::leaveLostMatch().place, Place::Retirement);
}

TEST_F(Career, AStoryGoalIsDueOnceItsLeagueIsPastAndTheLastSetsNoNewFlag) {
    UnlockManager* goals = UnlockManager::getInstance();
    const UnlockData first = goals->getNextUnlock();
    // The league that the goal names is not enough; the goal falls due one league later, once that
    // one has been won.
    for (const auto& [league, due] : {std::pair{first.needLeagueId.get(), false}, {first.needLeagueId + 1, true}}) {
        player->setLeagueId(league);
        EXPECT_EQ(goals->hasPendingUnlock(), due) << league;
    }

    const int last = goals->getUnlockList().back().id;
    player->setLastUnlockedId(last - 1);
    // Needed after the id is set from outside: the load makes the last goal of the list the next
    // one.
    goals->loadData();
    // Cleared, so that a flag seen afterwards could only come from the goal applied next.
    NewFlagManager::getInstance()->clearGoalFlag();
    ASSERT_TRUE(goals->applyNextUnlock());
    EXPECT_EQ(player->getLastUnlockedId(), last);
    EXPECT_TRUE(goals->isAllUnlocked());
    EXPECT_TRUE(goals->isLastUnlockReached());
    EXPECT_FALSE(NewFlagManager::getInstance()->getGoalFlag());
    player->setLeagueId(99);
    EXPECT_FALSE(goals->hasPendingUnlock()) << "whatever the league";
}

TEST_F(Career, ALeagueVictoryRecordsTheChampionAndGrantsItsGoalOnce) {
    // The apostrophe would end a string early if the name were pasted into an SQL statement, so
    // the name must come back whole from the record.
    fish->saveName("O'Fin");
    // At the cap the fish has to retire, but the goal of the league goes first: leaving the
    // victory leads to the story, and leaving the story leads to the retirement.
    reachLevelCap();
    EXPECT_FALSE(UnlockManager::getInstance()->hasPendingUnlock());
    beatMaster();
    EXPECT_EQ(LeagueManager::getInstance()->getLeague(1)->loadVictoryRecord().name, "O'Fin");
    EXPECT_EQ(SupportZelkieManager::getInstance()->getOwned().size(), 1U);
    EXPECT_EQ(matches->getCurrentCompetition()->getLeagueId(), 2);
    EXPECT_EQ(career::leaveLeagueVictory(1).place, Place::StoryGoal);

    career::beginUnlockStory(1);
    // Begun twice, as when a game is closed during the story and resumed. The goal counts once,
    // and the fields number two, not three.
    career::beginUnlockStory(1);
    EXPECT_EQ(player->getLastUnlockedId(), 1);
    EXPECT_EQ(FieldManager::getInstance()->getOwnedFields().size(), 2U);
    EXPECT_EQ(career::leaveUnlockStory().place, Place::Retirement);
}

TEST_F(Career, TheLastLeagueIsPlayedAgainWithoutItsFirstWinRewards) {
    // The normal leagues 1 to 8 are followed by the extra ones, 101 to 103, each won for the first
    // time here and so paying diamonds.
    for (const int leagueId : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103}) {
        const career::MatchWin win = beatMaster();
        EXPECT_EQ(win.leagueId, leagueId);
        EXPECT_GT(win.reward.diamonds, 0);
    }
    // The stored league stays at 9, one past the last normal league, while the current league is
    // an extra one. Code that needs the current league must ask the league manager, not read this
    // number.
    EXPECT_EQ(player->getLeagueId(), 9);
    EXPECT_EQ(LeagueManager::getInstance()->getCurrentLeague()->getDisplayName(), "Extra League 3");
    // With no further league to move to, the last one begins again at its first match.
    EXPECT_EQ(matches->getCurrentCompetition()->getMatchNumber(), 1);

    const int dia = player->getDiamond();
    EXPECT_FALSE(beatMaster().isFirstWin);
    EXPECT_EQ(player->getDiamond(), dia);
    EXPECT_EQ(career::leaveLeagueVictory(103).place, Place::Retirement);
    EXPECT_EQ(fish->getRetirementType(), RetirementType::LeagueVictory);
}

TEST_F(Career, OnlyANormalLeagueHasAMedalAndAShortName) {
    const League normal(MasterRecord({{"id", "3"}, {"name", "n"}, {"medal_name", "m"}, {"short_name", "s"}}));
    const League extra(MasterRecord({{"id", "103"}, {"name", "n"}, {"medal_name", "m"}, {"short_name", "s"}}));
    // Joined, so that one comparison covers both names; for the extra league the record has them
    // too, but the getters give nothing.
    EXPECT_EQ(normal.getMedalName() + normal.getShortName(), "ms");
    EXPECT_EQ(extra.getMedalName() + extra.getShortName(), "");
    // League 103 is drawn on map 101, while a normal league has a map of its own id.
    EXPECT_EQ(extra.getMapId(), 101);
    EXPECT_EQ(normal.getMapId(), 3);
}

TEST_F(Career, ALeagueAddedLaterComesBeforeTheNextExtraOne) {
    player->setLeagueId(8);
    // The extra leagues begin while normal league 8 is still open, as for a player who had
    // finished the others before 8 was added. Advancing must then stop at 8.
    Y::getInstance()->startExtraLeague();
    LeagueManager::getInstance()->advanceLeague();
    EXPECT_EQ(LeagueManager::getCurrentLeagueId(), 8);
}

TEST_F(Career, ARiskyEventCostsNothingWhenDeclinedAndMayEndTheCareerWhenTaken) {
    constexpr int kLooseKnot = 2005;
    EXPECT_EQ(career::resolveEvent(kLooseKnot, false).value().ending, career::EventOutcome::Ending::Declined);
    const int cap = fish->getMaxLevel();
    int goodEndings = 0;
    // Taken until it ends the career. Each good ending raises the level cap by one, which the sum
    // below checks, and the fortieth in a row fails the test rather than letting the loop run on.
    while (!career::resolveEvent(kLooseKnot, true).value().effect.endsCareer())
        ASSERT_LT(++goodEndings, 40);

    EXPECT_EQ(fish->getMaxLevel(), cap + goodEndings);
    EXPECT_EQ(savedState(), State::STATE_RETIREMENT);
    EXPECT_EQ(fish->getRetirementTypeForAccident(), kLooseKnot);
    EXPECT_EQ(fish->getIsDrakkow(), 1);
}

TEST_F(Career, EventsWaitForTheirConditionsAndSayWhichOne) {
    const RandomEvent* heron = events->getEventById(3);
    EXPECT_EQ(heron->getUnlockHintText(), "Win the Puddle League.");
    player->setLeagueId(2);
    // The event waits for a league and for a generation, so reaching league 2 alone does not free
    // it.
    EXPECT_FALSE(heron->isAvailable());
    fish->setGeneration(2);
    EXPECT_TRUE(heron->isAvailable());

    const RandomEvent* waltz = events->getEventById(11);
    EXPECT_EQ(waltz->getUnlockHintText(), "Make friends with Zapling.");
    SupportZelkieManager::getInstance()->getSupportZelkie(1)->levelUp();
    EXPECT_TRUE(waltz->isAvailable());
}

TEST_F(Career, TheVisitorComesWithinADayButNotSoonAgain) {
    finishTutorial();
    player->setLeagueId(2);
    EXPECT_FALSE(events->shouldOccurAtHome());
    // One day is the longest wait, so the visit is certain now and needs no seed. Starting the
    // event begins the wait anew, and the same moment then gives false.
    WallClock::advance(86400);
    EXPECT_TRUE(events->shouldOccurAtHome());
    events->startEvent(*events->getEventById(RandomEvent::kHomeVisitor));
    EXPECT_FALSE(events->shouldOccurAtHome());
}

TEST_F(Career, ANewRodFirstCatchesOneOfItsOwnPatterns) {
    EXPECT_EQ(FishingManager::create()->fishNewBramfin(), 3);
    player->setLastUnlockedId(4);
    for (int tries = 0; tries < 20; ++tries) {
        // Set again on each try, because the catch uses the flag up. The pattern is drawn by
        // chance, hence the twenty tries.
        player->setIsNewRod(1);
        EXPECT_EQ(FishingManager::create()->getPatternData(FishingManager::create()->fishNewBramfin()).unlockRodId, 5);
        EXPECT_EQ(player->getIsNewRod(), 0);
    }
}

TEST_F(Career, ACaughtFishsBonusIsTheListsEntryAtTheDrawModuloItsLengthWithTheKindItMapsTo) {
    struct Case {
        std::string_view list;
        std::vector<int> ids; ///< The bonus ids in the list, in order.
        BonusType kind[2];    ///< Of the entries' rows; any row missing gives a plain food bonus of 0.
        int num[2];
        int rarity[2];
    };
    // Id 77 has no row and falls back to a food bonus of 0 with rarity 1. The last list has two
    // entries, so there the draw decides between them.
    const Case cases[] = {
        {"1", {1}, {BonusType::FoodPower}, {10}, {1}},
        {"2", {2}, {BonusType::TrainingPower}, {10}, {1}},
        {"7", {7}, {BonusType::EventPower}, {40}, {2}},
        {"12", {12}, {BonusType::AllCoins}, {35}, {3}},
        {"77", {77}, {BonusType::FoodPower}, {0}, {1}},
        {"4,9", {4, 9}, {BonusType::AllCoins, BonusType::FoodPower}, {10, 35}, {1, 3}},
    };
    RandManager* dice = RandManager::getInstance();
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(c.list) + " " + std::to_string(seed));
            dice->seed(seed);
            // Repeats the draw with the same seed to learn the expected entry. A draw of 57 on the
            // list 4,9 gives 57 % 2 = 1, the second entry: food power, 35, rarity 3. This holds
            // only while the bonus uses the first number after seeding.
            const std::size_t index = static_cast<std::size_t>(dice->getRandomInt(0, 100)) % c.ids.size();
            dice->seed(seed);
            FishingManager::create()->drawIndividualBonus(c.list);
            EXPECT_EQ(fish->getIndivisualBonusType(), static_cast<int>(c.kind[index]));
            EXPECT_EQ(fish->getIndivisualBonusNum(), c.num[index]);
            EXPECT_EQ(fish->getIndivisualBonusRarity(), c.rarity[index]);

            dice->seed(seed);
            // An even draw gives 1 and an odd one 2, so a draw of 57 would give 2.
            const int gender = dice->getRandomInt(0, 100) % 2 + 1;
            dice->seed(seed);
            EXPECT_EQ(FishingManager::create()->drawGender(), gender);
            EXPECT_EQ(fish->getGender(), gender);
        }
    }
}

TEST_F(Career, EachReFishingCostsMoreUpToTheLastPrice) {
    player->setDiamond(135);
    std::vector<int> balances;
    while (career::payForReFishing())
        balances.push_back(player->getDiamond());
    // The prices are 10, 15, 20, 25 and 30, and then 30 again, as the last price stays. The 5 left
    // over cannot pay for another, which ends the loop.
    EXPECT_EQ(balances, (std::vector<int>{125, 110, 90, 65, 35, 5}));
}

TEST_F(Career, AWeightedDrawIncludesBothBounds) {
    std::set<std::size_t> drawn;
    for (int draws = 0; draws < 200; ++draws)
        drawn.insert(drawWeighted({0, 1, 0, 1, 0}));
    // The weights add up to 2 and the draw runs from 0 to 2, both included. 0 is met at once by
    // entry 0 despite its weight of 0, 1 by entry 1 and 2 by entry 3. Entries 2 and 4 add nothing
    // to the sum before them and cannot come up.
    EXPECT_EQ(drawn, (std::set<std::size_t>{0, 1, 3}));
}

} // namespace
} // namespace bramfin::test
