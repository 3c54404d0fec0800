/*
 * These tests drive the fish, player, food and note singletons against a real save and check what
 * is stored as well as what is returned. Most of them put the fish at a chosen level and cap,
 * relaunch, and then follow it through gaining power, growing, levelling up, retiring and handing
 * over to the next generation. Gained power first waits as a pending amount and is then applied
 * one level at a time, so several tests call the applying step repeatedly. Expected amounts are
 * mostly read from the same rows and parameters as the game uses, so a change of balance seldom
 * needs new numbers here.
 */
#include "game/base/Notifications.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/career/Purchases.h"
#include "game/data/fish/B.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/data/food/FoodManager.h"
#include "game/data/note/NoteManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/system/OtherParameter.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

namespace bramfin {
namespace {

using ::testing::ElementsAre;

int countOf(std::string_view key) {
    return AchievementManager::getInstance()->getAchievement(key)->getCount();
}

// The members are references to singletons taken once per test and used again after relaunch(), so
// a relaunch must keep these instances in place and only refresh what they hold.
class FishTest : public test::GameDataTest {
protected:
    static constexpr int kBeyondTheTable = 1000;

    // Puts the fish on the first point of the level: one point less would already count as the
    // level below. The relaunch makes the checks that follow start from what was saved.
    void standAt(int level, int cap) {
        fish_.setMaxLevel(cap);
        fish_.setPower(fish_.getNeedPowerForRank(level));
        relaunch();
    }

