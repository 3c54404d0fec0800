/*
 * These tests cover the player's saved state: balances, ranks, timed points, one-time flags,
 * bonuses and the tutorial. Values pass through a cache in front of a database table, and several
 * tests compare the two or let an access fail to see that a change happens completely or not at
 * all. Experience is first queued and then applied one rank at a time, and past the last rank it
 * flows into the candy gauge. Time is driven by WallClock, and notifications are recorded by an
 * EventLog that must exist before the call it watches.
 */
#include "game/base/Notifications.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/RankTable.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

namespace bramfin {
namespace {

using ::testing::ElementsAre;

class PlayerTest : public test::GameDataTest {
protected:
    // The manager keeps the rates that it has worked out, so the cache must be cleared after both
    // fields are set. Setting them directly leaves an earlier rate in force, which one test below
    // does on purpose.
    void giveFishBonus(BonusType type, int percent) {
        B::getInstance()->setIndivisualBonusType(static_cast<int>(type));
        B::getInstance()->setIndivisualBonusNum(percent);
        bonus_.clearCache();
    }

    // Rank 1000 lies beyond the table, and the tests rely on the answer then being the threshold
    // of the last rank.
    std::uint64_t expOfLastRank() const { return player_.getNeedExpForRank(1000); }

    E& player_ = *E::getInstance();
    Y& lateGame_ = *Y::getInstance();
    BonusManager& bonus_ = *BonusManager::getInstance();
    const OtherParameter& parameters_ = *OtherParameter::getInstance();
};

// The plain setter writes table and cache, the Cache setter only the cache; get prefers the cache,
// fetch reads the table and refreshes the cache, and clear makes the next get go to the table.
TEST_F(PlayerTest, EachKeyHasItsFiveAccessorsAndACacheOnlyValueNeverReachesTheTable) {
    player_.setFoodNum(3);
    player_.setFoodNumCache(9);
    EXPECT_EQ(player_.getFoodNum(), 9);
    EXPECT_EQ(player_.fetchFoodNum(), 3);
    EXPECT_EQ(player_.getFoodNum(), 3) << "the read from the table refreshes the cache";
    player_.setFoodNumCache(9);
    // The cached 9 is dropped and not written back, so the next read finds the stored 3.
    player_.clearFoodNumCache();
    EXPECT_EQ(player_.getFoodNum(), 3);

    // The number exceeds 2^32, and cut to 32 bits it would come back as 705,032,711.
    constexpr std::uint64_t kBeyond32Bits = 5'000'000'007;
    ASSERT_TRUE(player_.setExp(kBeyond32Bits));
    player_.setExpCache(1);
    EXPECT_EQ(player_.getExp(), 1U);
    EXPECT_EQ(player_.fetchExp(), kBeyond32Bits);
    player_.clearCoinCache();
    EXPECT_EQ(player_.getCoin(), player_.fetchCoin());

    SystemData system;
    system.setCountry("JP");
    system.setCountryCache("US");
    // A newly built SystemData sees the value cached through the other object, so the cache
    // belongs to the table and not to the instance.
    EXPECT_EQ(SystemData().getCountry(), "US") << "the accessors of a table share its cache";
    EXPECT_EQ(system.fetchCountry(), "JP");
    system.clearCountryCache();
    EXPECT_EQ(SystemData().getCountry(), "JP");
}

// With a 100% bonus 1,500,000,000 becomes 3,000,000,000, which a signed 32-bit integer cannot
// hold. The balance starts 9 below the cap, so 9 is what the call returns, adds to the running
// total and reports.
TEST_F(PlayerTest, CoinsStopAtTheCapEvenWhereTheSumPasses32Bits) {
    const test::EventLog events{notif::kCoinIncrease};
    giveFishBonus(BonusType::AllCoins, 100);
    player_.setCoin(E::kMaxCoin - 9);
    EXPECT_EQ(player_.addCoin(1'500'000'000, CoinSource::Match, 4, true), 9);
    EXPECT_EQ(player_.getCoin(), E::kMaxCoin);
    EXPECT_EQ(player_.getCoinTotal(), 9);
    EXPECT_EQ(events.last("num").asInt(), 9);
    EXPECT_EQ(events.last("option_num").asInt(), 4);

    player_.setCandy(E::kMaxCandy);
    player_.addCandy(E::kMaxCandy);
    EXPECT_EQ(player_.getCandy(), E::kMaxCandy);
}

TEST_F(PlayerTest, DiaIsCappedAndTheBoughtShareIsSpentFirst) {
    const test::EventLog events{notif::kDiaIncrease, notif::kDiaChange};
    player_.setDiamond(99800);
    player_.setDiaIap(20);
    // 99800 + 500 would be 100300, so the balance stops at 99999. The return value is the new
    // balance here, whereas addCoin returns the amount added.
    EXPECT_EQ(player_.addDia(500, true, true), 99999);
    // Of the 30 spent, the bought share gives its 20 first and the remaining 10 come from the
    // rest.
    player_.useDia(30);
    EXPECT_EQ(player_.getDiamond(), 99969);
    EXPECT_EQ(player_.getDiaIap(), 0);
    EXPECT_THAT(events.names(), ElementsAre(notif::kDiaIncrease, notif::kDiaChange));
    // The notification carries the 500 asked for, although just 199 fitted under the cap. Coins
    // differ: they report what was really added.
    EXPECT_EQ(events.last("num").asInt(), 500);
}

TEST_F(PlayerTest, AFailedReadNeverBecomesTheBalance) {
    // The balances start above zero so that a failed read taken for 0 would show up as a changed
    // value.
    player_.setDiamond(50);
    player_.setDiaIap(40);
    player_.setTicket(5);
    // The helper needs a success flag, and addCoin returns an amount, so a result of 0 counts as
    // failure.
    test::expectAllOrNothing([this] { return player_.addCoin(10, CoinSource::Treasure, 0, true) != 0; });
    test::expectAllOrNothing([this] { return player_.useDia(10); });
    test::expectAllOrNothing([this] { return player_.addTicket(1); });
    test::expectAllOrNothing([this] { return player_.useStamina(); });
    test::expectAllOrNothing([this] { return player_.receiveDiaMachineDia(); });
}

// The rank is that of the last row whose threshold is at or below the experience, with 0 below the
// first row. So 19 is still rank 1, 20 is rank 2, and anything from 30 on stays at rank 3.
TEST(RankTable, ARankIsTheOneBeforeTheFirstThresholdNotReached) {
    // The rows stand in ascending order of needExp, which a search for the first threshold not
    // reached depends on.
    const std::vector<BreederRankRow> rows{
        {.rank = 1, .needExp = 10}, {.rank = 2, .needExp = 20}, {.rank = 3, .needExp = 30}};
    const struct {
        std::uint64_t exp;
        int rank;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {1'000'000, 3}};
    for (const auto& [exp, rank] : cases)
        EXPECT_EQ(RankTable::rankFor(rows, &BreederRankRow::needExp, exp), rank) << exp;
}

// Adding experience only queues it; the rank moves when it is applied. One point beyond the
// threshold of rank 3 takes three steps: up to rank 2, up to rank 3, and the last point into the
// gauge.
TEST_F(PlayerTest, ExpRaisesOneRankAStepWithItsRewards) {
    struct RankLog : GameDataDelegate {
        void setUserRank(int rank) override { ranks.push_back(rank); }
        std::vector<int> ranks;
    } analytics;
    GameDataDelegate::install(&analytics);
    const test::EventLog events{notif::kPlayerLevelUp, notif::kExpApplyToGage};
    const double firstRanksBase = player_.getVpBase();
    // Emptied so that the refill to 3 by the rank-ups can be seen.
    player_.setStamina(0);
    player_.addBreederExp(player_.getNeedExpForRank(3) + 1);
    EXPECT_EQ(player_.getBreederRank(), 1);

    player_.applyAllExpToGage();
    EXPECT_EQ(player_.getBreederRank(), 3);
    EXPECT_EQ(player_.getExpInCurrentRank(), 1U);
    EXPECT_EQ(player_.getStamina(), 3);
    EXPECT_EQ(player_.getDiamond(), 2 * parameters_.getBreederRankUpDiaNum().get());
    EXPECT_GT(player_.getVpBase(), firstRanksBase);
    // Each new rank is reported on its own, not just the final one; rank 1 is absent because the
    // player began there.
    EXPECT_THAT(analytics.ranks, ElementsAre(2, 3));
    // A step that raises the rank tells the level-up before the gauge change. The third step
    // raises nothing and tells only the gauge change.
    EXPECT_THAT(events.names(), ElementsAre(notif::kPlayerLevelUp, notif::kExpApplyToGage, notif::kPlayerLevelUp,
                                            notif::kExpApplyToGage, notif::kExpApplyToGage));
}

// The base values are held per rank and not derived from the experience at each read. Code that
// writes the experience directly therefore keeps the old values until a rank-up or a reset of the
// database.
TEST_F(PlayerTest, TheBaseDataOfARankHoldUntilTheNextRankUpOrAnotherSave) {
    const double firstRanksBase = player_.getCoinBase();
    player_.setExp(player_.getNeedExpForRank(3));
    EXPECT_EQ(player_.getCoinBase(), firstRanksBase) << "exp set without a rank-up leaves the values as they were";

    // The whole span of rank 3 fills the gauge exactly, so a single step reaches rank 4.
    player_.setExpDiffForGageAnimation(player_.getExpSpanOfRank(3));
    ASSERT_TRUE(player_.applyExpToGage());
    const double fourthRanksBase = player_.getCoinBase();
    EXPECT_GT(fourthRanksBase, firstRanksBase);

    ASSERT_TRUE(DatabaseManager::getInstance()->resetDatabase());
    EXPECT_EQ(player_.getCoinBase(), firstRanksBase) << "a new game starts again at the first rank";
}

// What is left after the last threshold goes on to the candy gauge unchanged: 7 points too many
// arrive there as 7.
TEST_F(PlayerTest, ClimbingToTheLastRankMarksTheShopsAndSpillsIntoTheCandyGauge) {
    player_.addBreederExp(expOfLastRank() + 7);
    player_.applyAllExpToGage();
    EXPECT_TRUE(player_.isBreederRankMax());
    // The last rank has no span, so whoever divides by it to draw a gauge must handle zero first.
    EXPECT_EQ(player_.getExpSpanOfCurrentRank(), 0U);
    EXPECT_EQ(lateGame_.getCandyExp(), 7U);
    for (const char* mark : {"town", "food_shop", "food_item_5", "training_item", "training_item_5"})
        EXPECT_TRUE(NewFlagManager::getInstance()->isNew(mark)) << mark;
}

TEST_F(PlayerTest, AfterTheLastRankExpIsScaledTwiceAndFillsTheCandyGauge) {
    player_.setExp(expOfLastRank());
    giveFishBonus(BonusType::BreederExp, 50);
    player_.addBreederExp(101);
    // The 50% bonus is applied twice, dropping the fraction each time: 101 becomes 151, and 151
    // becomes 226. Scaling once by 2.25 would give 227.
    EXPECT_EQ(lateGame_.getExpDiffForGageAnimation(), 226U);
    EXPECT_EQ(player_.getExpDiffForGageAnimation(), 0U);

    const test::EventLog events{notif::kPlayerLevelUp, notif::kExpApplyToGage};
    const std::uint64_t gauge = lateGame_.getCandyExpMax();
    // Enough for two full gauges and half of a third, so both the repeated reward and the
    // remainder are tested. This replaces the 226 queued above.
    lateGame_.setExpDiffForGageAnimation(2 * gauge + gauge / 2);
    player_.setConmetitionPoint(0);
    lateGame_.applyAllExpToGage();
    EXPECT_EQ(player_.getCandy(), 2 * Y::getCandyReward());
    // The gauge fills twice, yet the point goes from 0 to 1 and not to 2.
    EXPECT_EQ(player_.getConmetitionPoint(), 1);
    EXPECT_EQ(lateGame_.getCandyExp(), gauge / 2);
    EXPECT_EQ(lateGame_.getExpDiffForGageAnimation(), 0U);
    EXPECT_THAT(events.names(), ElementsAre(notif::kPlayerLevelUp, notif::kExpApplyToGage, notif::kPlayerLevelUp,
                                            notif::kExpApplyToGage, notif::kExpApplyToGage));

    // Subtracting the half, and not queuing another half, keeps the sum exact for an odd gauge:
    // with 7, 3 are held and 4 are added.
    lateGame_.setExpDiffForGageAnimation(gauge - gauge / 2);
    ASSERT_TRUE(lateGame_.applyExpToGage()) << "a gauge filled exactly is full";
    EXPECT_EQ(lateGame_.getCandyExp(), 0U);

    // A full gauge is queued so that the step has a reward and a reset to save, and a failure
    // between them would be noticed.
    lateGame_.setExpDiffForGageAnimation(gauge);
    test::expectAllOrNothing([this] { return lateGame_.applyExpToGage(); });
}

TEST_F(PlayerTest, TheExtraLeaguesStartAgainFromTheFirst) {
    lateGame_.startExtraLeague();
    lateGame_.setExtraLeagueId(103);
    // Ending clears the state but keeps the league id; it is the next start that sets the id back
    // to the first extra league.
    lateGame_.endExtraLeague();
    EXPECT_FALSE(lateGame_.isExtraLeague());
    EXPECT_EQ(lateGame_.getExtraLeagueId(), 103);
    lateGame_.startExtraLeague();
    EXPECT_TRUE(lateGame_.isExtraLeague());
    EXPECT_EQ(lateGame_.getExtraLeagueId(), Y::kFirstExtraLeagueId);
    lateGame_.setExtraLeagueId(104);
    lateGame_.startExtraLeague();
    EXPECT_EQ(lateGame_.getExtraLeagueId(), Y::kFirstExtraLeagueId) << "and so they do for a player already in them";
}

// A point returns for every 1800 seconds, but only once that time is exceeded: 1800 gives none,
// 1801 gives one and 5401 gives three. The total stops at 3, and a clock set back by 9000 seconds
// changes nothing.
TEST_F(PlayerTest, TrainingPointsReturnOnceTheirPeriodIsExceeded) {
    struct Case {
        int points, elapsed, pointsAfter;
    };
    for (const Case& wait :
         {Case{0, 1800, 0}, {0, 1801, 1}, {0, 5401, 3}, {2, 10000, 3}, {3, 9000, 3}, {1, -9000, 1}}) {
        player_.setStamina(wait.points);
        TimeData().setStaminaUsedTime(test::kStartTime);
        WallClock::set(test::kStartTime + wait.elapsed);
        player_.recoverStaminaByTime();
        EXPECT_EQ(player_.getStamina(), wait.pointsAfter) << wait.elapsed;
        // The start of the wait moves by 1800 per point returned and not to the present, so part
        // of a period already waited is kept: after 5401 seconds it stands at 5400, with one
        // second counted towards the next point.
        EXPECT_EQ(TimeData().getStaminaUsedTime(), test::kStartTime + 1800 * (wait.pointsAfter - wait.points));
    }
}

TEST_F(PlayerTest, TheWaitsStartWhenThePointsLeaveFull) {
    player_.useStamina();
    player_.useCompetitionPoint();
    WallClock::advance(100);
    player_.useStamina();
    // The second use comes 100 seconds after the first and does not restart the wait, so 1700 of
    // the 1800 seconds remain.
    EXPECT_EQ(player_.getStaminaRecoverRemaining(), 1700);
    EXPECT_EQ(TutorialStatus::getUnlockTutorialFlag(unlockflag::kOutOfStamina), 0);
    // This takes the last of the three points, which sets the flag that was still 0 a moment ago.
    player_.useStamina();
    EXPECT_TRUE(TutorialStatus::isUnlockTutorialDone(unlockflag::kOutOfStamina, false));

    // Together with the 100 seconds above this makes exactly 5400, the whole wait for a league
    // point, and it has to be exceeded by a second as well.
    WallClock::advance(5300);
    player_.recoverCompetitionPointByTime();
    EXPECT_EQ(player_.getConmetitionPoint(), 0);
    WallClock::advance(1);
    player_.recoverCompetitionPointByTime();
    EXPECT_EQ(player_.getConmetitionPoint(), 1);
}

// A stored 0 means unset and gives the caller's default, 1 gives false, and 2 or more gives true.
// A true result thus means that something is waiting to be shown.
TEST_F(PlayerTest, AOneTimeFlagGivesItsDefaultUntilSetAndIsPendingUntilShown) {
    constexpr int kId = unlockflag::kPatternHelp;
    const struct {
        int stored;
        bool whenUnset, pending;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {2, false, true}, {3, false, true}};
    for (const auto& [stored, whenUnset, pending] : cases) {
        ASSERT_TRUE(player_.setUnlockTutorialFlag(kId, stored));
        EXPECT_EQ(TutorialStatus::isUnlockTutorialDone(kId, whenUnset), pending) << stored;
    }
    for (const bool pending : {true, false}) {
        TutorialStatus::setUnlockTutorialDone(kId, pending);
        // Setting the flag writes 2 for pending and 1 for shown, never 0, so the caller's default
        // no longer matters afterwards.
        EXPECT_EQ(TutorialStatus::getUnlockTutorialFlag(kId), pending ? 2 : 1);
    }
}

// The wait is 79200 seconds, which is 22 hours. Unlike the training points it ends on the exact
// second, and the first yield is ready as soon as the machine is unlocked.
TEST_F(PlayerTest, TheDiaMachineYieldsEvery22Hours) {
    EXPECT_FALSE(player_.isDiaMachineReady());
    player_.unlockDiaMachine();
    EXPECT_TRUE(player_.isDiaMachineReady());
    player_.receiveDiaMachineDia();
    EXPECT_EQ(player_.getDiamond(), 100);
    WallClock::advance(79199);
    EXPECT_EQ(player_.getDiaMachineRemaining(), 1);
    WallClock::advance(1);
    EXPECT_TRUE(player_.isDiaMachineReady());

    player_.receiveDiaMachineDia();
    EXPECT_EQ(player_.getDiaMachineRemaining(), 79200);
    WallClock::advance(-1);
    EXPECT_TRUE(player_.isDiaMachineReady()) << "a clock that stands before the last dig ends the wait";
}

TEST_F(PlayerTest, EachSourceTakesItsOwnBonus) {
    const std::pair<CoinSource, int> coinBonuses[] = {{CoinSource::RandomEvent, 4},
                                                      {CoinSource::Match, 5},
                                                      {CoinSource::LevelUp, 17},
                                                      {CoinSource::Treasure, 12},
                                                      {CoinSource::Skill, 2}};
    for (const auto& [source, type] : coinBonuses) {
        giveFishBonus(static_cast<BonusType>(type), 50);
        // 101 with 50% more is 151.5, and the fraction is dropped. The unscaled source must return
        // its input whatever bonus is active.
        EXPECT_EQ(bonus_.applyCoinBonus(101, source), 151) << type;
        EXPECT_EQ(bonus_.applyCoinBonus(101, CoinSource::Unscaled), 101);
    }
    B::getInstance()->setIkesuBonus(100);
    const std::pair<PowerSource, int> powerBonuses[] = {{PowerSource::RandomEvent, 3},
                                                        {PowerSource::Training, 7},
                                                        {PowerSource::Food, 6},
                                                        {PowerSource::Skill, 10},
                                                        {PowerSource::Other, 1}};
    for (const auto& [source, type] : powerBonuses) {
        giveFishBonus(static_cast<BonusType>(type), 50);
        // The two bonuses multiply: 10,000,000,000 doubled by the 100% and raised by half gives
        // 30,000,000,000, which also needs more than 32 bits.
        EXPECT_EQ(bonus_.applyPowerBonus(10'000'000'000, source), 30'000'000'000U) << type;
    }
}

TEST_F(PlayerTest, ABonusOfNoSourceIsNeutralAndARateStaysAsFirstWorkedOut) {
    giveFishBonus(BonusType::MatchCoins, 30);
    // Without a source the neutral value is 1 for both rates and for the plain number, so callers
    // can multiply without asking first.
    EXPECT_EQ(bonus_.getUpRate(BonusType::TreasureCoins), 1.0);
    EXPECT_EQ(bonus_.getDownRate(BonusType::TreasureCoins), 1.0);
    EXPECT_EQ(bonus_.getBonusNum(BonusType::FoodCapacity), 1);
    EXPECT_EQ(bonus_.applyCoinBonus(100, CoinSource::Unscaled), 100);
    EXPECT_EQ(bonus_.applyCoinBonus(100, CoinSource::Match), 130);

    // Set directly and not through giveFishBonus, because that would clear the cache whose effect
    // is tested here.
    B::getInstance()->setIndivisualBonusNum(50);
    EXPECT_EQ(bonus_.getUpRate(BonusType::MatchCoins), 1.3) << "until the cache is cleared";
    bonus_.clearCache();
    EXPECT_EQ(bonus_.getUpRate(BonusType::MatchCoins), 1.5);

    // An unknown type yields a blank record by value, so callers recognise it by its id of 0 and
    // need no null check.
    const BonusTypeRecord missing = bonus_.getBonusType(9999);
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.name, "");
    EXPECT_TRUE(missing.upOrDown);
}

TEST_F(PlayerTest, TheFishMultipliesADecorationsBonusAndARollbackForgetsBoth) {
    Deco& deco = *DecoManager::getInstance()->getDeco(6);
    const auto type = static_cast<BonusType>(deco.getBonusType().get());
    const double share = deco.getBonusNum().get() / 100.0;
    {
        // Nothing commits this transaction, so it rolls back when the block ends. It needs a name
        // to live that long.
        const Transaction undone;
        TutorialStatus::grantTutorialDecoration();
        giveFishBonus(type, 20);
        // Rates multiply and plain numbers add up. With a decoration of 10% and 20% from the fish,
        // the rate up is 1.1 * 1.2 = 1.32, the rate down 0.9 * 0.8 = 0.72 and the number 1 + 10 +
        // 20 = 31.
        EXPECT_DOUBLE_EQ(bonus_.getUpRate(type), (1 + share) * 1.2);
        EXPECT_DOUBLE_EQ(bonus_.getDownRate(type), (1 - share) * 0.8);
        EXPECT_EQ(bonus_.getBonusNum(type), 1 + deco.getBonusNum() + 20);
    }
    // No cache is cleared by hand after the block, so the rollback itself has to drop the rates
    // worked out inside it.
    EXPECT_EQ(bonus_.getUpRate(type), type == BonusType::TrainingPower ? 2.0 : 1.0);
}

TEST_F(PlayerTest, FinishingTheTutorialOpensTheTownAndPaysInTheSameTransaction) {
    TutorialStatus::setStatus(TutorialStep::FirstTraining);
    EXPECT_TRUE(!TutorialStatus::isTrainingLocked() && TutorialStatus::isLeagueLocked());
    TutorialStatus::setStatus(TutorialStep::Recap);
    EXPECT_TRUE(TutorialStatus::isTownLocked() && TutorialStatus::isNextStep(TutorialStep::Finished));
    EXPECT_FALSE(TutorialStatus::isFinished() || TutorialStatus::isTrainingLocked() ||
                 TutorialStatus::isLeagueLocked() || TutorialStatus::isBeforeStep10());

    // The step and its gifts must be saved together, since a failure between them would leave a
    // finished tutorial without its reward. The amounts below are those of one payment, so the
    // failed attempts left nothing behind.
    test::expectAllOrNothing([] { return TutorialStatus::setStatus(TutorialStep::Finished); });
    EXPECT_FALSE(TutorialStatus::isTownLocked());
    EXPECT_EQ(player_.getDiamond(), parameters_.getTutorialClearDia().get());
    EXPECT_EQ(ConsumableItemManager::getInstance()->getItem(1)->getOwnNum(), 5);
    EXPECT_EQ(ConsumableItemManager::getInstance()->getItem(3)->getOwnNum(), 2);
    EXPECT_TRUE(NewFlagManager::getInstance()->getGoalFlag());

    // The status is not compared with the stored one, so repeating the call doubles dia and items.
    // Whoever finishes the tutorial must call this once.
    ASSERT_TRUE(TutorialStatus::setStatus(TutorialStep::Finished));
    EXPECT_EQ(player_.getDiamond(), 2 * parameters_.getTutorialClearDia().get()) << "each call pays";
    EXPECT_EQ(ConsumableItemManager::getInstance()->getItem(1)->getOwnNum(), 10);
    EXPECT_EQ(ConsumableItemManager::getInstance()->getItem(3)->getOwnNum(), 4);
}

} // namespace
} // namespace bramfin
