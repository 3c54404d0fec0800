#include "engine/platform/Device.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/data/fish/B.h"
#include "game/data/player/TutorialStatus.h"
#include "game/fishing/retirement/RetirementScoreSprite.h"
#include "game/league/map/MapBaseScene.h"
#include "game/league/map/MapRewardLayer.h"
#include "game/league/match/CompetitionScene.h"
#include "game/league/match/CompetitionStageLayer.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

class LeagueScreensTest : public ScreenTest {
protected:
    LeagueScreensTest() { TutorialStatus::setStatus(TutorialStep::Finished); }

    /// The label that says just these words, anywhere under the root.
    static Label* labelSaying(Node* root, std::string_view words) {
        Label* found = nullptr;
        root->enumerateChildren("//.*", [&](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            if (label && label->getString() == words)
                found = label;
            return found != nullptr;
        });
        return found;
    }

    /// The footer's button that carries these words.
    static rill::MenuItem* footerButton(std::string_view words) {
        const Label* caption = labelSaying(screen(), words);
        return caption ? dynamic_cast<rill::MenuItem*>(caption->getParent()) : nullptr;
    }

    /// Where the pictures on a node stand, in the order they were put there.
    static std::vector<Vec2> picturesOn(const Node* node) {
        std::vector<Vec2> places;
        for (const Node* child : node->getChildren()) {
            if (dynamic_cast<const Sprite*>(child) && !dynamic_cast<const Label*>(child))
                places.push_back(child->getPosition());
        }
        return places;
    }
};

TEST_F(LeagueScreensTest, ARewardCellKeepsItsTextsInTheirPlaces) {
    // Round 5 of the first league brings a creature and diamonds; a win of it puts the badge on both.
    B::getInstance()->setMaxCompetitionWinId(5);
    auto* rewards = place(screen(), MapRewardLayer::create(), {});
    const std::string body = text("map_reward_layer_reward_dia_body", "");
    Label* words = labelSaying(rewards, body);
    ASSERT_NE(words, nullptr);
    Node* cell = words->getParent();
    EXPECT_EQ(words->getPosition(), Vec2(161, 35));
    EXPECT_EQ(words->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(words->getDimensions(), Size(300, 50));
    EXPECT_EQ(words->getOverflow(), Label::Overflow::Shrink);
    EXPECT_FLOAT_EQ(words->getTTFConfig().fontSize, 18);

    const Label* title = labelSaying(cell, format(text("map_reward_layer_reward_dia_title", ""), 25));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), Vec2(158, 100));
    EXPECT_EQ(picturesOn(cell), (std::vector<Vec2>{{78, 69}, {29, 123}})) << "the diamond, then the badge";

    B::getInstance()->setMaxCompetitionWinId(4);
    auto* unwon = place(screen(), MapRewardLayer::create(), {});
    EXPECT_EQ(picturesOn(labelSaying(unwon, body)->getParent()), (std::vector<Vec2>{{78, 69}}));
}

TEST_F(LeagueScreensTest, TheLeagueScreensFooterWaitsForTheWinAndKeepsItsTabChosen) {
    B::getInstance()->setCompetitionId(2);
    B::getInstance()->setMaxCompetitionWinId(1);
    runScene(MapBaseScene::createScene(true));
    rill::MenuItem* back = footerButton(text("map_base_scene_back", ""));
    rill::MenuItem* mapTab = footerButton(text("map_base_scene_map", ""));
    rill::MenuItem* rewardTab = footerButton(text("map_base_scene_reward", ""));
    ASSERT_TRUE(back && mapTab && rewardTab);
    EXPECT_EQ(back->getPosition(), Vec2(174, 45));
    EXPECT_EQ(mapTab->getPosition(), Vec2(371, 0));
    EXPECT_EQ(rewardTab->getPosition(), Vec2(623, 0));
    for (const rill::MenuItem* item : {back, mapTab, rewardTab})
        EXPECT_FALSE(item->isEnabled()) << "every button waits for the win";
    EXPECT_TRUE(mapTab->isSelected()) << "and the map's tab still looks chosen";

    pressBack();
    advance(8);
    const std::string again = text("map_base_scene_win_again_body", "");
    ASSERT_TRUE(shows(again));
    EXPECT_FALSE(back->isEnabled());
    tapText(text("common_bonus_popup_ok", ""));
    settle();
    EXPECT_FALSE(shows(again));
    for (const rill::MenuItem* item : {back, mapTab, rewardTab})
        EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(mapTab->isSelected());

    tap(mapTab);
    EXPECT_TRUE(mapTab->isSelected()) << "the current tab again";
    tap(rewardTab);
    EXPECT_TRUE(rewardTab->isSelected());
    EXPECT_FALSE(mapTab->isSelected());

    // The back key that was pressed while the footer waited is heard again.
    B* fish = B::getInstance();
    fish->setPower(fish->getNeedPowerForRank(fish->getMaxLevel()));
    pressBack();
    settle();
    EXPECT_TRUE(shows(text("map_base_scene_level_max_title", "")));
}

