/*
 * Takes achievement ladders from counting to claiming and checks the count, the badge number and
 * the diamonds paid against each other. A test finds an achievement by its key, adds to its count
 * until a step's threshold is met, then claims the steps from the lowest up. Claims feed back into
 * the data, because one further achievement counts them. A relaunch or a reload of the manager
 * shows what the save holds.
 */
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "tests/support/GameDataTest.h"

namespace bramfin::test {
namespace {

class Achievements : public GameDataTest {
protected:
    AchievementData* find(std::string_view key) const { return manager->getAchievement(key); }

    AchievementManager* manager = AchievementManager::getInstance();
};

TEST_F(Achievements, StepsAreClaimedOneByOneAndTheBadgeCountsTheLadderOnce) {
    AchievementData* caught = find(achievement::kFishCaught);
    const std::vector<AchievementRewardStep> steps = caught->getRewardSteps();
    EXPECT_FALSE(caught->claimReward());

    // Reaching the second threshold opens two steps at once, yet the badge shows 1, since it
    // counts the achievement and not its steps. It falls to 0 when the second claim leaves nothing
    // open.
    caught->addCount(steps[1].threshold);
    EXPECT_EQ(manager->getRewardableCount(), 1);
    EXPECT_EQ(caught->claimReward().value().index, 0);
    EXPECT_EQ(manager->getRewardableCount(), 1);
    EXPECT_EQ(caught->claimReward().value().index, 1);
    EXPECT_EQ(manager->getRewardableCount(), 0);
    EXPECT_EQ(E::getInstance()->getDiamond(), steps[0].amount + steps[1].amount);
    EXPECT_EQ(find(achievement::kRewardsClaimed)->getCount(), 2);

    caught->addCount(steps.back().threshold);
    while (caught->claimReward()) {
    }
    relaunch();
    EXPECT_TRUE(find(achievement::kFishCaught)->isCompleted());
    EXPECT_EQ(find(achievement::kFishCaught)->getCurrentReward().index, steps.back().index);
}

// A claim takes its reward off the badge, then puts the next one on if that is reached already, whatever the badge
// stood at.
TEST_F(Achievements, AClaimWhoseNextStepIsReachedLeavesOneRewardOnTheBadge) {
    AchievementData* caught = find(achievement::kFishCaught);
    caught->addCount(caught->getRewardSteps()[1].threshold);
    // Plain sums would end at 0 - 1 + 1 = 0, so the 1 expected below needs the badge to stop at 0
    // when the claim takes its reward off.
    E::getInstance()->setAchievementCount(0);
    ASSERT_TRUE(caught->claimReward());
    EXPECT_EQ(manager->getRewardableCount(), 1);
}

TEST_F(Achievements, ClaimingTheCountOfClaimsDoesNotCountItself) {
    AchievementData* claims = find(achievement::kRewardsClaimed);
    const int threshold = claims->getRewardSteps().front().threshold;
    claims->addCount(threshold);
    ASSERT_TRUE(claims->claimReward());
    // The claims made above on another achievement raised this count; counting its own claim would
    // help it towards its next step.
    EXPECT_EQ(claims->getCount(), threshold);
    EXPECT_EQ(claims->getAchievedCount(), 1);
}

TEST_F(Achievements, AMalformedStepTakesNoPlaceOnTheLadder) {
    // A step has three fields: 5:1 has two and 1:2:3:4 has four, so both are dropped and 30:2:1000
    // gets index 1, not 3. The blank in the first step is accepted.
    const AchievementData data(MasterRecord({{"key", "k"}, {"reward_data", "10: 1:50,5:1,1:2:3:4,30:2:1000"}}));
    ASSERT_EQ(data.getRewardSteps().size(), 2U);
    EXPECT_EQ(data.getRewardSteps()[1].index, 1);
    EXPECT_EQ(data.getRewardSteps()[1].amount, 1000);
}

TEST_F(Achievements, ACountThatIsUndoneIsForgotten) {
    {
        const Transaction abandoned;
        countAchievement(achievement::kFishCaught);
    }
    EXPECT_EQ(find(achievement::kFishCaught)->getCount(), 0);
}

TEST_F(Achievements, ClaimingIsAllOrNothing) {
    countAchievement(achievement::kFishCaught);
    expectAllOrNothing([&] { return find(achievement::kFishCaught)->claimReward().has_value(); });
}

TEST_F(Achievements, AChildHasNoShareAchievementToListOrToCountOnTheBadge) {
    AchievementData* shares = find(achievement::kShares);
    ASSERT_NE(shares, nullptr);
    shares->addCount(shares->getRewardSteps().front().threshold);
    EXPECT_EQ(manager->getRewardableCount(), 1);

    SystemData saved;
    saved.setIsCoppaCountry(1);
    saved.setBirthYear(WallClock::localNow().year - 8);
    saved.setBirthMonth(1);
    // The birth date takes effect with this load, which drops the share achievement although its
    // first step is reached.
    manager->loadData();
    EXPECT_EQ(find(achievement::kShares), nullptr);
    EXPECT_TRUE(std::ranges::none_of(manager->getAchievements(),
                                     [](const AchievementData* one) { return one->getKey() == achievement::kShares; }));
    EXPECT_EQ(manager->getRewardableCount(), 0);
}

TEST_F(Achievements, ALoginDayIsAFullDayAndSurvivesAClockSetBack) {
    // Seconds to move the clock, then the days expected. 86399 is one short of a full day and 1
    // more completes it. After the clock is set back, the next full day counts from the new time.
    for (const auto& [seconds, days] : {std::pair{0, 1}, {86399, 1}, {1, 2}, {-500000, 2}, {86400, 3}}) {
        WallClock::advance(seconds);
        manager->countLoginDay();
        EXPECT_EQ(manager->getLoginCountAchievement()->getCount(), days) << seconds;
    }
}

} // namespace
} // namespace bramfin::test
