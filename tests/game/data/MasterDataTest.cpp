/*
 * These tests check the shipped master data and the managers that load it, by walking whole tables
 * and cross-checking the ids that one table holds of another. The managers are singletons that
 * live on between tests, so a test that swaps in other data has to put the game's own back. The
 * tuning test does this by pointing the bundle root at a temporary folder, reloading, restoring
 * the root and reloading again. The language test reloads the tables once per language and
 * collects the text keys that were not found.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Localization.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/career/Reload.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/food/FoodManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/E.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/CharaDataManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/training/TrainingManager.h"
#include "tests/support/GameDataTest.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace bramfin::test {
namespace {

using MasterData = GameDataTest;

// Ids are walked from 1 until a lookup gives null, so the matches must be numbered without a gap:
// a hole at id 20 would end the walk there and leave the count of masters short.
TEST_F(MasterData, MatchesFormOneChainThatGetsHarderWithinEachLeagueAndEndsItWithAMaster) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    int masters = 0;
    for (int id = 1; const Competition* match = matches->getCompetition(id); ++id) {
        SCOPED_TRACE(id);
        const Competition* next = matches->getCompetition(id + 1);
        // A match closes its league when nothing follows it or when the next one belongs to
        // another league. Exactly these matches must be boss matches, so a boss in mid-league
        // fails as surely as a league without one.
        const bool isLast = !next || next->getLeagueId() != match->getLeagueId();
        EXPECT_EQ(match->isBossMatch(), isLast);
        // The test of isLast comes first because next may be null there. It also lets the jump
        // height fall again where a new league begins.
        EXPECT_TRUE(isLast || next->getOpponentJumpHeight() > match->getOpponentJumpHeight());
        EXPECT_NE(matches->getOpponentName(false, id), "");
        EXPECT_NE(FishingManager::create()->getPatternData(match->getEnemyPatternId()).id, 0);
        masters += isLast ? 1 : 0;
    }
    EXPECT_EQ(masters, 11);
    // 1U << 31 is 2147483648, one more than a signed 32-bit integer can hold, so a value read
    // through an int could not pass.
    EXPECT_GT(matches->findBossCompetition(103)->getEnemyEstimatedVp(), 1U << 31) << "read as 64 bits";
}

TEST_F(MasterData, EveryPrizeIsGivenByItsMatch) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    for (const SupportZelkie* creature : SupportZelkieManager::getInstance()->getAll()) {
        // There is a price for each step between levels and none for leaving the last, so five
        // levels of parameters go with four prices.
        EXPECT_EQ(creature->getLevelupPrices().size() + 1, creature->getLevelupParams().size());
        const Competition* match = matches->getCompetition(creature->getRewardCompetitionId());
        // Both directions are covered. A prize of type 2 must name a match whose reward is 2, and
        // a creature that names no match yields 0 on the left, which is right only if the shop
        // sells it.
        EXPECT_EQ(match ? match->getRewardSupportZelkie() : 0, creature->isSoldInShop() ? 0 : creature->getTypeId());
    }
    for (const Deco* deco : DecoManager::getInstance()->getDecos()) {
        const int matchId = deco->getRewardCompetitionId();
        const Competition* match = matches->getCompetition(matchId);
        // Id 0 means that the decoration is no prize. Any other id must lead to a match that gives
        // this very decoration; an id that no match has yields 0 on the left and fails against the
        // type id.
        EXPECT_EQ(match ? match->getRewardDecoId() : 0, matchId == 0 ? 0 : deco->getTypeId());
    }
}

TEST_F(MasterData, EveryLevelOfEveryFoodAndTrainingCostsSomethingAndGivesMore) {
    // Foods and trainings share the Upgradable base, so one loop can check both. The pointers are
    // borrowed from the managers.
    std::vector<const Upgradable*> shelf;
    std::ranges::copy(FoodManager::getInstance()->getAllFoods(), std::back_inserter(shelf));
    std::ranges::copy(TrainingManager::getInstance()->getTrainings(), std::back_inserter(shelf));
    for (const Upgradable* goods : shelf) {
        for (int level = 1; level <= 50; ++level) {
            const Upgradable::LevelParams params = goods->getLevelParams(level);
            // Level 1 is compared with level 0, so parameters must exist for level 0 too. The
            // ASSERT forms stop at the first bad level, where a broken curve could otherwise
            // report dozens of failures.
            ASSERT_GT(params.power, goods->getLevelParams(level - 1).power) << goods->getName() << level;
            ASSERT_GT(params.price, 0);
            // A price at or above the coin cap could hardly ever be paid, as the balance stops
            // there.
            ASSERT_LT(params.price, E::kMaxCoin.get());
        }
    }
}

TEST_F(MasterData, EveryStoryGoalBringsARodWithThePatternsItPromises) {
    for (const UnlockData& goal : UnlockManager::getInstance()->getUnlockList()) {
        // The rod that getRods returns and the fishable patterns are both read after this line,
        // since they are expected to follow the last unlocked goal.
        E::getInstance()->setLastUnlockedId(goal.id);
        std::vector<int> newPatternIds;
        for (const FishingManager::PatternData& pattern : FishingManager::create()->getFishablePatterns()) {
            if (pattern.unlockRodId == FishingManager::create()->getRods().id)
                newPatternIds.push_back(pattern.id);
        }
        EXPECT_FALSE(newPatternIds.empty());
        // Vectors compare element by element, so the patterns must also stand in the same order in
        // the goal's list as in the pattern table.
        EXPECT_EQ(newPatternIds, std::vector<int>(goal.patternIds.begin(), goal.patternIds.end()));
        EXPECT_TRUE(goal.backgroundId == 0 || FieldManager::getInstance()->getField(goal.backgroundId));
    }
}

TEST_F(MasterData, EveryEventAfterTrainingHasAnIntroAndEverySpeakerAName) {
    const RandomEventManager* events = RandomEventManager::getInstance();
    EXPECT_FALSE(events->getIntroPages(RandomEventManager::kNoEventIntroId).empty());
    for (const RandomEvent* event : events->getAllEventList()) {
        SCOPED_TRACE(event->getId());
        const bool needsIntro = event->getOccurrence() == RandomEvent::Occurrence::AfterTraining;
        // The comparison works both ways: an event after training needs at least one intro page,
        // and an event of another occurrence must have none.
        EXPECT_EQ(events->getIntroPages(event->getIntroId()).empty(), !needsIntro);
        // Comparing the id that comes back with the one asked for catches a lookup that answers
        // with some other or blank record.
        EXPECT_EQ(CharaDataManager::getInstance()->getChara(event->getCharaId()).id, event->getCharaId());
    }
}

// Writes a file of two records, loads it through the normal path and reads each number back
// through its getter. The case table ties every JSON key to one getter, so two swapped keys show
// up as two wrong numbers.
TEST_F(MasterData, TuningNumbersComeFromTheFirstRecordAsIntegersAndTheCandyGaugeAsSixtyFourBits) {
    using Tuning = OtherParameter;
    struct Case {
        const char* key;
        // The result is widened to 64 bits so that getters of either width fit into one table.
        std::function<std::int64_t(const Tuning&)> read;
    };
    const Case cases[] = {
        {"first_coin_num", [](const Tuning& t) { return t.getFirstCoinNum().get(); }},
        {"competition_support_freq_failed", [](const Tuning& t) { return t.getCompetitionSupportFreqFailed().get(); }},
        {"competition_support_freq_normal", [](const Tuning& t) { return t.getCompetitionSupportFreqNormal().get(); }},
        {"competition_support_freq_success",
         [](const Tuning& t) { return t.getCompetitionSupportFreqSuccess().get(); }},
        {"competition_support_power_per_normal",
         [](const Tuning& t) { return t.getCompetitionSupportPowerPerNormal().get(); }},
        {"competition_support_power_per_success",
         [](const Tuning& t) { return t.getCompetitionSupportPowerPerSuccess().get(); }},
        {"treasure_duration_sec", [](const Tuning& t) { return t.getTreasureDurationSec().get(); }},
        {"breeder_rank_up_dia_num", [](const Tuning& t) { return t.getBreederRankUpDiaNum().get(); }},
        {"item_vp_up_sec", [](const Tuning& t) { return t.getItemVpUpSec().get(); }},
        {"item_vp_up_per", [](const Tuning& t) { return t.getItemVpUpPer().get(); }},
        {"retire_ikesu_bonus", [](const Tuning& t) { return t.getRetireIkesuBonus().get(); }},
        {"ikesu_bonus_max", [](const Tuning& t) { return t.getIkesuBonusMax().get(); }},
        {"new_pattern_bonus_dia", [](const Tuning& t) { return t.getNewPatternBonusDia().get(); }},
        {"home_food_max_num", [](const Tuning& t) { return t.getHomeFoodMaxNum().get(); }},
        {"home_food_sec", [](const Tuning& t) { return t.getHomeFoodSec().get(); }},
        {"home_food_first_sec", [](const Tuning& t) { return t.getHomeFoodFirstSec().get(); }},
        {"self_retirement_traning_num", [](const Tuning& t) { return t.getSelfRetirementTrainingNum().get(); }},
        {"self_retirement_need_league_id", [](const Tuning& t) { return t.getSelfRetirementNeedLeagueId().get(); }},
        {"training_normal_per", [](const Tuning& t) { return t.getTrainingNormalPer().get(); }},
        {"training_success_per", [](const Tuning& t) { return t.getTrainingSuccessPer().get(); }},
        {"training_super_success_per", [](const Tuning& t) { return t.getTrainingSuperSuccessPer().get(); }},
        {"training_success_vp_up_per", [](const Tuning& t) { return t.getTrainingSuccessVpUpPer().get(); }},
        {"training_super_success_vp_up_per", [](const Tuning& t) { return t.getTrainingSuperSuccessVpUpPer().get(); }},
        {"tutorial_clear_dia", [](const Tuning& t) { return t.getTutorialClearDia().get(); }},
        {"tidewisp_fever_food_num", [](const Tuning& t) { return t.getTidewispFeverFoodNum().get(); }},
        {"tidewisp_fever_duration_sec", [](const Tuning& t) { return t.getTidewispFeverDurationSec().get(); }},
        {"candy_gage_need_exp", [](const Tuning& t) { return t.getCandyGageNeedExp().get(); }},
        {"candy_gage_bonus_num", [](const Tuning& t) { return t.getCandyGageBonusNum().get(); }},
    };
    // Each key its own number in the first record; a second record that must not be read. A 32-bit number beyond
    // its range saturates, and the candy gauge keeps all 64 bits.
    const auto valueFor = [](const std::string& key, int index) -> std::string {
        // 3000000007 is beyond INT32_MAX, so it survives only if the whole path from text to
        // getter is 64 bits wide.
        if (key == "candy_gage_need_exp")
            return "3000000007";
        // 4294967306 is 2^32 + 10. Cutting it to 32 bits would give 10, while saturating gives
        // INT32_MAX, so the two behaviours can be told apart.
        if (key == "home_food_sec")
            return "4294967306";
        // The position makes each number unique: the first key gets 100, the second 101 and so on.
        return std::to_string(100 + index);
    };
    std::string first;
    std::string second;
    for (int index = 0; const Case& c : cases) {
        first += format("%s\"%s\": \"%s\"", first.empty() ? "" : ", ", c.key, valueFor(c.key, index++));
        // The value 1 is expected for no key, so a read from the second record cannot go
        // unnoticed.
        second += format("%s\"%s\": \"1\"", second.empty() ? "" : ", ", c.key);
    }
    const rill::test::TempFolder other;
    other.writeResource(DataUtil::getMasterDataPath("other_parameters.json"),
                        DataUtil::applyDataCipher("[{" + first + "}, {" + second + "}]"));
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    Tuning* tuning = Tuning::getInstance();
    // Taken before the swap, to prove at the end that the shipped file was loaded again.
    const std::int64_t shipped = tuning->getCandyGageNeedExp().get();

    // The root is shared by the whole process, so it is redirected for the one reload and put back
    // before anything else can load from the temporary folder.
    rill::FileUtilsApple::setBundleRoot(other.path());
    tuning->reload();
    rill::FileUtilsApple::setBundleRoot(bundle);
    EXPECT_EQ(Tuning::getInstance(), tuning) << "reloaded in place";
    for (int index = 0; const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string text = valueFor(c.key, index++);
        // Building a std::string makes this a comparison of text; comparing the two char pointers
        // would test addresses.
        const std::int64_t expected = c.key == std::string("home_food_sec") ? INT32_MAX : std::stoll(text);
        EXPECT_EQ(c.read(*tuning), expected);
        EXPECT_EQ(c.read(*tuning), expected) << "a second copy reads the same";
    }
    // The instance outlives the test, so without this reload later tests would run with the
    // made-up numbers.
    tuning->reload();
    EXPECT_EQ(tuning->getCandyGageNeedExp().get(), shipped) << "back to the game's own file";
}

TEST_F(MasterData, NamesFollowTheLanguageAndNoneIsMissing) {
    std::set<std::string> missing;
    Localization::setMissingKeyHandler([&](std::string_view key) { missing.emplace(key); });
    std::set<std::string> names;
    for (const Language language : {Language::English, Language::Japanese}) {
        LanguageUtils::setPickedLanguage(language);
        // Cached texts are dropped after the language is picked and before the tables are
        // reloaded; otherwise names could still come from the language before.
        Localization::clearCache();
        LanguageUtils::reloadMasterData();
        FishingManager::create()->getAllPatterns();
        names.insert(FoodManager::getInstance()->findFood(1)->getName());
    }
    // A set keeps equal names once, so a language switch without effect would leave one name here
    // in place of two.
    EXPECT_EQ(names, (std::set<std::string>{"Duckweed", "ウキクサ"}));
    EXPECT_EQ(missing, std::set<std::string>{});
}

} // namespace
} // namespace bramfin::test