    B& fish_ = *B::getInstance();
    E& player_ = *E::getInstance();
    const OtherParameter& parameters_ = *OtherParameter::getInstance();
};

// Power is split at nine decimal digits: 1'234'567'890'123 gives 1234 for the big row and
// 567'890'123 for the small one.
TEST_F(FishTest, PowerTakesTwoRowsAndACounterStartsFromNothing) {
    ASSERT_TRUE(fish_.setPower(1'234'567'890'123));
    EXPECT_EQ(fish_.getInt("DBKeySmallSegment_power", false), 567'890'123);
    EXPECT_EQ(fish_.getInt("DBKeyBigSegment_power", false), 1234);
    // The cached value is what getPower() answers, while fetchPower() goes back to the two rows,
    // so the 5 never reaches the save.
    fish_.setPowerCache(5);
    EXPECT_EQ(fish_.getPower(), 5U);
    EXPECT_EQ(fish_.fetchPower(), 1'234'567'890'123U);

    // With the row gone and the cache cleared, the count has to read as 0, and the increment has
    // to create the row instead of updating nothing.
    SQLiteBase::execute("DELETE FROM bramfin_data WHERE key = 'win_count'");
    fish_.clearWinCountCache();
    EXPECT_EQ(fish_.getWinCount(), 0);
    ASSERT_TRUE(fish_.incrementWinCount());
    EXPECT_EQ(fish_.getWinCount(), 1);

    // A flag of 2 is kept in the save but does not count as being after fishing.
    ASSERT_TRUE(fish_.updateAfterFishingFlag(2));
    EXPECT_EQ(fish_.fetchAfterFishingFlag(), 2) << "stored as given";
    EXPECT_FALSE(fish_.isAfterFishing());
}

// With a cap of 40, level 20 is half of it and begins Mini, and level 30 is three quarters and
// begins Normal. The display scale stays 1.0 below Normal, then goes from 0.8 to 1.2 at the cap
// for a maximum size of 120.
TEST_F(FishTest, SizeFollowsTheShareOfTheLevelCap) {
    struct Case {
        int level;
        GrowthType type;
        float scale;
    };
    fish_.setMaxSize(120);
    for (const Case& stage : {Case{19, GrowthType::Micro, 1.0F},
                              {20, GrowthType::Mini, 1.0F},
                              {29, GrowthType::Mini, 1.0F},
                              {30, GrowthType::Normal, 0.8F},
                              {40, GrowthType::Normal, 1.2F}}) {
        standAt(stage.level, 40);
        EXPECT_EQ(fish_.calcLevel(fish_.getPower() - 1), stage.level - 1);
        EXPECT_EQ(fish_.getGrowthType(), stage.type) << stage.level;
        EXPECT_FLOAT_EQ(fish_.getDisplayScale(), stage.scale) << stage.level;
    }
    // The size set by a random event is a lower limit: at level 40 the fish stays Normal, but at
    // level 1, where its share alone would make it Micro, it is Mini. The setting also survives
    // the relaunch in standAt().
    fish_.setGrowthSizeForRandomEvent(static_cast<int>(GrowthType::Mini));
    EXPECT_EQ(fish_.getGrowthType(), GrowthType::Normal);
    standAt(1, 40);
    EXPECT_EQ(fish_.getGrowthType(), GrowthType::Mini);
}

// The gain ends one point past the start of level 3, so it takes three applications: up to level
// 2, up to level 3, and the last point.
TEST_F(FishTest, PendingPowerPassesOneLevelAtATime) {
    const test::EventLog events{notif::kPowerChange, notif::kBramfinLevelUp, notif::kPowerApplyToGage};
    const std::uint64_t gain = fish_.getNeedPowerForRank(3) + 1;
    EXPECT_EQ(fish_.addPower(gain, PowerSource::Other, true), gain);
    EXPECT_EQ(events.last("num").asString(), std::to_string(gain));
    // The tolerance accepts 2.001 to 2.499, which means two whole levels and less than half of the
    // third.
    EXPECT_NEAR(fish_.getLevelProgressWith(gain), 2.25, 0.249);

    EXPECT_FALSE(fish_.applyPowerToGage(0));
    EXPECT_EQ(fish_.getPower(), fish_.getNeedPowerForRank(2));
    EXPECT_THAT(events.names(), ElementsAre(notif::kPowerChange, notif::kBramfinLevelUp, notif::kPowerApplyToGage));
    fish_.applyPowerToGage(0);
    fish_.applyPowerToGage(0);
    EXPECT_EQ(fish_.getPower(), gain);
    EXPECT_EQ(fish_.getPowerDiffForGageAnimation(), 0U);

    // At the cap nothing is added, and the returned 0 tells the caller so.
    standAt(5, 5);
    EXPECT_EQ(fish_.addPower(gain, PowerSource::Other, true), 0U);
}

// Level 14 of 20 is 70% and level 15 is 75%, so filling exactly one level crosses into Normal. The
// second pass repeats the same growth with a pattern already found.
TEST_F(FishTest, GrowingUpRevealsANewPatternOnce) {
    const test::EventLog events{notif::kBramfinGrowthLevelUp};
    fish_.setPatternId(3);
    fish_.setGrowthSizeForRandomEvent(static_cast<int>(GrowthType::Normal));
    for (const bool isNew : {true, false}) {
        standAt(14, 20);
        fish_.setPowerDiffForGageAnimation(fish_.getPowerSpanOfCurrentLevel());
        EXPECT_TRUE(fish_.willGrowthTypeChange());
        test::expectAllOrNothing([this] { return fish_.applyPowerToGage(0); });
        EXPECT_EQ(events.last("type").asInt(), 1);
        EXPECT_EQ(events.last("is_new").asBool(), isNew);
    }
    // Both growths add to the count of pattern 3, but the diamonds and the achievement are given
    // for the first one only.
    EXPECT_EQ(player_.getDiamond(), parameters_.getNewPatternBonusDia().get());
    EXPECT_EQ(PatternHistory().getCount(3), 2);
    EXPECT_EQ(countOf(achievement::kPatternsFound), 1);
    EXPECT_TRUE(NewFlagManager::getInstance()->isNew(newflag::kNotePatternItem(3)));
}

// Past the last row there is no next level to measure against, so progress and span must come out
// as 0 and a level-up must be refused. At the other end, the cap stops falling at 1.
TEST_F(FishTest, TheEndsOfTheTablesAreSafe) {
    standAt(kBeyondTheTable, player_.getLastBramfinMaxRank());
    EXPECT_EQ(fish_.getLevelProgressWith(5), 0.0);
    EXPECT_EQ(fish_.getPowerSpanOfCurrentLevel(), 0U);
    EXPECT_FALSE(fish_.applyLevelUp());
    fish_.setMaxSize(77);
    EXPECT_EQ(fish_.raiseMaxLevel(), player_.getLastBramfinMaxRank());
    EXPECT_EQ(fish_.getMaxSize(), 77) << "a cap that cannot rise changes nothing";
    standAt(1, 2);
    EXPECT_EQ(fish_.lowerMaxLevel(), 1);
    EXPECT_EQ(fish_.lowerMaxLevel(), 1);
}

// Height runs in a straight line between two rows and is rounded down, so one point short of the
// last row gives one less than its height. The tolerance of 1 covers the integer divisions in the
// half-way values.
TEST_F(FishTest, JumpHeightIsInterpolatedBetweenTheRows) {
    const auto rows = MasterRecord::load("vp_to_jump_height.json");
    const MasterRecord& low = rows[rows.size() - 2];
    const MasterRecord& high = rows.back();
    const auto halfWay = static_cast<std::uint64_t>(low.getInt64("need_vp") + high.getInt64("need_vp")) / 2;
    const int halfHeight = (low.getInt("height") + high.getInt("height")) / 2;
    EXPECT_NEAR(B::getJumpHeightForPower(halfWay), halfHeight, 1);
    EXPECT_EQ(B::getJumpHeightForPower(high.getInt64("need_vp") - 1), high.getInt("height") - 1);
    // Four times the half-way power is twice the sum of both rows, which is well past the last
    // one, where the height stays at its maximum.
    EXPECT_EQ(B::getJumpHeightForPower(halfWay * 4), high.getInt("height"));
}

// Looks for the first level from 2 upwards that has a second bonus, which relies on the table
// holding one.
TEST_F(FishTest, LevelBonusesWaitUntilTheyAreCollected) {
    int level = 2;
    while (fish_.findRankRow(level).secondBonusCoin == 0)
        ++level;
    fish_.setLevelupBonusStr(B::joinIntList({level, 99}));
    standAt(level - 1, 40);
    fish_.applyLevelUp();
    // The level-up appends to the list even when the level is already waiting. Collecting then
    // pays the bonus once and removes both copies, leaving only 99.
    EXPECT_THAT(fish_.getLevelupBonusList(), ElementsAre(level, 99, level));
    EXPECT_EQ(fish_.receiveLevelupBonus(level), fish_.findRankRow(level).secondBonusCoin);
    EXPECT_EQ(fish_.getLevelupBonusStr(), "99");
}

// Retiring does not move the fish from level 8, so three retirements in a row add up to three
// times the breeder experience of that level.
TEST_F(FishTest, OnlyAnHonourableRetirementIsRememberedAndStrengthensThePond) {
    standAt(8, 8);
    for (const auto type : {RetirementType::ByPlayer, RetirementType::RandomEvent, RetirementType::Evolution})
        fish_.retire(type);
    EXPECT_FALSE(RetireBramfinData().hasRecord());
    EXPECT_EQ(RetireBramfinData().loadRandom().generation, 0);
    EXPECT_EQ(fish_.getIkesuBonus(), 0);
    EXPECT_EQ(countOf(achievement::kRetiredByEvent), 1);
    EXPECT_EQ(player_.getExpDiffForGageAnimation(), 3 * fish_.getRetirementBreederExpForRank(8));

    // The apostrophe checks that a name gets through the SQL intact, and the power is too large
    // for 32 bits. The pond bonus starts one below its maximum, so only 1 of the gain is counted.
    fish_.saveName("O'Fin");
    fish_.setPower(5'000'000'000);
    fish_.setIkesuBonus(parameters_.getIkesuBonusMax().get() - 1);
    fish_.retire(RetirementType::LevelMax);
    EXPECT_TRUE(fish_.isIkesuBonusMax());
    EXPECT_EQ(fish_.getIkesuBonusDiff(), 1);
    EXPECT_EQ(countOf(achievement::kRetiredAtLevelCap), 1);
    EXPECT_EQ(RetireBramfinData().loadByGeneration(fish_.getBgBramfinGeneration()).name, "O'Fin");
    EXPECT_EQ(RetireBramfinData().loadRandom().power, "5000000000");

    // Of two rows of one generation, the first is the one found.
    RetireBramfinData().insert("Later", fish_.getGeneration(), 2, 4, 7);
    EXPECT_EQ(RetireBramfinData().loadByGeneration(fish_.getGeneration()).name, "O'Fin");
    // A generation without a row gives an empty record with pattern 0.
    EXPECT_EQ(RetireBramfinData().loadByGeneration(fish_.getGeneration() + 1).patternId, 0);
}

// Wins, competition and a spent competition point are set away from their starting values first,
// so that the checks below can tell a reset from a value that never changed.
TEST_F(FishTest, TheNextGenerationStartsAfreshButKeepsThePondSpirit) {
    standAt(8, 8);
    fish_.saveName("Elder");
    fish_.setRetirementType(RetirementType::LevelMax);
    fish_.setCompetitionId(4);
    fish_.incrementWinCount();
    fish_.addIkesuBonus(10);
    player_.useCompetitionPoint();
    ASSERT_TRUE(fish_.startNextGeneration());

    EXPECT_EQ(fish_.getGeneration(), 2);
    EXPECT_EQ(fish_.getNamePrev(), "Elder");
    EXPECT_EQ(fish_.getNameWithGenderMark(), "Tollop♂");
    EXPECT_EQ(fish_.getRetirementTypePrevious(), RetirementType::LevelMax);
    EXPECT_EQ(fish_.getPower(), 1U);
    EXPECT_EQ(fish_.getMaxLevel(), player_.getBramfinMaxRank());
    EXPECT_EQ(fish_.getWinCount(), 0);
    EXPECT_EQ(fish_.getCompetitionId(), 1);
    EXPECT_EQ(fish_.getIkesuBonus(), 10);
    EXPECT_EQ(player_.getConmetitionPoint(), 1);
}

// The coins are plentiful so that a purchase cannot fail on its price. The retirement steps run in
// this order on one fish at its cap, each starting from the save the one before it left.
TEST_F(FishTest, EatingBuyingAndRetiringHappenWholeOrNotAtAll) {
    FoodManager& food = *FoodManager::getInstance();
    player_.setCoin(1'000'000);
    fish_.saveName("Elder");
    test::expectAllOrNothing([&] { return food.eatFood(1) != 0; });
    test::expectAllOrNothing([&] { return career::buy(*food.findFood(1)); });

    standAt(8, 8);
    test::expectAllOrNothing([] { return career::beginRetirement(RetirementType::LevelMax); });
    test::expectAllOrNothing([] { return career::finishRetirementCeremony(); });
    test::expectAllOrNothing([] { return career::retireFish(RetirementType::LevelMax); });
    test::expectAllOrNothing([] { return career::finishRetirementTalk(); });
}

// One pattern counts as found from the start, so adding the default one changes nothing and
// pattern 3 makes two. League 8 means seven of eight are complete, which is 87.5% and shown as 87.
TEST_F(FishTest, TheNotebookCountsWhatHasBeenFoundAndRoundsDown) {
    const rill::RefPtr<NoteManager> notes(NoteManager::create());
    EXPECT_EQ(notes->getFoundPatternCount(), 1);
    EXPECT_EQ(notes->getLeagueCompletePercent() + notes->getEventCompletePercent(), 0);

    PatternHistory().addPattern(PatternHistory::kDefaultPatternId);
    PatternHistory().addPattern(3);
    Countable("random_events").countUp(3);
    player_.setLeagueId(8);
    EXPECT_EQ(notes->getFoundPatternCount(), 2);
    EXPECT_EQ(notes->getFoundEventCount(), 1);
    EXPECT_EQ(notes->getLeagueCompletePercent(), 87);
    // The total is taken over leagues, patterns and events together, here 7 + 2 + 1 found, rather
    // than as a mean of the three percentages.
    const auto total = 8 + MasterRecord::load("bramfin_pattern_data.json").size() +
                       MasterRecord::load("random_event_list.json").size();
    EXPECT_EQ(notes->getTotalCompletePercent(), static_cast<int>(100 * (7 + 2 + 1) / total));
}

} // namespace
} // namespace bramfin
