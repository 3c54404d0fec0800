#include "game/base/LanguageUtils.h"
#include "game/base/Localization.h"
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
#include "game/data/training/TrainingManager.h"
#include "tests/support/GameDataTest.h"

#include <set>

namespace bramfin::test {
namespace {

using MasterData = GameDataTest;

TEST_F(MasterData, MatchesFormOneChainThatGetsHarderWithinEachLeagueAndEndsItWithAMaster) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    int masters = 0;
    for (int id = 1; const Competition* match = matches->getCompetition(id); ++id) {
        SCOPED_TRACE(id);
        const Competition* next = matches->getCompetition(id + 1);
        const bool isLast = !next || next->getLeagueId() != match->getLeagueId();
        EXPECT_EQ(match->isBossMatch(), isLast);
        EXPECT_TRUE(isLast || next->getOpponentJumpHeight() > match->getOpponentJumpHeight());
        EXPECT_NE(matches->getOpponentName(false, id), "");
        EXPECT_NE(FishingManager::getPatternData(match->getEnemyPatternId()).id, 0);
        masters += isLast ? 1 : 0;
    }
    EXPECT_EQ(masters, 11);
    EXPECT_GT(matches->findBossCompetition(103)->getEnemyEstimatedVp(), 1U << 31) << "read as 64 bits";
}

TEST_F(MasterData, EveryPrizeIsGivenByItsMatch) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    for (const SupportZelkie* creature : SupportZelkieManager::getInstance()->getAll()) {
        EXPECT_EQ(creature->getLevelupPrices().size() + 1, creature->getLevelupParams().size());
        const MatchReward reward = matches->getMatchReward(creature->getRewardCompetitionId(), true);
        EXPECT_EQ(reward.supportZelkieId, creature->isSoldInShop() ? 0 : creature->getTypeId());
    }
    for (const Deco* deco : DecoManager::getInstance()->getDecos()) {
        const int matchId = deco->getRewardCompetitionId();
        EXPECT_EQ(matches->getMatchReward(matchId, true).decorationId, matchId == 0 ? 0 : deco->getTypeId());
    }
}

TEST_F(MasterData, EveryLevelOfEveryFoodAndTrainingCostsSomethingAndGivesMore) {
    std::vector<const Upgradable*> shelf;
    std::ranges::copy(FoodManager::getInstance()->getAllFoods(), std::back_inserter(shelf));
    std::ranges::copy(TrainingManager::getInstance()->getTrainings(), std::back_inserter(shelf));
    for (const Upgradable* goods : shelf) {
        for (int level = 1; level <= 50; ++level) {
            const Upgradable::LevelParams params = goods->getLevelParams(level);
            ASSERT_GT(params.power, goods->getLevelParams(level - 1).power) << goods->getName() << level;
            ASSERT_GT(params.price, 0);
            ASSERT_LT(params.price, E::kMaxCoin.get());
        }
    }
}

TEST_F(MasterData, EveryStoryGoalBringsARodWithThePatternsItPromises) {
    for (const UnlockData& goal : UnlockManager::getInstance()->getUnlockList()) {
        E::getInstance()->setLastUnlockedId(goal.id);
        std::vector<int> newPatternIds;
        for (const FishingManager::PatternData& pattern : FishingManager::getFishablePatterns()) {
            if (pattern.unlockRodId == FishingManager::getRods().id)
                newPatternIds.push_back(pattern.id);
        }
        EXPECT_FALSE(newPatternIds.empty());
        EXPECT_EQ(newPatternIds, goal.patternIds);
        EXPECT_TRUE(goal.backgroundId == 0 || FieldManager::getInstance()->getField(goal.backgroundId));
    }
}

TEST_F(MasterData, EveryEventAfterTrainingHasAnIntroAndEverySpeakerAName) {
    const RandomEventManager* events = RandomEventManager::getInstance();
    EXPECT_FALSE(events->getIntroPages(RandomEventManager::kNoEventIntroId).empty());
    for (const RandomEvent* event : events->getAllEventList()) {
        SCOPED_TRACE(event->getId());
        const bool needsIntro = event->getOccurrence() == RandomEvent::Occurrence::AfterTraining;
        EXPECT_EQ(events->getIntroPages(event->getIntroId()).empty(), !needsIntro);
        EXPECT_EQ(CharaDataManager::getInstance()->getChara(event->getCharaId()).id, event->getCharaId());
    }
}

TEST_F(MasterData, NamesFollowTheLanguageAndNoneIsMissing) {
    std::set<std::string> missing;
    Localization::setMissingKeyHandler([&](std::string_view key) { missing.emplace(key); });
    std::set<std::string> names;
    for (const Language language : {Language::English, Language::Japanese}) {
        LanguageUtils::setPickedLanguage(language);
        Localization::clearCache();
        LanguageUtils::reloadMasterData();
        FishingManager::getAllPatterns();
        names.insert(FoodManager::getInstance()->findFood(1)->getName());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Duckweed", "ウキクサ"}));
    EXPECT_EQ(missing, std::set<std::string>{});
}

} // namespace
} // namespace bramfin::test
