/*
 * Exercises the food stock of the pond: eating a piece, growing it back, buying new foods and
 * loading the food tables. Eating takes a piece from the stock and turns its value into pending
 * power in one commit. Stock returns in two ways, by whole intervals of the wall clock and by a
 * scheduled single piece after the last one is eaten, and both wait until the tutorial is
 * finished. The tests therefore move the wall clock for the first and step the scheduler for the
 * second.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/DataUtil.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/career/Purchases.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/OtherParameter.h"
#include "tests/support/GameDataTest.h"
#include "tests/support/TempFolder.h"

namespace bramfin::test {
namespace {

class Eating : public GameDataTest {
protected:
    static void eat(int pieces) {
        while (pieces-- > 0)
            FoodManager::getInstance()->eatFood(1);
    }

    // Hands the whole span to the scheduler in one step after an empty one, so scheduled work runs
    // without any real waiting and the wall clock is not touched.
    static void passFrames(float seconds) {
        rill::Director::getInstance()->getScheduler()->update(0);
        rill::Director::getInstance()->getScheduler()->update(seconds);
    }

    FoodManager* foods = FoodManager::getInstance();
    E* player = E::getInstance();
    B* fish = B::getInstance();
    // Initialised from foods, so it must stay declared after it.
    const int fullStock = foods->getMaxFoodNum();
};

// The power event has to come before the food event, and the latter carries the stock that is
// left. A single commit means that stock, power and counts cannot be saved apart from each other.
TEST_F(Eating, MovesOnePieceFromThePondIntoPendingPower) {
    const EventLog events{notif::kPowerChange, notif::kUseFood};
    std::uint64_t gain = 0;
    EXPECT_EQ(countCommits([&] { gain = foods->eatFood(1); }), 1);

    EXPECT_EQ(gain, foods->findFood(1)->getCurrentValue());
    EXPECT_EQ(fish->getPowerDiffForGageAnimation(), gain);
    EXPECT_EQ(HomeFood().getTotalNum(), fullStock - 1);
    EXPECT_EQ(AchievementManager::getInstance()->getAchievement(achievement::kFoodEaten)->getCount(), 1);
    EXPECT_EQ(events.names(), (std::vector<std::string>{notif::kPowerChange, notif::kUseFood}));
    EXPECT_EQ(events.last("food_num").asInt(), fullStock - 1);
}

// A return of 0 does not mean that nothing was eaten: the stock and the eat count still move.
TEST_F(Eating, AtTheLevelCapUsesThePieceForNothing) {
    fish->setPower(fish->getNeedPowerForRank(fish->getMaxLevel()));
    EXPECT_EQ(foods->eatFood(1), 0U);
    EXPECT_EQ(fish->getEatCount(), 1);
    EXPECT_EQ(player->getFoodNum(), fullStock - 1);
}

TEST_F(Eating, IsAllOrNothing) {
    expectAllOrNothing([&] { return foods->eatFood(1) > 0; });
}

// During the tutorial even ten intervals bring nothing. Afterwards an interval has to be exceeded,
// so the piece comes one second later. Setting the clock back neither takes food away nor adds
// any, and a long absence stops at the full stock.
TEST_F(Eating, FoodGrowsBackByWholeIntervalsOnceTheTutorialIsOver) {
    const int interval = OtherParameter::getInstance()->getHomeFoodSec().get();
    eat(5);
    const auto stockAfter = [&](int seconds) {
        WallClock::advance(seconds);
        foods->recoverFoodByTime();
        EXPECT_EQ(HomeFood().getTotalNum(), player->getFoodNum());
        return player->getFoodNum();
    };
    EXPECT_EQ(stockAfter(10 * interval), fullStock - 5);

    TutorialStatus::setStatus(TutorialStep::Finished);
    foods->stampFoodIncreasedTime();
    EXPECT_EQ(stockAfter(interval), fullStock - 5);
    EXPECT_EQ(stockAfter(1), fullStock - 4);
    EXPECT_EQ(stockAfter(-5 * interval), fullStock - 4);
    EXPECT_EQ(stockAfter(100 * interval), fullStock);
}

// The clock has not moved since the stamp, so no food is due, and the eaten piece leaves room for
// any wrong growth to show. Each pass fails a later database access, with the caches dropped so
// that reads really reach the save, until a pass has no access left to fail.
TEST_F(Eating, AFailedReadOfTheClockGrowsNoFood) {
    E::getInstance()->setTutorialStatus(static_cast<int>(TutorialStep::Finished));
    FoodManager::getInstance()->eatFood(1);
    FoodManager::getInstance()->stampFoodIncreasedTime();
    const std::string before = dumpSave();
    for (int access = 1;; ++access) {
        SQLiteBase::discardAllCaches();
        if (!runWithFailedAccess(access, [] { FoodManager::getInstance()->recoverFoodByTime(); }))
            break;
        ASSERT_EQ(dumpSave(), before) << access;
    }
}

// One second before the delay the pond is still empty, and one second after it there is exactly
// one piece.
TEST_F(Eating, TheLastPieceIsSoonFollowedByOneMore) {
    TutorialStatus::setStatus(TutorialStep::Finished);
    eat(fullStock);
    passFrames(static_cast<float>(OtherParameter::getInstance()->getHomeFoodFirstSec().get()) - 1);
    EXPECT_EQ(player->getFoodNum(), 0);
    passFrames(2);
    EXPECT_EQ(player->getFoodNum(), 1);
}

TEST_F(Eating, TheLastPieceOfTheTutorialIsFollowedByNothing) {
    eat(fullStock);
    passFrames(static_cast<float>(OtherParameter::getInstance()->getHomeFoodFirstSec().get()) + 1);
    EXPECT_EQ(player->getFoodNum(), 0);
    EXPECT_EQ(HomeFood().getTotalNum(), 0);
}

// The coins are enough throughout, so the first refusal comes from the breeder rank and the second
// from food 2 not being owned yet.
TEST_F(Eating, ANewFoodIsTheNextPieceEvenAfterAReload) {
    player->setCoin(100000);
    EXPECT_FALSE(career::buy(*foods->findFood(2))) << "not on sale at this rank";
    player->setExp(player->getNeedExpForRank(10));
    EXPECT_FALSE(career::buy(*foods->findFood(3))) << "the one before is not owned";
    ASSERT_TRUE(career::buy(*foods->findFood(2)));

    foods->reload();
    // Food 2 is looked up again after the reload rather than held in a pointer from before it.
    EXPECT_EQ(foods->pickFoodForPond(), foods->findFood(2));
}

// Only type 2 is in the save at the relaunch, and 3 and 1 are then levelled up directly, without
// the checks of a purchase. The order of buying lasts until the next reload, which sorts the foods
// by type.
TEST_F(Eating, OwnedFoodsComeAsLoadedAndThenAsBought) {
    SQLiteBase::execute("DELETE FROM foods");
    SQLiteBase::execute("INSERT INTO foods (type_id, level) VALUES (2, 1)");
    relaunch();
    for (const int typeId : {3, 1})
        ASSERT_TRUE(foods->findFood(typeId)->levelUp());
    const auto ids = [&] {
        std::vector<int> owned;
        for (const Food* food : foods->getOwnedFoods())
            owned.push_back(food->getTypeId());
        return owned;
    };
    EXPECT_EQ(ids(), (std::vector{2, 3, 1}));
    foods->reload();
    EXPECT_EQ(ids(), (std::vector{1, 2, 3}));
}

// Builds a temporary bundle with the three companion tables copied over and a base table that
// lists id 1 twice, with shop orders 4 and 7. Finding 7 shows that the later record replaced the
// earlier one.
TEST_F(Eating, AFoodListedTwiceIsFoundByItsLaterRecord) {
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder other;
    for (const char* file : {"food_price.json", "food_power.json", "food_bonus.json"}) {
        const std::string path = DataUtil::getMasterDataPath(file);
        other.writeResource(path, DataUtil::applyDataCipher(DataUtil::readEncryptedFile(path)));
    }
    const auto record = [](int shopOrder) {
        return format(R"({"id": 1, "shop_order_id": %d, "name": "n", "desc": "d", "base_price": 10,)"
                      R"( "unlock_breeder_rank": 1})",
                      shopOrder);
    };
    other.writeResource(DataUtil::getMasterDataPath("food_base_data.json"),
                        DataUtil::applyDataCipher("[" + record(4) + "," + record(7) + "]"));

    rill::FileUtilsApple::setBundleRoot(other.path());
    foods->reload();
    // The bundle root is global, so it is put back before the first assertion that could leave the
    // test early.
    rill::FileUtilsApple::setBundleRoot(bundle);
    ASSERT_NE(foods->findFood(1), nullptr);
    EXPECT_EQ(foods->findFood(1)->getShopOrderId(), 7);
    EXPECT_EQ(foods->findFood(2), nullptr);
    // The manager still holds the foods of the temporary bundle, so the real ones are loaded
    // again.
    foods->reload();
}

// Adding food reports success but leaves the stock as it was, and classifyPower() must answer
// without any owned food to compare with.
TEST_F(Eating, WithNoFoodOwnedNothingIsPickedOrDivided) {
    SQLiteBase::execute("DELETE FROM foods");
    relaunch();
    EXPECT_TRUE(foods->addFoodsToPond(3, true));
    EXPECT_EQ(player->getFoodNum(), fullStock);
    EXPECT_EQ(foods->classifyPower(1), FoodManager::PowerClass::Large);
}

// Level 3 is three tenths of the way to the bonus at 10, where progress starts again from 0, and
// 14 is four tenths of the next stretch. Level 50 is the last, so progress stays full.
TEST_F(Eating, ProgressRunsFromOneBonusLevelToTheNext) {
    Food* food = foods->findFood(1);
    for (const auto& [level, progress] : {std::pair{3, 0.3F}, {10, 0.0F}, {14, 0.4F}, {50, 1.0F}}) {
        food->setColumn("level", 1, level);
        EXPECT_FLOAT_EQ(food->getLevelProgress(), progress) << level;
    }
    // The loop leaves the food at level 50, so the purchase is refused for lack of a next level
    // and not for lack of coins.
    player->setCoin(100000);
    EXPECT_EQ(food->getNextValueGain(), 0U);
    EXPECT_FALSE(career::buy(*food));
}

} // namespace
} // namespace bramfin::test