TEST_F(LeagueScreensTest, TheMatchsStageIsReadyWithEveryoneInTheirPlaces) {
    // The throw's five hops end a point right of the spot that a skip puts the fish on.
    struct Case {
        bool skipped;
        float fishX;
    };
    for (const Case& c : {Case{false, 269}, Case{true, 268}}) {
        SCOPED_TRACE(c.skipped ? "skipped" : "watched");
        allowMissingResources(); // The opponent's fish is not drawn here.
        runScene(CompetitionScene::createScene({}));
        auto* stage = find<CompetitionStageLayer>();
        ASSERT_NE(stage, nullptr);
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        const auto held = std::ranges::find_if(
            hero->getChildren(), [](const Node* child) { return dynamic_cast<const BramfinBase*>(child) != nullptr; });
        ASSERT_NE(held, hero->getChildren().end());
        const Node* player = *held;
        float arenaWidth = 0;
        std::vector<std::pair<float, Vec2>> arena;
        for (const Node* child : stage->getChildren()) {
            if (dynamic_cast<const Sprite*>(child) && child->getPositionY() == 592) {
                arena.emplace_back(child->getPositionX(), child->getAnchorPoint());
                arenaWidth = child->getContentSize().width;
            }
        }
        ASSERT_EQ(arena.size(), 3u);
        EXPECT_EQ(arena[1], (std::pair{426 - arenaWidth / 2, Vec2(1, 0.5f)}));
        EXPECT_EQ(arena[2], (std::pair{426 - 3 * arenaWidth / 2, Vec2(1, 0.5f)}));
        EXPECT_FLOAT_EQ(stage->getPositionX(), 2 * arenaWidth);

        advance(0.6f);
        if (c.skipped) {
            tapText(text("competition_scene_skip", ""));
            advance(1);
        } else {
            advance(11);
        }
        EXPECT_EQ(stage->getPosition(), Vec2::ZERO);
        ASSERT_EQ(player->getParent(), stage);
        EXPECT_FLOAT_EQ(player->getPositionX(), c.fishX);
        EXPECT_EQ(hero->getPosition(), Vec2(190, 805));
        EXPECT_FLOAT_EQ(hero->getScale(), 0.68f);
    }
}

TEST_F(LeagueScreensTest, TheRankGaugeComesDownBehindTheTitleOfAWin) {
    runScene(CompetitionResultScene::createScene(120, std::nullopt));
    advance(0.3f);
    const auto* gauge = find<PlayerGageBase>();
    ASSERT_NE(gauge, nullptr);
    const Label* title = labelSaying(screen(), text("competition_result_scene_top_title", ""));
    ASSERT_NE(title, nullptr);
    const Node* plate = title->getParent();
    ASSERT_EQ(plate->getParent(), gauge->getParent());
    EXPECT_LT(gauge->getLocalZOrder(), plate->getLocalZOrder());
    EXPECT_TRUE(gauge->getBoundingBox().intersectsRect(plate->getBoundingBox())) << "it is on its way down";
}

TEST_F(LeagueScreensTest, AFishLostToAnEventIsSharedUnderItsOwnName) {
    B::getInstance()->saveName("Fennel");
    B::getInstance()->setRetirementTypeForAccident(3);
    auto* card = place(screen(), RetirementScoreSprite::create(), {426, 795});
    card->showScore([] {});
    advance(2);
    card->showScore2([](bool) {});
    advance(2);
    tapText(text("common_share", ""));
    advance(1);
    const std::string shared = rill::Device::getClipboardText();
    EXPECT_NE(shared.find("Fennel"), std::string::npos) << shared;
    EXPECT_EQ(shared.find("[["), std::string::npos) << shared;
}

} // namespace
} // namespace bramfin::test
