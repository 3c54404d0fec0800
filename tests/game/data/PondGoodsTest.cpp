/*
 * These tests cover what the player can own around the pond: decorations, consumable items, helper
 * creatures and treasures, along with the text tags used in messages. Purchases go through
 * career::buy, which takes the price and raises the level or count, while many tests call levelUp
 * or addOwnNum directly to get goods without paying. Owned lists, bonuses, new-flags and
 * notifications must follow each change, and a save that fails must leave none of it half done.
 * Tests that swap a data file restore the bundle root and reload, because the managers are shared.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/DataUtil.h"
#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/RandManager.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/career/Purchases.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/OtherParameter.h"
#include "tests/support/GameDataTest.h"
#include "tests/support/TempFolder.h"

#include <regex>

namespace bramfin::test {
namespace {

// Type ids from the shipped data, chosen for their traits: for instance, kPaddlebug is a prize
// that cannot be bought, and kWhorl recovers another creature's skill.
constexpr int kZapling = 1;
constexpr int kPaddlebug = 2;
constexpr int kDozewood = 3;
constexpr int kRummage = 4;
constexpr int kWhorl = 8;

class PondGoods : public GameDataTest {
protected:
    // Raises the level by one without a price. For a creature not yet owned this means level 1;
    // calling it again for the same one would rank it up.
    SupportZelkie* own(int typeId) const {
        creatures->getSupportZelkie(typeId)->levelUp();
        return creatures->getSupportZelkie(typeId);
    }

    E* player = E::getInstance();
    SupportZelkieManager* creatures = SupportZelkieManager::getInstance();
    ConsumableItemManager* items = ConsumableItemManager::getInstance();
    DecoManager* decos = DecoManager::getInstance();
};

TEST_F(PondGoods, EveryPurchaseIsAllOrNothing) {
    // Tried before any money is given, so this refusal is for want of funds; the same decoration
    // is bought further down.
    EXPECT_FALSE(career::buy(*decos->getDeco(1)));
    player->setCoin(5000);
    player->setDiamond(5000);
    player->setCandy(5);
    own(kZapling);
    expectAllOrNothing([&] { return career::buy(*FoodManager::getInstance()->findFood(1)); });
    expectAllOrNothing([&] { return career::buy(*decos->getDeco(1)); });
    expectAllOrNothing([&] { return career::buy(*items->getTrainingPointItem()); });
    expectAllOrNothing([&] { return career::buy(*creatures->getSupportZelkie(kRummage)); });
    // The creature is owned already, so this purchase is a rank-up, paid in candy. It is why the
    // candy goes from 5 to 4.
    expectAllOrNothing([&] { return career::buy(*creatures->getSupportZelkie(kZapling)); });

    // The bag starts empty and one purchase puts three in it. Six or more would mean that a failed
    // attempt had left something behind.
    EXPECT_EQ(items->getTrainingPointItem()->getOwnNum(), 3);
    EXPECT_EQ(player->getCandy(), 4);
    EXPECT_FALSE(career::buy(*decos->getDeco(1))) << "owned already";
    EXPECT_FALSE(career::buy(*decos->getDeco(4))) << "a prize";
    EXPECT_FALSE(career::buy(*creatures->getSupportZelkie(kPaddlebug))) << "a prize";
}

TEST_F(PondGoods, ARankUpCostsTheCandyOfTheLevelThatItLeaves) {
    // Its prices by level are 1, 2, 4, 6 and 8.
    SupportZelkie* dozewood = own(kDozewood);
    // own gives level 1 and this makes it 2, so the purchase costs 2 and leaves 8 of the 10
    // candies. At level 3 the next price is 4.
    dozewood->levelUp();
    player->setCandy(10);
    ASSERT_TRUE(career::buy(*dozewood));
    EXPECT_EQ(dozewood->getLevel(), 3);
    EXPECT_EQ(player->getCandy(), 8);
    EXPECT_EQ(dozewood->getPrice(), 4);
}

TEST_F(PondGoods, ADecorationCountsAtOnceAndEachSpotHoldsOne) {
    Deco* lily = decos->getDeco(1);
    EXPECT_DOUBLE_EQ(BonusManager::getInstance()->getUpRate(static_cast<BonusType>(lily->getBonusType().get())), 1);
    lily->levelUp();
    decos->getDeco(2)->levelUp();
    // The rate was read, and so possibly kept, before the purchase; it must change without
    // clearing anything by hand. The second decoration does not add to this type of bonus.
    EXPECT_DOUBLE_EQ(BonusManager::getInstance()->getUpRate(static_cast<BonusType>(lily->getBonusType().get())), 1.15);
    EXPECT_EQ(lily->getBonusDescription(), "VP from food +15%");
    EXPECT_EQ(decos->getDeco(3)->getBonusDescription(), "Food in the pond +3") << "a number of food, no percent";
    EXPECT_EQ(NewFlagManager::getInstance()->getFlag(newflag::kDecoForMenu), 2);
    // The first decoration turns the shop's tutorial into the one that shows how to place it.
    EXPECT_TRUE(TutorialStatus::isUnlockTutorialDone(unlockflag::kDecorationHelp, false));
    // The default passed is the opposite of the expected answer, here and in the line above, so
    // neither check could pass on a flag that was never written.
    EXPECT_FALSE(TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstDecoration, true));

    Deco* prize = decos->getDeco(4);
    // A price of 0 marks a decoration that is not for sale, and the shop shows it only once it is
    // owned.
    ASSERT_EQ(prize->getPrice(), 0);
    EXPECT_FALSE(prize->isShownInShop());
    prize->levelUp();
    EXPECT_TRUE(prize->isShownInShop());

    decos->placeDeco(1, 2);
    // The arguments are the decoration and then the spot. Moving to spot 5 must free spot 2, and
    // placing another one on spot 5 takes the first off.
    decos->placeDeco(1, 5);
    EXPECT_EQ(decos->getDecoAtPlace(2), nullptr);
    decos->placeDeco(2, 5);
    EXPECT_FALSE(lily->isPlaced());
    EXPECT_EQ(decos->getDecoAtPlace(5), decos->getDeco(2));
}

TEST_F(PondGoods, ASpotIsKeptInTheSaveAsInMemoryAndASecondPurchaseChangesNoFlag) {
    Deco* lily = decos->getDeco(1);
    NewFlagManager* flags = NewFlagManager::getInstance();
    const AchievementData* owned = AchievementManager::getInstance()->getAchievement(achievement::kDecorationsOwned);
    const int ownedBefore = owned->getCount();
    ASSERT_TRUE(lily->levelUp());
    EXPECT_EQ(owned->getCount(), ownedBefore + 1);
    flags->clearItemFlags({newflag::kDeco(1)});
    // Read after the item's own flag is cleared, so that the comparison below measures the second
    // purchase alone.
    const int menuCount = flags->getFlag(newflag::kDecoForMenu);
    ASSERT_TRUE(lily->levelUp());
    EXPECT_EQ(lily->getLevel(), 2);
    EXPECT_EQ(owned->getCount(), ownedBefore + 1);
    EXPECT_EQ(flags->getFlag(newflag::kDeco(1)), 0);
    EXPECT_EQ(flags->getFlag(newflag::kDecoForMenu), menuCount);

    // Taking off a decoration that was never bought counts as success, so callers need not check
    // for ownership first.
    EXPECT_TRUE(decos->getDeco(3)->removeFromPlace()) << "one with no row has nothing to take off";
    decos->placeDeco(1, 3);
    // Code that set the new place and only then freed the spot's former holder would take the
    // decoration off again here.
    decos->placeDeco(1, 3); // Onto the spot that it holds.
    // With the caches gone, the following reads come from the tables, so a placement kept only in
    // memory would be found out. The same is done after the removal.
    SQLiteBase::discardAllCaches();
    EXPECT_EQ(decos->getDecoAtPlace(3), lily);
    EXPECT_EQ(lily->getPlace(), 3);
    EXPECT_EQ(lily->getLevel(), 2) << "placing writes nothing else";
    ASSERT_TRUE(lily->removeFromPlace());
    EXPECT_FALSE(lily->isPlaced());
    SQLiteBase::discardAllCaches();
    EXPECT_FALSE(lily->isPlaced());
    EXPECT_EQ(decos->getDecoAtPlace(3), nullptr);
}

// After a load the owned decorations stand in file order, and gaining a new one sorts them by shop
// order. The data here reverses the two orders so that they cannot be confused.
TEST_F(PondGoods, OwnedDecorationsComeInFileOrderUntilOneIsBought) {
    // The shop's order runs against the file's here.
    const auto record = [](int id, int shopOrder) {
        return format(R"({"id": %d, "shop_order_id": %d, "name": "n", "desc": "d", "price": 10, "bonus_type": 6,)"
                      R"( "bonus_num": 1, "reward_competition_id": 0})",
                      id, shopOrder);
    };
    const std::string json = "[" + record(1, 3) + "," + record(2, 2) + "," + record(3, 1) + "]";
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder other;
    other.writeResource(DataUtil::getMasterDataPath("decoration.json"), DataUtil::applyDataCipher(json));
    const auto ownedIds = [this] {
        std::vector<int> ids;
        for (const Deco* deco : decos->getOwnedDecos())
            ids.push_back(deco->getTypeId());
        return ids;
    };

    // The root stays redirected through both reloads below, unlike in tests that load just once.
    // Decorations are looked up again after each reload, and no pointer is kept across one.
    rill::FileUtilsApple::setBundleRoot(other.path());
    decos->reloadData();
    decos->getDeco(1)->levelUp();
    decos->getDeco(3)->levelUp();
    // Decoration 3 has shop order 1 and decoration 1 has shop order 3, hence 3 before 1.
    EXPECT_EQ(ownedIds(), (std::vector<int>{3, 1}));
    decos->reloadData();
    EXPECT_EQ(ownedIds(), (std::vector<int>{1, 3})) << "as loaded";
    // This one is owned already, so the list is neither extended nor sorted, and the file order of
    // the last load remains.
    decos->getDeco(1)->levelUp();
    EXPECT_EQ(ownedIds(), (std::vector<int>{1, 3})) << "a second level adds nothing";
    decos->getDeco(2)->levelUp();
    EXPECT_EQ(ownedIds(), (std::vector<int>{3, 2, 1}));
    rill::FileUtilsApple::setBundleRoot(bundle);
    // Loads the shipped decorations again for the tests that follow.
    decos->reloadData();
}

TEST_F(PondGoods, AnItemWorksOnlyWhenOneIsTakenFromTheBag) {
    player->setStamina(0);
    // The bag is empty, so the call must fail before it gives the point; the next line checks that
    // no point was given.
    EXPECT_FALSE(items->getTrainingPointItem()->use());
    EXPECT_EQ(player->getStamina(), 0);

    items->getTrainingPointItem()->addOwnNum(1);
    expectAllOrNothing([&] { return items->getTrainingPointItem()->use(); });
    EXPECT_EQ(player->getStamina(), 1);
    EXPECT_TRUE(items->getOwnedItems().empty());
}

// Each round makes the n-th access to the save fail, so every access gets its turn. The loop ends
// when a run finishes without having reached an n-th access.
TEST_F(PondGoods, AChangeOfAnItemsCountIsToldOnceEvenWhenTheSaveRefusesIt) {
    ConsumableItem* points = items->getTrainingPointItem();
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const int before = points->getOwnNum();
        const EventLog events{notif::kConsumableItemNumChanged};
        bool added = false;
        if (!runWithFailedAccess(n, [&] { added = points->addOwnNum(1); }))
            break;
        // The access that fails may also be a listener's read after the count was kept.
        EXPECT_EQ(points->getOwnNum(), before + (added ? 1 : 0));
        EXPECT_EQ(events.names().size(), 1U);
    }
    // Using one, too, is told once, whether it is used, refused by the save or refused for want of one.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Reset in each round, because a successful use raises the points and a full player might
        // have no use for the item.
        player->setStamina(0);
        // One is added in odd rounds and zero in even ones. This happens before the EventLog
        // exists, so its own notification is not counted.
        points->addOwnNum(n % 2);
        const int before = points->getOwnNum();
        const EventLog events{notif::kConsumableItemNumChanged};
        bool used = false;
        if (!runWithFailedAccess(n, [&] { used = points->use(); }))
            break;
        EXPECT_EQ(points->getOwnNum(), before - (used ? 1 : 0));
        EXPECT_EQ(events.names().size(), 1U);
    }
}

// The order matters to listeners: when the change of dia is told, the goods it paid for have been
// announced already. It must hold for an item put in the bag as well as for coins paid out at
// once.
TEST_F(PondGoods, WhatDiaBuyIsToldBeforeTheDiaThatPaidForIt) {
    player->setDiamond(99999);
    for (const auto& [typeId, gain] : {std::pair{ConsumableItem::kTrainingPoint, notif::kConsumableItemNumChanged},
                                       {ConsumableItem::kLargeCoinPack, notif::kCoinIncrease}}) {
        const EventLog events{gain, notif::kDiaChange};
        ASSERT_TRUE(career::buy(*items->getItem(typeId)));
        EXPECT_EQ(events.names(), (std::vector<std::string>{gain, notif::kDiaChange})) << typeId;
    }
}

// The amount is fixed when the record is built. Setting the experience alone leaves it as it was,
// while a real rank-up builds new records, after which the earlier pointer is not used any more.
TEST_F(PondGoods, ACoinPackPaysTheRankItWasBuiltAtAndIsNeverKept) {
    const ConsumableItem* built = items->getItem(ConsumableItem::kLargeCoinPack);
    const int atFirstRank = built->getCoinNum();
    EXPECT_EQ(built->getMaskedCoinNum(), atFirstRank);
    EXPECT_NE(built->getDesc().find("2,400"), std::string::npos) << built->getDesc();

    // The rank alone changes nothing in a record that is built.
    player->setExp(player->getNeedExpForRank(4));
    player->setCoin(0);
    items->getItem(ConsumableItem::kLargeCoinPack)->applyPurchase();
    EXPECT_EQ(player->getCoin(), atFirstRank);
    EXPECT_NE(built->getDesc().find("2,400"), std::string::npos) << built->getDesc();

    // A rank-up builds them anew.
    player->setExpDiffForGageAnimation(player->getNeedExpForRank(5) - player->getExp());
    ASSERT_TRUE(player->applyExpToGage());
    ConsumableItem* rebuilt = items->getItem(ConsumableItem::kLargeCoinPack);
    ASSERT_GT(rebuilt->getCoinNum(), atFirstRank);
    EXPECT_NE(rebuilt->getDesc().find(NumberUtil::formatCoin(rebuilt->getCoinNum())), std::string::npos)
        << rebuilt->getDesc();
    player->setCoin(0);
    rebuilt->applyPurchase();
    EXPECT_EQ(player->getCoin(), rebuilt->getCoinNum());
    // The coins are paid on purchase, so the pack never counts as owned and has no number in the
    // bag.
    EXPECT_FALSE(rebuilt->isOwned());
    EXPECT_EQ(rebuilt->getOwnNum(), 0);
}

TEST_F(PondGoods, TheVpUpModeOutlastsARelaunchAndEndsAtTheFirstTickAfterItsTime) {
    items->startVpUpModeOneMinute();
    // The minute must survive through the save, as the relaunch comes between the start and the
    // first tick.
    relaunch();
    const EventLog events{notif::kVpUpModeFinish};
    // After 60 seconds the mode is still on; the next second ends it. The third tick comes when it
    // is already off and must not tell the end again.
    for (const auto& [seconds, isOn] : {std::pair{60, true}, {1, false}, {1, false}}) {
        WallClock::advance(seconds);
        post(notif::kSecTick);
        EXPECT_EQ(items->isVpUpMode(), isOn);
    }
    EXPECT_EQ(events.names().size(), 1U);
}

TEST_F(PondGoods, TheVpUpModeIsToldInWholeHoursAndAStartReplacesTheRunningEnd) {
    const std::string shipped = DataUtil::readEncryptedFile(DataUtil::getMasterDataPath("other_parameters.json"));
    const std::string longer =
        std::regex_replace(shipped, std::regex(R"("item_vp_up_sec": *"?\d+"?)"), R"("item_vp_up_sec": 5400)");
    // Guards against a pattern that matches nothing: the test would then run on the shipped
    // duration. It stops before the root is changed, so there is nothing to undo.
    ASSERT_NE(longer, shipped);
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder other;
    other.writeResource(DataUtil::getMasterDataPath("other_parameters.json"), DataUtil::applyDataCipher(longer));
    rill::FileUtilsApple::setBundleRoot(other.path());
    OtherParameter::getInstance()->reload();
    rill::FileUtilsApple::setBundleRoot(bundle);
    const std::string told = items->getItem(ConsumableItem::kVpUp)->getUseMessage();
    EXPECT_NE(told.find("next 1 h"), std::string::npos) << told << ": an hour and a half is told as one";

    EXPECT_TRUE(items->startVpUpMode());
    EXPECT_EQ(items->getVpUpModeRemainingSeconds(), 5400);
    WallClock::advance(600);
    EXPECT_TRUE(items->startVpUpModeOneMinute());
    // 4800 seconds were still to run, and the new start sets 60; the longer time is neither kept
    // nor added.
    EXPECT_EQ(items->getVpUpModeRemainingSeconds(), 60) << "sooner than the end that ran";
    OtherParameter::getInstance()->reload();
}

TEST_F(PondGoods, TheOwnedItemsFollowEachChangeOfACountAfterAnyReload) {
    items->reloadData();
    items->reloadData();
    ConsumableItem* points = items->getTrainingPointItem();
    ConsumableItem* league = items->getLeaguePointItem();
    // Adding the negative of the present number empties the bag whatever the test starts with.
    points->addOwnNum(-points->getOwnNum());
    league->addOwnNum(-league->getOwnNum());
    EXPECT_TRUE(items->getOwnedItems().empty());
    league->addOwnNum(2);
    points->addOwnNum(1);
    // The league item was added first but comes second, so the list follows the file and not the
    // time of the change.
    EXPECT_EQ(items->getOwnedItems(), (std::vector<ConsumableItem*>{points, league})) << "in file order";
    player->setStamina(0);
    points->use();
    EXPECT_EQ(items->getOwnedItems(), std::vector<ConsumableItem*>{league});
}

TEST_F(PondGoods, TheWatchOnTheVpUpModeEndsItOnlyByItsTime) {
    items->startVpUpModeFor(60);
    // The mode's stored value is cleared while its end still lies ahead. The tick must go by the
    // time and tell nothing until that has passed, and then tell it once although two ticks
    // follow.
    player->setItemVpUpMode(0); // As a restore may leave it.
    const EventLog events{notif::kVpUpModeFinish};
    post(notif::kSecTick);
    EXPECT_TRUE(events.names().empty());
    WallClock::advance(61);
    post(notif::kSecTick);
    post(notif::kSecTick);
    EXPECT_EQ(events.names().size(), 1U);
}

TEST_F(PondGoods, ASkillIsReadyAgainOneSecondAfterItsTime) {
    own(kZapling);
    expectAllOrNothing([&] { return creatures->getSupportZelkie(kZapling)->useSkill().consumed; });
    const SupportZelkie* zapling = creatures->getSupportZelkie(kZapling);
    EXPECT_GT(B::getInstance()->getPowerDiffForGageAnimation(), 0U);
    EXPECT_EQ(zapling->getRefreshTimeText(), "1 h");
    EXPECT_FLOAT_EQ(zapling->getSkillRecoveryRatio(), 0);
    // The text says one hour, and after exactly 3600 seconds the skill is still not ready; it
    // takes 3601.
    WallClock::advance(3600);
    EXPECT_FALSE(creatures->areAllSkillsReady());
    WallClock::advance(1);
    EXPECT_TRUE(creatures->areAllSkillsReady());

    // With a recovery time of 0 the ratio would be a division by zero, so it has to be answered as
    // fully recovered.
    const SupportZelkie restless(MasterRecord({{"id", 1}, {"refresh_time", 0}}));
    EXPECT_FLOAT_EQ(restless.getSkillRecoveryRatio(), 1);
}

// Units of zero are left out wherever they stand: 7260 seconds is 2 h 1 min without seconds, 59
// has no minutes, and 0 gives an empty text.
TEST_F(PondGoods, ARecoveryTimeNamesOnlyTheUnitsThatItHas) {
    for (const auto& [seconds, words] : {std::pair<int, std::string>{5400, "1 h 30 min"},
                                         {59, "59 s"},
                                         {3661, "1 h 1 min 1 s"},
                                         {7260, "2 h 1 min"},
                                         {0, ""}}) {
        const SupportZelkie creature(MasterRecord({{"id", 1}, {"refresh_time", seconds}}));
        EXPECT_EQ(creature.getRefreshTimeText(), words) << seconds;
    }
}

TEST_F(PondGoods, EverySkillSaysWhatItDidWithNoPlaceholderLeft) {
    // One below the full 3, so that a skill which gives a training point has room to do so; the
    // last line of the test checks that it did.
    player->setStamina(2);
    for (int typeId = 1; typeId <= 13; ++typeId) {
        SupportZelkie* creature = own(typeId);
        // Placements are drawn again for each new creature, since a skill may need its owner to be
        // in the pond.
        creatures->assignHomePlacements();
        const SupportZelkie::SkillResult result = creature->useSkill();
        EXPECT_TRUE(result.consumed) << typeId;
        for (const char* placeholder : {"%d", "%s", "[["})
            EXPECT_EQ((result.message + creature->getSkillDesc()).find(placeholder), std::string::npos) << typeId;
        // A used skill is normally not ready any more. Dozewood is the exception: its use is
        // counted later, when the food falls, so it still reads as ready.
        EXPECT_EQ(creature->isSkillReady(), typeId == kDozewood) << "food counts when it falls";
    }
    EXPECT_EQ(player->getStamina(), 3);
}

TEST_F(PondGoods, WhorlRecoversAnotherOrKeepsItsSkill) {
    SupportZelkie* whorl = own(kWhorl);
    creatures->assignHomePlacements();
    // With nobody to recover, the skill is not used up, and the same holds below while the other
    // creature is still ready.
    EXPECT_FALSE(whorl->useSkill().consumed);
    EXPECT_EQ(creatures->pickRandomLeagueSupporter(), 0) << "it cannot leave the water";

    SupportZelkie* zapling = own(kZapling);
    creatures->assignHomePlacements();
    EXPECT_FALSE(whorl->useSkill().consumed);
    zapling->markSkillUsed();
    // Now there is a target: its skill becomes ready, its flag is set, and only then is Whorl's
    // own skill spent.
    EXPECT_EQ(whorl->useSkill().targetId, kZapling);
    EXPECT_TRUE(zapling->isSkillReady() && zapling->getFlag());
    EXPECT_FALSE(whorl->isSkillReady());
}

TEST_F(PondGoods, TheOwnedCreaturesComeInLoadOrderAndThenInTheOrderBought) {
    own(kRummage);
    own(kDozewood);
    // The reload puts the two owned so far into load order, 3 before 4, although 4 was bought
    // first. Those bought afterwards are appended as they come.
    creatures->reloadData();
    own(kPaddlebug);
    own(kZapling);
    std::vector<int> ids;
    for (const SupportZelkie* creature : creatures->getOwned())
        ids.push_back(creature->getTypeId());
    EXPECT_EQ(ids, (std::vector<int>{kDozewood, kRummage, kPaddlebug, kZapling}));
}

TEST_F(PondGoods, AReadyCreatureAlwaysGetsAPlace) {
    for (const int typeId : {3, 5, 13})
        own(typeId)->markSkillUsed();
    const SupportZelkie* ready = own(kRummage);
    // If the first place were drawn without regard to readiness, one of four creatures would get
    // it by chance a quarter of the time. Ten rounds make such luck about one in a million.
    for (int pond = 0; pond < 10; ++pond) {
        creatures->assignHomePlacements();
        ASSERT_EQ(creatures->getPlacementGroupA().size(), 2U);
        EXPECT_EQ(creatures->getPlacementGroupA().front(), ready);
    }
}

// The expected result is worked out by repeating the draws with the same seed, so the test fixes
// the number, order and ranges of the random calls. An extra roll anywhere in between would shift
// everything after it.
TEST_F(PondGoods, ThePondAndTheLeagueDrawTheirCreaturesByLotInOwnedOrder) {
    creatures->assignHomePlacements();
    EXPECT_TRUE(creatures->getPlacedCreatures().empty());
    EXPECT_EQ(creatures->pickRandomLeagueSupporter(), 0);
    EXPECT_TRUE(creatures->areAllSkillsReady()) << "with none owned";

    // Four of group A, all ready, for two places.
    for (const int typeId : {3, 4, 5, 13})
        own(typeId);
    const std::vector<SupportZelkie*> owned = creatures->getOwned();
    ASSERT_EQ(owned.size(), 4U);
    RandManager* dice = RandManager::getInstance();
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE(seed);
        dice->seed(seed);
        std::vector<SupportZelkie*> left = owned;
        std::vector<SupportZelkie*> expected;
        for (int place = 0; place < 2; ++place) {
            // The roll is reduced to the number still left, and the one drawn is then removed. A
            // roll of 7 takes index 3 of four creatures, and another 7 takes index 1 of the
            // remaining three.
            const auto drawn = left.begin() + dice->getRandomInt(0, 100) % static_cast<int>(left.size());
            expected.push_back(*drawn);
            left.erase(drawn);
        }
        const SupportZelkie* supporter = owned[static_cast<std::size_t>(dice->getRandomInt(0, 1000) % 4)];
        // Seeded again so that the manager meets the same rolls that were just used to work out
        // the expectation.
        dice->seed(seed);
        creatures->assignHomePlacements();
        EXPECT_EQ(creatures->getPlacementGroupA(), expected);
        EXPECT_TRUE(creatures->getShorePlacement().empty());
        EXPECT_TRUE(creatures->getWaterPlacement().empty());
        EXPECT_EQ(creatures->pickRandomLeagueSupporter(), supporter->getTypeId());
    }
}

TEST_F(PondGoods, TreasuresBeginWithTheSecondLeagueAndOpeningOneRestartsTheWait) {
    const HomeTreasureManager* treasures = HomeTreasureManager::getInstance();
    EXPECT_FALSE(treasures->isTreasureDue());
    player->setLeagueId(2);
    EXPECT_TRUE(treasures->isTreasureDue());
    // The treasure is drawn inside the lambda, so each attempt draws anew. Once it is granted the
    // wait begins again, which is why none is due afterwards.
    expectAllOrNothing([&] { return treasures->grantTreasure(*treasures->drawTreasure()); });
    EXPECT_FALSE(treasures->isTreasureDue());
}

// The value holds "$&", which a regex replacement would expand, and the tag itself, which a second
// pass would replace again. Both must come out unchanged.
TEST(TextTags, AValueGoesInLiterallyAtEveryPlace) {
    EXPECT_EQ(replaceTollopNameTag("[[tollop_name]] [tollop_name] [[tollop_name]]!", "$&[[tollop_name]]"),
              "$&[[tollop_name]] [tollop_name] $&[[tollop_name]]!");
    // Only the exact tag in double brackets and lower case is replaced, and a %d in the text must
    // be left for a later formatting step.
    EXPECT_EQ(replaceBreederRankTag("[[breeder_rank]] %d回戦 [[BREEDER_RANK]] [breeder_rank]", 12),
              "12 %d回戦 [[BREEDER_RANK]] [breeder_rank]");
    EXPECT_EQ(replaceLeagueNameTag("no tag", "Brook"), "no tag");
}

} // namespace
} // namespace bramfin::test
