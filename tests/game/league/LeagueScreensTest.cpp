/*
 * Builds the league's screens one by one, from the map and the loading scene through the opening,
 * the match and the results to the victory and its shared picture, and compares what they show
 * with fixed places, sizes and texts. A test first puts the shared singletons into the state it
 * needs, then creates a node or runs a scene, moves time on with advance or settle, and finds
 * nodes by type, by picture or by the words on a label. The order matters, because the state is
 * set before the screen under test is created. Tests that change the language or the window set it
 * back at their end.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scheduler.h"
#include "engine/director/GLView.h"
#include "engine/platform/Device.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Menu.h"
#include "game/base/LanguageUtils.h"
#include "game/base/LayoutFile.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/base/WallClock.h"
#include "game/characters/ActorBase.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/People.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/Reload.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/fishing/retirement/RetirementScoreSprite.h"
#include "game/league/map/CompetitionLoadingScene.h"
#include "game/league/map/LeagueUnlockPopup.h"
#include "game/league/map/MapBaseScene.h"
#include "game/league/map/MapCell.h"
#include "game/league/map/MapDetailPopup.h"
#include "game/league/map/MapLayer.h"
#include "game/league/map/MapRewardLayer.h"
#include "game/league/match/CompetitionCommentaryTextBox.h"
#include "game/league/match/CompetitionCutins.h"
#include "game/league/match/CompetitionJumpCutin.h"
#include "game/league/match/CompetitionOpeningScene.h"
#include "game/league/match/CompetitionScene.h"
#include "game/league/match/CompetitionStageLayer.h"
#include "game/league/match/CompetitionYellLayer.h"
#include "game/league/result/CompetitionResultLoseScene.h"
#include "game/league/result/CompetitionResultPopup.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/league/victory/LeaguePhoto.h"
#include "game/league/victory/LeagueVictoryScene.h"
#include "game/league/victory/MedalGetPopup.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <map>

namespace bramfin::test {
namespace {

class LeagueScreensTest : public ScreenTest {
protected:
    // GoogleTest makes a new fixture for each test and runs its constructor before the body, so
    // the tutorial step is stored before the test creates a screen of its own.
    LeagueScreensTest() { TutorialStatus::setStatus(TutorialStep::Finished); }

    /// The footer's button that carries these words.
    static rill::MenuItem* footerButton(std::string_view words) {
        // The words are a label that is a child of its button, so the button is the label's
        // parent. A missing label and a parent that is no menu item both give null, which the
        // caller has to check.
        const Label* caption = labelSaying(screen(), words);
        return caption ? dynamic_cast<rill::MenuItem*>(caption->getParent()) : nullptr;
    }

    /// Both result screens put the breeder and the fish in the same places.
    static void expectTheBreederAndTheFishOfAResult() {
        // A failed ASSERT returns from this helper only, not from the calling test. Both callers
        // make it their last step, so nothing after it relies on the nodes being there.
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getPosition(), Vec2(332, 702));
        EXPECT_FLOAT_EQ(hero->getScale(), 0.77f);
        const auto* fish = find<BramfinBase>();
        ASSERT_NE(fish, nullptr);
        // Only x is compared for the fish, while the breeder's whole position is; the fish's
        // height is left open here.
        EXPECT_FLOAT_EQ(fish->getPositionX(), 532);
        EXPECT_FLOAT_EQ(fish->getScale(), 0.6f);
    }

    /// Whether the node draws that picture.
    static bool draws(const Node* node, std::string_view file) {
        const auto* picture = dynamic_cast<const Sprite*>(node);
        // Labels are ruled out by type, so text is not taken for a picture. Pictures are compared
        // by texture pointer, which needs sprite(file) to hand out the very texture that the node
        // uses for the same file.
        return picture && !dynamic_cast<const Label*>(node) && picture->getTexture() == sprite(file)->getTexture();
    }

    /// Where the pictures on a node stand, in the order they were put there.
    static std::vector<Vec2> picturesOn(const Node* node) {
        std::vector<Vec2> places;
        for (const Node* child : node->getChildren()) {
            // Labels and nodes that are no sprites are passed over, so an index in the result is
            // not the child's index on the node. Only direct children count.
            if (dynamic_cast<const Sprite*>(child) && !dynamic_cast<const Label*>(child))
                places.push_back(child->getPosition());
        }
        return places;
    }
};

TEST_F(LeagueScreensTest, TheOpponentBreederComesOnlyWithTheRunInOrWithASkip) {
    allowMissingResources();
    // Looks at the stage's direct children each time it is called, so it can be used before and
    // after the skip.
    const auto opponents = [](const Node* stage) {
        return std::ranges::count_if(stage->getChildren(),
                                     [](const Node* child) { return dynamic_cast<const HeroEnemy*>(child); });
    };
    auto* stage = place(screen(), CompetitionStageLayer::create(0), {});
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(opponents(stage), 0);
    // No time passes between the skip and the checks: the breeder has to be there, in its final
    // place, as soon as skip() returns.
    stage->skip();
    ASSERT_EQ(opponents(stage), 1);
    // Read without a check for the end, which holds because the ASSERT above has just found
    // exactly one.
    const auto* breeder = *std::ranges::find_if(
        stage->getChildren(), [](const Node* child) { return dynamic_cast<const HeroEnemy*>(child) != nullptr; });
    EXPECT_EQ(breeder->getPosition(), Vec2(663, 805));
    EXPECT_EQ(breeder->getLocalZOrder(), 3);
    // The skip also brings the stage itself to its resting place. In a running match it starts two
    // arena widths to the right and moves here.
    EXPECT_EQ(stage->getPosition(), Vec2(0, 0));
}

TEST_F(LeagueScreensTest, AnEqualJumpIsShownAsThePlayersWin) {
    // A tie, 300 against 300, is the edge case of the win rule: it has to fall on the player's
    // side.
    auto* popup = place(screen(), CompetitionResultPopup::create(300, 300, CompetitionManager::kCurrentMatch), {});
    ASSERT_NE(popup, nullptr);
    const Label* win = labelSaying(popup, text("competition_result_popup_win", "WIN"));
    ASSERT_NE(win, nullptr);
    // The left side, at x 40, is the player's. Had the tie counted as a loss, WIN would be
    // anchored by its right edge at 530, as the next test has it.
    EXPECT_EQ(win->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(win->getPositionX(), 40);
}

// The two fish come first, then the two headlines, then the winner's mark and the loser's, each on its side.
TEST_F(LeagueScreensTest, TheResultPopupPutsTheFishTheHeadlinesAndTheMarksInThatOrder) {
    allowMissingResources();
    // One win and one loss. With 300 to 250, WIN stands at 40 and LOSE at 530; with 250 to 300
    // they change places.
    for (const auto& [own, opponent] : {std::pair{300, 250}, std::pair{250, 300}}) {
        SCOPED_TRACE(own);
        const bool lost = own < opponent;
        auto* popup =
            place(screen(), CompetitionResultPopup::create(own, opponent, CompetitionManager::kCurrentMatch), {});
        ASSERT_NE(popup, nullptr);
        const Label* win = labelSaying(popup, text("competition_result_popup_win", ""));
        const Label* lose = labelSaying(popup, text("competition_result_popup_lose", ""));
        ASSERT_NE(win, nullptr);
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(win->getAnchorPoint(), lost ? Vec2(1, 0.5f) : Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(win->getPositionX(), lost ? 530 : 40);
        EXPECT_EQ(lose->getAnchorPoint(), lost ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
        EXPECT_FLOAT_EQ(lose->getPositionX(), lost ? 40 : 530);
        EXPECT_FLOAT_EQ(win->getPositionY(), 351);
        EXPECT_FLOAT_EQ(lose->getPositionY(), 351);

        const Node* window = win->getParent();
        // The order of the window's children is written down as letters: f for a fish, h for a
        // headline, W and L for the two marks. Other children leave no letter, so decorations in
        // between do not matter. Both headlines give the same h, so their order between themselves
        // is not checked.
        std::string order;
        for (const Node* child : window->getChildren()) {
            if (dynamic_cast<const BramfinBase*>(child))
                order += 'f';
            else if (draws(child, "images/league_event_result_headline_win.png") ||
                     draws(child, "images/league_event_result_headline_lose.png"))
                order += 'h';
            else if (child == win)
                order += 'W';
            else if (child == lose)
                order += 'L';
        }
        // W comes before L in both cases, because the marks are recognised by their words and not
        // by the side they stand on.
        EXPECT_EQ(order, "ffhhWL");
        // Taken off before the next case, so that the two popups are not on the screen together.
        popup->removeFromParent();
    }
}

TEST_F(LeagueScreensTest, AtTheHighestViewALowJumpWaitsInItsBubbleUntilTheAnimationHasRunASecond) {
    allowMissingResources();
    // The better jump, 12000, is past 10000 and so calls for the highest view; 9999 is just under
    // the limit for going without a bubble there.
    auto* cutin = place(screen(), CompetitionJumpCutin::create(9999, 12000), {});
    ASSERT_NE(cutin, nullptr);
    // Counts anew at each call, so the same lambda serves before the start and after it.
    const auto bubbles = [&] {
        return std::ranges::count_if(cutin->getChildren(),
                                     [](const Node* child) { return draws(child, "images/league_jump_popup.png"); });
    };
    advance(2);
    EXPECT_EQ(bubbles(), 0) << "nothing moves before the animation starts";
    bool finished = false;
    cutin->startAnimation([&] { finished = true; });
    advance(1.05f);
    ASSERT_EQ(bubbles(), 1);
    const auto* fish = *std::ranges::find_if(
        cutin->getChildren(), [](const Node* child) { return dynamic_cast<const BramfinBase*>(child) != nullptr; });
    EXPECT_EQ(fish->getPosition(), Vec2(306, 237));
    EXPECT_FLOAT_EQ(fish->getScale(), 0.2f);
    // This makes 1.05 + 2.5 = 3.55 seconds since the start, and the callback must not have come
    // yet. With the 0.35 below it is 3.9 seconds, by when it must have, so the two checks together
    // fix the animation's length within a third of a second or so.
    advance(2.5f);
    EXPECT_FALSE(finished);
    advance(0.35f);
    EXPECT_TRUE(finished);
}

TEST_F(LeagueScreensTest, TheMatchDetailKeepsItsTextsAtTheirSizesAndOffersTheDrinkWithoutAPoint) {
    allowMissingResources();
    // Spent before the popup is created, so that it is built for a player without a point.
    E::getInstance()->useCompetitionPoint();
    auto* popup = MapDetailPopup::create();
    popup->open();
    settle();
    struct Case {
        std::string words;
        Vec2 position;
        float fontSize;
    };
    // Positions count from each label's own parent, not from the screen, so they stay right if the
    // popup as a whole moves.
    for (const Case& c : {Case{text("map_detail_popup_title", ""), {286, 717}, 32},
                          Case{text("map_detail_popup_enemy", ""), {221, 22}, 26},
                          Case{text("map_detail_popup_cancel", ""), {119, 53}, 28},
                          Case{text("map_detail_popup_recover", ""), {119, 58}, 28}}) {
        const Label* label = labelSaying(popup, c.words);
        ASSERT_NE(label, nullptr) << c.words;
        EXPECT_EQ(label->getPosition(), c.position) << c.words;
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, c.fontSize) << c.words;
        // The font size alone would not notice a label that was scaled down to fit; with the scale
        // at 1 the words are drawn at the size asked for.
        EXPECT_FLOAT_EQ(label->getScale(), 1) << c.words;
    }
    // Without a point the popup has the recovery words in the list above and no OK at all.
    EXPECT_EQ(labelSaying(popup, text("map_detail_popup_ok", "")), nullptr);
}

TEST_F(LeagueScreensTest, ARewardCellKeepsItsTextsInTheirPlaces) {
    // Round 5 of the first league brings a creature and diamonds; a win of it puts the badge on both.
    B::getInstance()->setMaxCompetitionWinId(5);
    auto* rewards = place(screen(), MapRewardLayer::create(), {});
    const std::string body = text("map_reward_layer_reward_dia_body", "");
    Label* words = labelSaying(rewards, body);
    ASSERT_NE(words, nullptr);
    // The diamond text is the way into the tree: its parent is the cell, and the cell's parent is
    // the whole row of round 5. Both are used further down.
    Node* cell = words->getParent();
    EXPECT_EQ(words->getPosition(), Vec2(161, 35));
    EXPECT_EQ(words->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(words->getDimensions(), Size(300, 50));
    EXPECT_EQ(words->getOverflow(), Label::Overflow::Shrink);
    EXPECT_FLOAT_EQ(words->getTTFConfig().fontSize, 18);

    const Competition* fifth = CompetitionManager::getInstance()->getCompetition(5);
    ASSERT_NE(fifth, nullptr);
    struct Line {
        std::string words;
        Vec2 position;
        float fontSize;
    };
    // The headline, the count and the cell titles are drawn at their own sizes, brown.
    for (const Line& line : {
             // The expected words are put together from the same text keys and values that the
             // layer should use, so the test holds in whatever language the texts are loaded.
             Line{format(text("map_reward_layer_reward_dia_title", ""), 25), {158, 100}, 28},
             Line{format(text("map_reward_layer_reward_title", ""), fifth->getDisplayName()), {74, 23}, 24},
             Line{format(text("map_reward_layer_all_class_num", ""),
                         std::ssize(CompetitionManager::getInstance()->getLeagueCompetitions())),
                  {174, 806},
                  20},
             Line{text("map_reward_layer_title", ""), {200, 40}, 23},
         }) {
        const Label* label = labelSaying(rewards, line.words);
        ASSERT_NE(label, nullptr) << line.words;
        EXPECT_EQ(label->getPosition(), line.position) << line.words;
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, line.fontSize) << line.words;
        EXPECT_EQ(label->getColor(), palette::kBrown) << line.words;
    }
    EXPECT_EQ(labelSaying(rewards, format(text("map_reward_layer_reward_title", ""), fifth->getDisplayName()))
                  ->getAnchorPoint(),
              Vec2(0, 0.5f));
    EXPECT_EQ(picturesOn(cell), (std::vector<Vec2>{{78, 69}, {29, 123}})) << "the diamond, then the badge";
    const Node* row = cell->getParent();
    // Two rewards of 160 each and 124 besides make the row 2 * 160 + 124 = 444 high.
    EXPECT_EQ(row->getContentSize(), Size(640, 160 * 2 + 124));
    // Heights count up from the row's bottom, so each place is written as a distance from the top
    // edge at 444: 410, 277 and 117. The two rewards are one cell height, 160, apart.
    EXPECT_EQ(picturesOn(row), (std::vector<Vec2>{{325, 444 - 34}, {325, 444 - 167}, {325, 444 - 327}}))
        << "the headline, the creature, then the diamonds";

    // With round 4 as the last win, round 5 is still open. The first layer was built for the won
    // state, so a second one is created after the change.
    B::getInstance()->setMaxCompetitionWinId(4);
    auto* unwon = place(screen(), MapRewardLayer::create(), {});
    // Searched from the new layer only, since the first one is still on the screen with the same
    // words. The badge at {29, 123} has to be missing.
    EXPECT_EQ(picturesOn(labelSaying(unwon, body)->getParent()), (std::vector<Vec2>{{78, 69}}));
}

TEST_F(LeagueScreensTest, TheRewardListIsAsTallAsItsRowsAndOpensAtItsTop) {
    place(screen(), MapRewardLayer::create(), {});
    const auto* view = find<rill::extension::ScrollView>();
    ASSERT_NE(view, nullptr);
    const Node* list = view->getContainer();
    // The list's height is not fixed here but added up from the rows that are really on it.
    float rows = 0;
    for (const Node* row : list->getChildren())
        rows += row->getContentSize().height;
    ASSERT_LT(rows, 666) << "the first league's list is shorter than the view";
    EXPECT_EQ(list->getContentSize(), Size(640, rows));
    // The offset is the container's y in the view, whose height is 666. A list of 444 would be
    // raised by 666 - 444 = 222, so that its top meets the top of the view and the empty space
    // lies below.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 666 - rows));
    // Pulls the list by 200 points and lets go; the three seconds after it give the view time to
    // come to rest again.
    drag({426, 300}, {426, 500});
    advance(3);
    EXPECT_NEAR(view->getContentOffset().y, 666 - rows, 1) << "a short list stays at the top of the view";
}

TEST_F(LeagueScreensTest, TheLeagueScreensFooterWaitsForTheWinAndKeepsItsTabChosen) {
    // Match 1 is won and match 2 comes next, and the reward flag is raised so that the reward tab
    // carries its new mark. All this is set before the scene is created.
    B::getInstance()->setCompetitionId(2);
    B::getInstance()->setMaxCompetitionWinId(1);
    NewFlagManager::getInstance()->setFlag(newflag::kLeagueReward);
    // True asks for the map as it is after a win, whose animation holds the footer back.
    runScene(MapBaseScene::createScene(true));
    rill::MenuItem* back = footerButton(text("map_base_scene_back", ""));
    rill::MenuItem* mapTab = footerButton(text("map_base_scene_map", ""));
    rill::MenuItem* rewardTab = footerButton(text("map_base_scene_reward", ""));
    ASSERT_TRUE(back && mapTab && rewardTab);
    // The mark is looked up by name because it has no words; the same lookup has to give null once
    // the tab has been opened.
    const Node* newMark = rewardTab->getChildByName("newIcon");
    ASSERT_NE(newMark, nullptr);
    EXPECT_EQ(newMark->getPosition(), Vec2(200, 63));
    EXPECT_EQ(back->getPosition(), Vec2(174, 45));
    EXPECT_EQ(mapTab->getPosition(), Vec2(371, 0));
    EXPECT_EQ(rewardTab->getPosition(), Vec2(623, 0));
    for (const rill::MenuItem* item : {back, mapTab, rewardTab})
        EXPECT_FALSE(item->isEnabled()) << "every button waits for the win";
    EXPECT_TRUE(mapTab->isSelected()) << "and the map's tab still looks chosen";

    // A back key during the wait must do nothing. The last lines of the test press it again, when
    // it has to work.
    pressBack();
    advance(8);
    // The footer stays held while this popup is up, although the animation before it is over.
    // Closing the popup is what frees it.
    const std::string again = text("map_base_scene_win_again_body", "");
    ASSERT_TRUE(shows(again));
    EXPECT_FALSE(back->isEnabled());
    tapText(text("common_bonus_popup_ok", ""));
    settle();
    EXPECT_FALSE(shows(again));
    for (const rill::MenuItem* item : {back, mapTab, rewardTab})
        EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(mapTab->isSelected());

    MapBaseScene* league = find<MapBaseScene>();
    const MapLayer* map = find<MapLayer>();
    ASSERT_TRUE(league && map);
    tap(mapTab);
    EXPECT_TRUE(mapTab->isSelected()) << "the current tab again";
    // Opening the tab has to do two things: take the mark off the button and clear the stored
    // flag, without which the mark would be put on again at the next visit.
    tap(rewardTab);
    EXPECT_TRUE(rewardTab->isSelected());
    EXPECT_FALSE(mapTab->isSelected());
    EXPECT_EQ(rewardTab->getChildByName("newIcon"), nullptr);
    EXPECT_FALSE(NewFlagManager::getInstance()->isNew(newflag::kLeagueReward));
    // No tab has the number 5. The call must not bring the map up, and the switch back to the
    // map's tab right after it must still work.
    league->switchTab(5);
    EXPECT_FALSE(map->isVisible()) << "a tab that is none is only kept";
    league->switchTab(MapBaseScene::kMapTab);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(mapTab->isSelected());
    EXPECT_FALSE(rewardTab->isSelected());

    // The back key that was pressed while the footer waited is heard again.
    B* fish = B::getInstance();
    // The power needed for the top level makes the fish fully grown. The level notice that then
    // comes up is the visible sign that the back key was heard.
    fish->setPower(fish->getNeedPowerForRank(fish->getMaxLevel()));
    pressBack();
    settle();
    EXPECT_TRUE(shows(text("map_base_scene_level_max_title", "")));
}

TEST_F(LeagueScreensTest, ArrivingAtTheMapShowsTheFirstNoticeDueAndUsesUpThatOneOnly) {
    // The values that a stored flag goes through. setUnlockTutorialDone(flag, true) leaves 2 for a
    // notice that waits, and showing the notice turns this into 1.
    constexpr int kUnset = 0, kArmed = 2, kUsed = 1;
    // The order is also the order of precedence that the cases below expect, from the notice that
    // goes first to the one that goes last.
    const std::vector<int> flags{unlockflag::kNewLeague, unlockflag::kLeagueReset, unlockflag::kFirstLevelCap,
                                 unlockflag::kAllLeaguesWon};
    // This is no text of the game but a marker: the loop looks for a LeagueUnlockPopup by type
    // when a case names it.
    const std::string newLeague = "the new league's popup";
    struct Case {
        std::vector<int> armed;
        int generation;
        bool levelMax;
        std::string shown;      ///< Empty for none.
        std::vector<int> after; ///< The four flags, in the order above.
    };
    // Each case lets a notice win over one further down the list and checks that the loser stays
    // armed. The first level cap needs no arming: generation 1 at the top level is enough, and its
    // flag goes from 0 straight to 1. In generation 2 it is passed over, so the notice for all
    // leagues won gets its turn. The last two cases each lack something and show nothing.
    const Case cases[] = {
        {{unlockflag::kNewLeague, unlockflag::kLeagueReset}, 1, false, newLeague, {kUsed, kArmed, kUnset, kUnset}},
        {{unlockflag::kLeagueReset, unlockflag::kAllLeaguesWon},
         1,
         true,
         text("tutorial_popup_title_league_reset", ""),
         {kUnset, kUsed, kUnset, kArmed}},
        {{unlockflag::kAllLeaguesWon},
         1,
         true,
         text("map_base_scene_first_level_max_popup_title", ""),
         {kUnset, kUnset, kUsed, kArmed}},
        {{unlockflag::kAllLeaguesWon},
         2,
         true,
         text("extra_league_all_clear_message", ""),
         {kUnset, kUnset, kUnset, kUsed}},
        {{}, 2, true, "", {kUnset, kUnset, kUnset, kUnset}},
        {{}, 1, false, "", {kUnset, kUnset, kUnset, kUnset}},
    };
    B* fish = B::getInstance();
    // Remembered before the loop raises it, so that a case below the top level can go back to it.
    const std::uint64_t rookie = fish->getPower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.empty() ? "nothing" : c.shown);
        // The flags outlive a case, so all four are cleared before the case's own are armed;
        // otherwise a notice left armed by the case before could come first.
        for (int flag : flags)
            E::getInstance()->setUnlockTutorialFlag(flag, kUnset);
        for (int flag : c.armed)
            TutorialStatus::setUnlockTutorialDone(flag, true);
        fish->setGeneration(c.generation);
        fish->setPower(c.levelMax ? fish->getNeedPowerForRank(fish->getMaxLevel()) : rookie);
        // Guards the setup: a case whose power did not give the level it wants would test the
        // wrong rule.
        ASSERT_EQ(fish->isLevelMax(), c.levelMax);

        runScene(MapBaseScene::createScene(false));
        advance(6);
        const bool popupShown = find<PopupBaseLayer>() != nullptr;
        // The popup for a new league is recognised by its type, the others by their title or
        // message. An empty entry means that no popup at all may be up.
        if (c.shown == newLeague)
            EXPECT_NE(find<LeagueUnlockPopup>(), nullptr);
        else if (c.shown.empty())
            EXPECT_FALSE(popupShown);
        else
            EXPECT_TRUE(shows(c.shown));
        std::vector<int> after;
        // Read back in the order of the flags vector, so the result can be compared with the
        // case's list as a whole.
        for (int flag : flags)
            after.push_back(TutorialStatus::getUnlockTutorialFlag(flag));
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(LeagueScreensTest, TheMatchsStageIsReadyWithEveryoneInTheirPlaces) {
    // The throw's five hops end a point right of the spot that a skip puts the fish on.
    struct Case {
        bool skipped;
        float fishX;
    };
    // The scene is run twice from the start. Watched or skipped, everyone has to end in the same
    // place but for the fish's x, 269 against 268.
    for (const Case& c : {Case{false, 269}, Case{true, 268}}) {
        SCOPED_TRACE(c.skipped ? "skipped" : "watched");
        allowMissingResources(); // The opponent's fish is not drawn here.
        runScene(CompetitionScene::createScene(0, 0));
        auto* stage = find<CompetitionStageLayer>();
        ASSERT_NE(stage, nullptr);
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        const auto held = std::ranges::find_if(
            hero->getChildren(), [](const Node* child) { return dynamic_cast<const BramfinBase*>(child) != nullptr; });
        ASSERT_NE(held, hero->getChildren().end());
        // At first the hero holds the fish as a child. The pointer is kept, because after the
        // throw the same node must hang on the stage instead, which moves it out of the hero's
        // coordinates.
        const Node* player = *held;
        float arenaWidth = 0;
        std::vector<std::pair<float, Vec2>> arena;
        for (const Node* child : stage->getChildren()) {
            // The arena's pieces are recognised by their height on the stage, 592. The width kept
            // is that of the last piece, and the checks below use it for all three.
            if (dynamic_cast<const Sprite*>(child) && child->getPositionY() == 592) {
                arena.emplace_back(child->getPositionX(), child->getAnchorPoint());
                arenaWidth = child->getContentSize().width;
            }
        }
        ASSERT_EQ(arena.size(), 3u);
        // A piece centred on 426 has its left edge at 426 - w / 2. The second piece hangs there by
        // its right edge and the third a full width further left: for w = 800 that is 26 and -774.
        EXPECT_EQ(arena[1], (std::pair{426 - arenaWidth / 2, Vec2(1, 0.5f)}));
        EXPECT_EQ(arena[2], (std::pair{426 - 3 * arenaWidth / 2, Vec2(1, 0.5f)}));
        // The third piece has its centre at 426 - 2w, so a stage moved right by 2w starts with
        // that piece in the middle of the screen and then travels left to 0.
        EXPECT_FLOAT_EQ(stage->getPositionX(), 2 * arenaWidth);

        // Lets the scheduled start of the match go by first, because a skip before it is ignored.
        advance(0.6f);
        // A skip needs only a second to settle. Without one the run-in and the throw play in full,
        // for which eleven seconds are given.
        if (c.skipped) {
            tapText(text("competition_scene_skip", ""));
            advance(1);
        } else {
            advance(11);
        }
        EXPECT_EQ(stage->getPosition(), Vec2::ZERO);
        // Asserted before the x is compared, since positions are relative to the parent and 269
        // means something else while the hero still holds the fish.
        ASSERT_EQ(player->getParent(), stage);
        EXPECT_FLOAT_EQ(player->getPositionX(), c.fishX);
        EXPECT_EQ(hero->getPosition(), Vec2(190, 805));
        EXPECT_FLOAT_EQ(hero->getScale(), 0.68f);
    }
}

TEST_F(LeagueScreensTest, TheMatchsSkipGoesOnlyOnceTheStageAndTheCommentaryAreBothReady) {
    allowMissingResources();
    runScene(CompetitionScene::createScene(0, 0));
    // The button is reached through its words and kept, so that its visibility can be followed
    // through the steps below.
    const Node* skip = labelSaying(screen(), text("competition_scene_skip", ""))->getParent();
    auto* match = find<CompetitionScene>();
    ASSERT_NE(match, nullptr);
    // The match does not start on creation but through a callback scheduled under the key "start".
    // The skip right below is made while that callback is still waiting.
    EXPECT_TRUE(match->getScheduler()->isScheduled("start", match));
    match->skip();
    advance(0.6f);
    // The key is gone once the callback has run, which shows that 0.6 seconds are enough and that
    // the early skip has not upset the start.
    EXPECT_FALSE(match->getScheduler()->isScheduled("start", match));
    EXPECT_TRUE(skip->isVisible()) << "a skip before the start does nothing";
    // The notices that the box and the stage would send are posted by hand here. The commentary's
    // alone must leave the button standing; only the stage's, coming second, takes it away.
    post(notif::kCompetitionCommentaryReady);
    EXPECT_TRUE(skip->isVisible()) << "the stage is still on its way";
    post(notif::kCompetitionStageReady);
    EXPECT_FALSE(skip->isVisible());
}

TEST_F(LeagueScreensTest, TheMatchsHeaderAndButtonsStandInTheirPlaces) {
    allowMissingResources();
    runScene(CompetitionScene::createScene(0, 0));
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    ASSERT_NE(match, nullptr);
    // Each text is checked at two levels: its place on its parent, and the parent's place in the
    // scene. The first two share the plate at {316, 1043}.
    struct Case {
        std::string words;
        Vec2 at;
        float size;
        int outline;
        Vec2 parentAt;
    };
    const Case cases[] = {
        {LeagueManager::getInstance()->getCurrentLeague()->getDisplayName(), {183, 98}, 22, 4, {316, 1043}},
        {match->getRankName(), {183, 49}, 32, 0, {316, 1043}},
        {text("competition_scene_skip", ""), {63, 32}, 20, 4, {640, 405}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Label* label = labelSaying(screen(), c.words);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), c.at);
        // The size may be off by up to two points, while places and outlines have to match
        // exactly.
        EXPECT_NEAR(label->getTTFConfig().fontSize, c.size, 2);
        EXPECT_EQ(label->getTTFConfig().outlineSize, c.outline);
        EXPECT_EQ(label->getParent()->getPosition(), c.parentAt);
    }
    const Label* rank = labelSaying(screen(), match->getRankName());
    EXPECT_EQ(rank->getDimensions(), Size(290, 48));
    EXPECT_EQ(rank->getHorizontalAlignment(), rill::TextHAlignment::CENTER);
    EXPECT_EQ(rank->getOverflow(), Label::Overflow::None) << "the box holds the name as it is";
    EXPECT_EQ(rank->getColor(), Color3B(140, 72, 14));
    const auto* box = find<CompetitionCommentaryTextBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), Vec2(426, 166));
}

/// The scrolling part of a league's map.
Node* mapOf(const MapLayer* layer) {
    // Takes the first scroll view among the direct children. Without one the result is null, so
    // callers assert on it before they go on.
    for (Node* child : layer->getChildren()) {
        if (auto* view = dynamic_cast<ScrollViewEx*>(child))
            return view->getContainer();
    }
    return nullptr;
}

// Gathers the direct children that are a T or derive from it, in the order they stand on the node.
// Callers rely on that order when they take the first or second entry as the first or second cell.
// The node is const but the children found are not, so they can be tapped.
template <class T>
std::vector<T*> childrenOf(const Node* node) {
    std::vector<T*> found;
    for (Node* child : node->getChildren()) {
        if (auto* one = dynamic_cast<T*>(child))
            found.push_back(one);
    }
    return found;
}

TEST_F(LeagueScreensTest, TheLeagueMapLaysItsLandscapeOutAndWaitsForTheLeaguePoint) {
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    // Read from the league's own layout file, so the checks on the landscape and the map's size
    // follow the file and not a number written here.
    const float width = LayoutFile::load(league->getMapPositionFile())["width"].number();
    // Spent before the layer is created, so that the map opens with the wait and its clock and not
    // with the call to compete.
    E::getInstance()->useCompetitionPoint();
    auto* layer = place(screen(), MapLayer::create(false), {});
    Node* map = mapOf(layer);
    ASSERT_NE(map, nullptr);

    // The landscape: the first one in the middle of the screen, one to its left, then as many as reach the end.
    const rill::Texture2D* landscape =
        sprite(format("images/illust_league_map_%d.png", league->getMapId()))->getTexture();
    std::vector<const Sprite*> pieces;
    for (const Sprite* piece : childrenOf<Sprite>(map)) {
        // The map carries other sprites too; those of the landscape are the ones that share its
        // texture.
        if (piece->getTexture() == landscape)
            pieces.push_back(piece);
    }
    ASSERT_GE(pieces.size(), 3u);
    const float step = pieces[0]->getContentSize().width;
    EXPECT_EQ(pieces[0]->getPosition(), Vec2(426, 400));
    EXPECT_EQ(pieces[1]->getAnchorPoint(), Vec2(1, 0));
    // Anchored by its bottom right corner, the second piece stands on the first one's bottom left
    // corner, so the two meet without a gap.
    EXPECT_EQ(pieces[1]->getPosition(), pieces[0]->getBoundingBox().origin);
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->getAnchorPoint(), Vec2(0, 0.5f));
        // From the third piece on, each is anchored by its left edge. If the picture were 852
        // wide, the third would start at 426 + 426 = 852 and the fourth at 1704.
        EXPECT_EQ(pieces[i]->getPosition(), Vec2(426 + step / 2 + step * static_cast<float>(i - 2), 400));
    }
    // The last piece starts before the map's end and reaches at least up to it. Together the two
    // checks rule out both a gap at the end and a piece too many.
    EXPECT_LT(pieces.back()->getPositionX(), width);
    EXPECT_GE(pieces.back()->getPositionX() + step, width);

    EXPECT_EQ(map->getContentSize(), Size(width, 800));
    const auto cells = childrenOf<MapCell>(map);
    ASSERT_FALSE(cells.empty());
    const auto menus = childrenOf<rill::Menu>(map);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->getLocalZOrder(), 8) << "the tap area on the current cell";
    ASSERT_EQ(menus[0]->getChildrenCount(), 1u);
    const Node* area = menus[0]->getChildren().front();
    const Rect reach = area->getBoundingBox();
    EXPECT_FLOAT_EQ(reach.center().x, cells[0]->getPositionX());
    // A cell's position is its centre, so half its height leads to its edge. The tap area goes
    // exactly 50 beyond it below and at least 50 above.
    EXPECT_FLOAT_EQ(reach.getMinY(), cells[0]->getPositionY() - cells[0]->getContentSize().height / 2 - 50);
    EXPECT_GE(reach.getMaxY(), cells[0]->getPositionY() + cells[0]->getContentSize().height / 2 + 50);

    // Each cell's number plate is put on last, over the ball or the win mark; on the current one only the marker
    // stands over it, at z 6 on the cell.
    for (const MapCell* cell : cells) {
        const auto children = cell->getChildren();
        const bool current = cell == cells[0];
        // The plate is the last child, except on the current cell, where the marker comes after
        // it; there the plate is the last but one.
        const Node* plate = children.at(children.size() - (current ? 2 : 1));
        EXPECT_EQ(plate->getPosition(), Vec2(cell->getContentSize().width / 2, 19));
        EXPECT_EQ(plate->getLocalZOrder(), 0);
        EXPECT_EQ(childrenOf<Label>(plate).size(), 1u);
        if (!current)
            continue;
        const auto* marker = dynamic_cast<const Sprite*>(children.back());
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getTexture(), sprite("images/league_map_popup_active.png")->getTexture());
        EXPECT_EQ(marker->getPosition(), Vec2(cell->getContentSize().width / 2 + 34, 191));
        EXPECT_EQ(marker->getLocalZOrder(), 6);
    }

    // One line of its own between each cell and the one before, under the cells.
    const auto lines = childrenOf<rill::DrawNode>(map);
    // The first cell has none before it, so there is one line fewer than there are matches: eight
    // matches would need seven.
    EXPECT_EQ(lines.size(), CompetitionManager::getInstance()->getLeagueCompetitions().size() - 1);
    for (const rill::DrawNode* line : lines)
        EXPECT_EQ(line->getLocalZOrder(), 1);

    // The wait for the point, as the clock runs down.
    Label* caption = labelSaying(layer, text("map_layer_left_time", ""));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getPosition(), Vec2(444, 58));
    EXPECT_EQ(caption->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(caption->getHorizontalAlignment(), rill::TextHAlignment::RIGHT);
    Label* clock = labelSaying(layer, "1:29:59");
    ASSERT_NE(clock, nullptr) << "the whole wait";
    EXPECT_EQ(clock->getPosition(), Vec2(583, 60));
    // Time gone and time shown add up to the whole wait of 5399 seconds each time: 1799 + 3600,
    // 1800 + 3599 and 5341 + 58. Between the first two the hour runs out, and the text goes from
    // three fields to two.
    const struct {
        int elapsed;
        const char* shows;
    } waits[] = {{1799, "1:00:00"}, {1800, "59:59"}, {5341, "00:58"}};
    for (const auto& wait : waits) {
        // The time is moved first and the tick posted after it, because the text is worked out
        // when the tick arrives.
        WallClock::set(test::kStartTime + wait.elapsed);
        post(notif::kSecTick);
        EXPECT_EQ(clock->getString(), wait.shows) << wait.elapsed;
    }

    // The league drink sets the fish hopping at once; the clock gives way at the next tick.
    const BramfinBase* fish = childrenOf<BramfinBase>(map).at(0);
    EXPECT_EQ(fish->getCurrentLabel(), "stop");
    // The point is given first and the notice follows. No tick comes in between, which is why the
    // clock is still visible after the fish has begun to hop.
    E::getInstance()->addCompetitionPoint(1, false);
    post(notif::kCompetitionPointRecoverByItem);
    EXPECT_EQ(fish->getCurrentLabel(), "hop");
    EXPECT_TRUE(clock->isVisible());

    // Once the point is back, the call to compete takes the clock's place for good.
    post(notif::kSecTick);
    EXPECT_FALSE(clock->isVisible());
    // The clock ends on zero although the test's time never ran out: the point came back early,
    // through the drink.
    EXPECT_EQ(clock->getString(), "00:00");
    EXPECT_FALSE(caption->isVisible());
    const Label* call = labelSaying(layer, text("map_layer_title", ""));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->getPosition(), call->getParent()->getContentSize().center());
    // Spending the point again puts the player back where the test began, yet this layer does not
    // return to waiting.
    E::getInstance()->useCompetitionPoint();
    post(notif::kSecTick);
    EXPECT_FALSE(clock->isVisible()) << "the clock stays stopped";
    EXPECT_EQ(clock->getString(), "00:00");
}

TEST_F(LeagueScreensTest, AfterAWinTheMapOpensTheNextBallAndMovesOn) {
    const auto matches = CompetitionManager::getInstance()->getLeagueCompetitions();
    ASSERT_GE(matches.size(), 3u);
    // The second match is now the current one, so the first is the one just won. The cells come in
    // the order of the matches: cells[0] is the won one and cells[1] the next.
    B::getInstance()->setCompetitionId(matches[1]->getId());
    // Created before the layer, so that even a notice sent early in the animation would be logged.
    EventLog events{notif::kMapWinEffectDidFinish};
    auto* layer = place(screen(), MapLayer::create(true), {});
    Node* map = mapOf(layer);
    ASSERT_NE(map, nullptr);
    const auto cells = childrenOf<MapCell>(map);
    ASSERT_EQ(cells.size(), matches.size());
    const float won = cells[0]->getPositionX();
    const float next = cells[1]->getPositionX();
    // The map's x that brings the next cell to the middle of the screen, 426, kept between 852 -
    // width and 0 so that no bare edge shows. A cell at 900 on a map 3000 wide gives -474; a cell
    // at 300 would give 126 and is held at 0.
    const float centred = std::max(std::min(426 - next, 0.0f), 852 - map->getContentSize().width);

    // The next ball stands over what lies on the map, at its spot on the cell.
    const auto balls = childrenOf<ActorBase>(map);
    // The ball is told from the other actors on the map by its z-order of 4.
    const auto ball =
        std::find_if(balls.begin(), balls.end(), [](const ActorBase* one) { return one->getLocalZOrder() == 4; });
    ASSERT_NE(ball, balls.end());
    // The ball is a child of the map, not of the cell. Its spot is therefore worked out from the
    // cell's bottom left corner, which is the cell's centre less half its size.
    const Vec2 corner = cells[1]->getPosition() - cells[1]->getContentSize().center();
    EXPECT_EQ((*ball)->getPosition(), corner + Vec2(128, 82));
    const auto onCurrent = cells[1]->getChildren();
    // The current cell's children end with the plate and then the marker, as on the map without a
    // win. The plate passes its opacity on, so the number on it fades together with it.
    EXPECT_TRUE(onCurrent.at(onCurrent.size() - 2)->isCascadeOpacityEnabled()) << "the number plate grows in";
    EXPECT_EQ(onCurrent.back()->getOpacity(), 0) << "and so does the marker over it";
    // Half the distance between the cells is added to the final x, which puts the point between
    // them where the next cell will end up. For cells at 600 and 800 the map starts 100 further
    // right than it stops.
    EXPECT_FLOAT_EQ(map->getPositionX(), centred + (next - won) / 2) << "between the two cells";

    advance(1);
    tap(cells[1]);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr) << "no match while the animation runs";
    // Waits in steps of a second and stops as soon as the animation is over. After twelve steps it
    // gives up, so an animation that hangs fails the check below instead of blocking the test.
    for (int second = 0; second < 12 && layer->isWinAnimationPending(); ++second)
        advance(1);
    EXPECT_FALSE(layer->isWinAnimationPending());
    // The whole list is compared, so a second finish notice would fail as well as none.
    EXPECT_EQ(events.names(), std::vector<std::string>{notif::kMapWinEffectDidFinish});
    // Only now has the map covered the second half of the way and stands with the next cell in the
    // middle.
    EXPECT_FLOAT_EQ(map->getPositionX(), centred);
}

TEST_F(LeagueScreensTest, TheMedalBoardShowsTheLeaguesBeforeTheConqueredOneAndItsNameUnderALock) {
    const std::vector<League*> leagues = LeagueManager::getInstance()->getLeagues();
    ASSERT_GE(leagues.size(), 5u);
    // League 3 is the one just conquered, which splits the board into the leagues before it,
    // itself and those after it.
    auto* popup = place(screen(), MedalGetPopup::create(3), {});
    const Node* board = nullptr;
    // The pattern "//.*" visits nodes at every depth, and returning true ends the search. The
    // board is therefore found wherever the popup keeps it.
    popup->enumerateChildren("//.*", [&](Node* node) {
        if (draws(node, "images/league_victory_medal_bg.png"))
            board = node;
        return board != nullptr;
    });
    ASSERT_NE(board, nullptr);
    // The return type is written out because one path returns a const Sprite* and the other
    // nullptr, from which a lambda cannot work out a single type.
    const auto pictureAt = [board](Vec2 slot) -> const Sprite* {
        for (const Node* child : board->getChildren()) {
            const auto* picture = dynamic_cast<const Sprite*>(child);
            if (picture && !dynamic_cast<const Label*>(child) && child->getPosition() == slot)
                return picture;
        }
        return nullptr;
    };
    struct Case {
        Vec2 slot;
        std::string picture;
        std::string caption;
    };
    // Leagues 1 and 2 show their medals, 3 is still a lock but already has its name, and 4 and 5
    // are locks with question marks. The slots are 128 apart, four to a row, so the fifth starts
    // the next row, 124 lower.
    const Case cases[] = {
        {{94, 371}, "images/illust_league_medal_s_1.png", leagues[0]->getShortName()},
        {{222, 371}, "images/illust_league_medal_s_2.png", leagues[1]->getShortName()},
        {{350, 371}, "images/league_victory_medal_icon_lock.png", leagues[2]->getShortName()},
        {{478, 371}, "images/league_victory_medal_icon_lock.png", "???"},
        {{94, 247}, "images/league_victory_medal_icon_lock.png", "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Sprite* slot = pictureAt(c.slot);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(draws(slot, c.picture));
        // The cast only serves labelSaying, which takes a node that is not const; the slot is not
        // changed.
        const Label* caption = labelSaying(const_cast<Sprite*>(slot), c.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), Vec2(44, -13));
    }

    popup->showAnimation([] {});
    // At 1.5 seconds the medal has to be on the board while the button is still missing; a second
    // later the button must be there too.
    advance(1.5f);
    const Sprite* landed = nullptr;
    for (const Node* child : board->getChildren()) {
        // The medal and the lock can share this place, so the slot alone is not enough and the
        // picture has to match as well.
        if (child->getPosition() == Vec2(350, 371) && draws(child, "images/illust_league_medal_s_3.png"))
            landed = static_cast<const Sprite*>(child);
    }
    ASSERT_NE(landed, nullptr) << "the conquered league's medal lands on its lock";
    EXPECT_FALSE(shows(text("medal_get_popup_ok", ""))) << "the button comes once the medal has landed";
    advance(1);
    EXPECT_TRUE(shows(text("medal_get_popup_ok", "")));
}

TEST_F(LeagueScreensTest, EveryLeaguesShortNameKeepsItsSizeAndClearsItsNeighboursInEveryLanguage) {
    // Past the last league every name is shown.
    const int pastTheLast = static_cast<int>(LeagueManager::getInstance()->getLeagues().size()) + 1;
    // The id passed is the number of leagues plus one, so each league counts as coming before the
    // conquered one and none is left with question marks.
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        // The names come from the master data, so it is reloaded after the language is picked, and
        // only then is the popup made.
        LanguageUtils::reloadMasterData();
        auto* popup = place(screen(), MedalGetPopup::create(pastTheLast), {});
        // Captions of one row hang on slots with the very same y, so a float can serve as the key
        // here.
        std::map<float, std::vector<std::pair<float, float>>> rows; // y -> the captions' left and right edges
        popup->enumerateChildren("//.*", [&](Node* node) {
            const auto* caption = dynamic_cast<const Label*>(node);
            // The captions are recognised by their place under a slot. False is returned on both
            // paths, so the search goes on through the whole popup.
            if (!caption || caption->getPosition() != Vec2(44, -13))
                return false;
            EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 19) << caption->getString();
            EXPECT_FLOAT_EQ(caption->getScale(), 1) << caption->getString();
            const Node* slot = caption->getParent();
            // Brings the caption from its slot's coordinates to the board's: the slot's left edge
            // plus the caption's x. With the edge at 50, x 44 and a width of 100, the centre is 94
            // and the name reaches from 44 to 144.
            const float centre = slot->getBoundingBox().getMinX() + caption->getPositionX();
            const float half = caption->getContentSize().width / 2;
            rows[slot->getPositionY()].emplace_back(centre - half, centre + half);
            return false;
        });
        ASSERT_FALSE(rows.empty());
        for (auto& [y, edges] : rows) {
            // Sorted by the left edge, so that it is enough to compare each name with the one
            // right before it.
            std::sort(edges.begin(), edges.end());
            for (std::size_t i = 1; i < edges.size(); ++i)
                EXPECT_LT(edges[i - 1].second, edges[i].first) << "two names meet in the row at " << y;
            // The outermost names of a row must also stay inside the board, between 0 and 572.
            EXPECT_GT(edges.front().first, 0);
            EXPECT_LT(edges.back().second, 572);
        }
        popup->removeFromParent();
    }
    // The picked language and the master data are shared by the whole program, so both are put
    // back for the tests that follow.
    LanguageUtils::setPickedLanguage(Language::None);
    LanguageUtils::reloadMasterData();
}

TEST_F(LeagueScreensTest, TheChampionsCeremonyStandsAsDrawn) {
    runScene(LeagueVictoryScene::createScene(1, 250, true, true));
    // A missing label gives (-1, -1), a place that no check expects. The comparison then fails
    // with a readable value instead of following a null pointer.
    const auto labelAt = [](std::string_view key) {
        Label* label = labelSaying(screen(), text(key, ""));
        return label ? label->getPosition() : Vec2(-1, -1);
    };
    // The run, the throw and the title.
    advance(15);
    // The name of league 1 is put into the title's text, so the label is found by its finished
    // words.
    const std::string title = format(text("league_victory_scene_title", ""), text("league_name_1", ""));
    Label* titleLabel = labelSaying(screen(), title);
    ASSERT_NE(titleLabel, nullptr);
    EXPECT_EQ(titleLabel->getPosition(), Vec2(217, 85)) << "sunk in from its place";
    EXPECT_EQ(titleLabel->getParent()->getPosition(), Vec2(425, 825));
    EXPECT_EQ(titleLabel->getParent()->getLocalZOrder(), 2);
    EXPECT_EQ(labelAt("league_victory_scene_proceed"), Vec2(617, 44));
    const auto* fish = find<BramfinBase>();
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->isFlipX()) << "it turns as it lands";
    // The height is taken less the fish's own getJumpShadowY, so that part of the expected place
    // comes from the fish and is not fixed here.
    EXPECT_EQ(fish->getPosition(), Vec2(533, 387 - fish->getJumpShadowY()));

    // The experience and the gauge, then the medal.
    tap(Vec2{426, 600});
    advance(8);
    // Asserted before the second tap, which is the one that leads on to the medal; a tap that came
    // too early would leave the rest of the test out of step.
    ASSERT_TRUE(shows(text("league_victory_scene_proceed", "")));
    tap(Vec2{426, 600});
    advance(2.2f);
    const std::string medalWords =
        format(text("league_victory_scene_medal_get", ""), LeagueManager::getInstance()->getLeague(1)->getMedalName());
    const Label* medalLabel = labelSaying(screen(), medalWords);
    ASSERT_NE(medalLabel, nullptr);
    EXPECT_EQ(medalLabel->getPosition(), Vec2(433, 886));
    // The places of all the medal layer's children in their order. Comparing the complete list
    // also shows that there is no fourth one.
    std::vector<Vec2> medalLayer;
    for (const Node* child : medalLabel->getParent()->getChildren())
        medalLayer.push_back(child->getPosition());
    EXPECT_EQ(medalLayer, (std::vector<Vec2>{{426, 815}, {433, 886}, {426, 758}})) << "the glow, the words, the medal";

    // The medal's popup, the photo and its popup, then the prizes under the second shower of confetti.
    for (int second = 0; second < 10 && !shows(text("medal_get_popup_ok", "")); ++second)
        advance(1);
    // The loop above gives the popup up to ten seconds. If it has not come by then, this is the
    // step that has no button to tap.
    tapText(text("medal_get_popup_ok", ""));
    for (int second = 0; second < 10 && !find<LeaguePhotoPopup>(); ++second)
        advance(1);
    // Lets the photo's popup finish opening before its button is used.
    settle();
    tapText(text("league_photo_popup_ok", ""));
    settle();
    const auto showers = childrenOf<ConfettiLayer>(screen());
    // Another shower may still be on the screen, so this one is picked by its place, 300 above the
    // middle.
    const auto second = std::ranges::find_if(
        showers, [](const ConfettiLayer* shower) { return shower->getPosition() == kScreenCenter + Vec2(0, 300); });
    ASSERT_NE(second, showers.end());
    EXPECT_EQ((*second)->getLocalZOrder(), 0) << "behind the cast";
}

TEST_F(LeagueScreensTest, AVictoryPaysAndMovesOnOnlyWhenFirstShownAndAlwaysRecordsItself) {
    struct Case {
        bool isResume;
        int leagueAfter;
        bool paid;
    };
    // The resumed one comes after the first showing, as it does in play: it pays nothing and leaves the league.
    for (const Case& c : {Case{false, 2, true}, Case{true, 2, false}}) {
        SCOPED_TRACE(c.isResume ? "resumed" : "first showing");
        // Both rounds start from the boss match of league 1. The league itself is not set back, so
        // the resumed round begins in league 2 and has to stay there.
        B::getInstance()->setCompetitionId(CompetitionManager::getInstance()->findBossCompetition(1)->getId());
        const int coinsBefore = E::getInstance()->getCoin();

        runScene(LeagueVictoryScene::createScene(1, 345, true, c.isResume));
        ASSERT_NE(find<LeagueVictoryScene>(), nullptr);
        EXPECT_EQ(LeagueManager::getCurrentLeagueId(), c.leagueAfter);
        // Asks only whether the coins have grown, not by how much, so the check does not depend on
        // the size of the prize.
        EXPECT_EQ(E::getInstance()->getCoin() > coinsBefore, c.paid);
        // Read back after both kinds of showing. The parameters are the league, the 345 and the
        // first-win flag that were given to createScene, so a resumed ceremony can be built again
        // from them.
        const GameStateManager::SavedState saved = GameStateManager::loadState();
        EXPECT_EQ(saved.state, GameStateManager::State::STATE_LEAGUE_VICTORY);
        EXPECT_EQ(saved.parameter1, 1);
        EXPECT_EQ(saved.parameter2, 345);
        EXPECT_EQ(saved.parameter3, 1) << "the master's first win";
    }
}

TEST_F(LeagueScreensTest, AnOpeningBillsTheMatchStageByStageAndGoesOnToIt) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    const Competition* special = nullptr;
    // Goes through the ids from 1 up to 999 and stops at the first special match. An id may have
    // no match, hence the test for null before the type is asked for.
    for (int id = 1; id < 1000 && !special; ++id) {
        const Competition* match = matches->getCompetition(id);
        if (match && match->getEnemyType() == Competition::EnemyType::Special)
            special = match;
    }
    ASSERT_NE(special, nullptr);
    const Competition* master = matches->findBossCompetition(1);
    ASSERT_NE(master, nullptr);
    // Works from the match's own league, not the current one, since the cases jump between
    // matches.
    const auto leagueName = [](const Competition* match) {
        return LeagueManager::getInstance()->getLeague(match->getLeagueId())->getDisplayName();
    };

    struct Case {
        const Competition* match;
        std::string title;
        std::string name;
        float nameSize; // two points less for each letter beyond the sixth
    };
    // The size is 32 less 2 for each letter past the sixth: 10 letters give 24 and 12 give 20. For
    // the 24 letters of the last name this would be 32 - 36 = -4, so the size stops at 12. The
    // titles differ as well: a special match names league and rank on two lines, the master's has
    // a text of its own.
    const Case cases[] = {
        {special, leagueName(special) + "\n" + special->getRankName(), "Fennel", 32},
        {master, format(text("map_detail_popup_master", ""), leagueName(master)), "Fennelweed", 24},
        {special, leagueName(special) + "\n" + special->getRankName(), "Fennelweedss", 20},
        // Longer than any name the game gives: the rule would leave no size at all.
        {special, leagueName(special) + "\n" + special->getRankName(), "Fennelweedsfennelweedsfe", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        allowMissingResources(); // The fish are not drawn here.
        // The match and the fish's name are stored before the scene is created, which puts both on
        // its labels.
        B::getInstance()->setCompetitionId(c.match->getId());
        B::getInstance()->saveName(c.name);
        runScene(CompetitionOpeningScene::createScene(0, 0));
        Node* opening = screen();

        const Label* title = labelSaying(opening, c.title);
        ASSERT_NE(title, nullptr);
        // The plate begins unseen and at twice its size, and then lands. It is kept in a variable
        // so that its opacity can be compared again after the landing.
        const Node* plate = title->getParent();
        EXPECT_EQ(plate->getPosition(), Vec2(425, 822));
        EXPECT_EQ(plate->getLocalZOrder(), 2);
        EXPECT_EQ(plate->getOpacity(), 0);
        EXPECT_FLOAT_EQ(plate->getScale(), 2);
        EXPECT_EQ(title->getPosition(), Vec2(223, 92));
        EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 44);
        EXPECT_EQ(title->getColor(), palette::kBrown);
        // The bars are picked by their z-order of 3 alone, so the comparison also shows that
        // nothing else in the scene uses that z.
        std::vector<std::pair<Vec2, int>> bars;
        for (const Node* child : opening->getChildren()) {
            if (child->getLocalZOrder() == 3)
                bars.emplace_back(child->getPosition(), child->getLocalZOrder());
        }
        EXPECT_EQ(bars, (std::vector<std::pair<Vec2, int>>{{{426, 1076}, 3}, {{426, 70}, 3}}));
        // The next stage of the billing hangs on this callback, which must be waiting from the
        // beginning.
        EXPECT_TRUE(opening->getScheduler()->isScheduled("showLine", opening));

        advance(2.65f); // the plate's landing, the shines, the confetti and a moment more
        EXPECT_EQ(plate->getOpacity(), 255);
        const auto* confetti = find<ConfettiLayer>();
        ASSERT_NE(confetti, nullptr);
        EXPECT_EQ(confetti->getPosition(), Vec2(visibleRect().center().x, 822));
        EXPECT_EQ(confetti->getLocalZOrder(), 1);
        const Label* versus = labelSaying(opening, text("common_vs", ""));
        ASSERT_NE(versus, nullptr);
        EXPECT_EQ(versus->getPosition(), Vec2(430, 663));
        EXPECT_FLOAT_EQ(versus->getTTFConfig().fontSize, 40);
        EXPECT_EQ(versus->getLocalZOrder(), 2);
        // From here to the end of the checks on the names the scene is in motion: the label
        // already has its final size and colour, but not yet its full opacity.
        const Label* mine = labelSaying(opening, c.name);
        ASSERT_NE(mine, nullptr);
        EXPECT_FLOAT_EQ(mine->getTTFConfig().fontSize, c.nameSize);
        EXPECT_EQ(mine->getColor(), palette::kBrown);
        EXPECT_LT(mine->getOpacity(), 255) << "it is still coming down";

        // This makes 3.25 seconds since the scene began, by when the names have come to rest.
        advance(0.6f);
        EXPECT_EQ(mine->getPosition(), Vec2(257, 649));
        EXPECT_EQ(mine->getOpacity(), 255);
        const Label* theirs = labelSaying(opening, matches->getOpponentName(false));
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(theirs->getPosition(), Vec2(597, 649));
        std::vector<Vec2> underlines;
        for (const Node* child : opening->getChildren()) {
            // Only lines at their full width are counted: one with another x scale is passed over,
            // and the list then comes out too short.
            if (child->getPositionY() == 610 && child->getScaleX() == 1)
                underlines.push_back(child->getPosition());
        }
        EXPECT_EQ(underlines, (std::vector<Vec2>{{256, 610}, {596, 610}}));

        advance(1); // the fish come in from both sides, then their shadows darken
        std::vector<std::pair<Vec2, float>> fish;
        // The list follows the order of the children, so the fish at the left is expected first.
        // The two are tilted by the same angle, 30, in opposite directions.
        for (const BramfinBase* one : childrenOf<BramfinBase>(opening)) {
            fish.emplace_back(one->getPosition(), one->getRotation());
            EXPECT_FLOAT_EQ(one->getScale(), 1.1f);
        }
        EXPECT_EQ(fish, (std::vector<std::pair<Vec2, float>>{{{207, 416}, -30}, {{646, 416}, 30}}));
        std::vector<Vec2> shadows;
        for (const Node* child : opening->getChildren()) {
            // A shadow that is still darkening has less than full opacity and is not counted, so
            // this also checks that the second given was enough.
            if (child->getPositionY() == 236 && child->getOpacity() == 255)
                shadows.push_back(child->getPosition());
        }
        EXPECT_EQ(shadows, (std::vector<Vec2>{{215, 236}, {637, 236}}));

        advance(4.5f); // the white flash and the fade through it
        EXPECT_NE(find<CompetitionScene>(), nullptr);
        // The opening has to be replaced and not just covered. The next case then starts a scene
        // of its own without remains of this one.
        EXPECT_EQ(find<CompetitionOpeningScene>(), nullptr);
    }
}

TEST_F(LeagueScreensTest, TheWayToTheMapMakesTheOpponentsTexturesAndKeepsTheBackKeyOut) {
    // Thrown away first, so that finding the textures at the end shows that this very loading made
    // them.
    PatternManager::getInstance()->removeTextures(PatternSlot::Enemy);
    runScene(CompetitionLoadingScene::createScene(false));
    const Label* moving = labelSaying(screen(), text("competitino_manager_move", ""));
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->getPosition(), Vec2(429, 527));
    EXPECT_FLOAT_EQ(moving->getTTFConfig().fontSize, 36);
    EXPECT_EQ(moving->getColor(), Color3B(140, 72, 14));
    pressBack();
    // A short moment, enough for the key to be handled but too short for the loading to go on to
    // the map by itself.
    advance(0.05f);
    EXPECT_NE(dynamic_cast<CompetitionLoadingScene*>(screen()), nullptr) << "the back key leads nowhere";
    // Looks once a second for the map and gives up after ten, so a loading that never ends fails
    // below instead of blocking the test.
    for (int second = 0; second < 10 && !dynamic_cast<MapBaseScene*>(screen()); ++second)
        advance(1);
    EXPECT_NE(dynamic_cast<MapBaseScene*>(screen()), nullptr);
    EXPECT_TRUE(PatternManager::getInstance()->hasTextures(PatternSlot::Enemy));
}

TEST_F(LeagueScreensTest, ACutInOpensTypesItsLineWithTheSpeakingPortraitAndClosesOnce) {
    auto* cutin = place(screen(), CompetitionBreederCutin::create(), {}, 6);
    ASSERT_NE(cutin, nullptr);
    // A counter and not a flag, because a second call of the callback is just what the last check
    // has to notice.
    int finished = 0;
    cutin->start([&] { ++finished; });
    // The banner, the portrait and the line hang on this first child, so opening the cut-in is a
    // matter of scaling one node.
    const Node* container = cutin->getChildren().at(0);
    // Counts only sprites that are visible. The texture is compared, so a portrait that changes
    // its picture is counted under the new file and no longer under the old one.
    const auto showing = [container](std::string_view file) {
        const rill::Texture2D* picture = sprite(file)->getTexture();
        return std::ranges::count_if(container->getChildren(), [picture](const Node* child) {
            const auto* one = dynamic_cast<const Sprite*>(child);
            return one && one->isVisible() && one->getTexture() == picture;
        });
    };
    // The banner is flat at first and unfolds in height. By 0.7 seconds it is fully open, and the
    // portrait has changed to its second picture.
    EXPECT_EQ(container->getScaleY(), 0);
    EXPECT_EQ(showing("images/league_event_cutin_hero-1.png"), 1);
    advance(0.7f);
    EXPECT_NEAR(container->getScaleY(), 1, 0.001);
    EXPECT_EQ(showing("images/league_event_cutin_hero-1.png"), 0) << "one portrait, which now speaks";
    EXPECT_EQ(showing("images/league_event_cutin_hero-2.png"), 1);
    // Steps of a tenth of a second, ten seconds at the most. The loop stops close to the moment of
    // closing, so the checks below see the state right after the callback.
    for (int step = 0; step < 100 && finished == 0; ++step)
        advance(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cutin->isVisible());
    EXPECT_EQ(cutin->getParent(), screen()) << "hidden, not removed";
    // One more second after the end, in which the callback must not come again.
    advance(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(LeagueScreensTest, EachCutInKindLaysOutItsBannerAndItsLineAlike) {
    struct Kind {
        std::function<CompetitionCutinBase*()> make;
        std::string line;
        std::string background, portrait, icon;
        Vec2 portraitAt;
    };
    const std::string fish = B::getInstance()->getName();
    const std::string creature = SupportZelkieManager::getInstance()->getSupportZelkie(1)->getName();
    // What the two kinds may differ in is listed here: the words, three pictures and the
    // portrait's place, 718 against 711 in height. The fixed numbers below have to hold for both.
    const Kind kinds[] = {
        {[] { return CompetitionBreederCutin::create(); },
         format(text("competition_breeder_cutin", ""), fish),
         "images/league_event_cutin_bg_hero.png",
         "images/league_event_cutin_hero-1.png",
         "images/league_event_cutin_notification.png",
         {426, 718}},
        {[] { return CompetitionZelkieCutin::create(1); },
         format(text("competition_zelkie_cutin", ""), creature),
         "images/league_event_cutin_bg_zelkie.png",
         "images/illust_zelkie_cutin_1-1.png",
         "images/league_event_cutin_note.png",
         {426, 711}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.background);
        CompetitionCutinBase* cutin = kind.make();
        ASSERT_NE(cutin, nullptr);
        place(screen(), cutin, {}, 6);
        const Node* container = cutin->getChildren().at(0);
        EXPECT_EQ(container->getPosition(), Vec2::ZERO);
        // The anchor lies at the background's own height, 718 out of 1136. Scaling goes around the
        // anchor, so the banner opens from its middle and not from the bottom of the screen.
        EXPECT_FLOAT_EQ(container->getAnchorPoint().y, 718.0f / 1136);
        // Gives each place where a picture stands on the container, hidden ones included. A
        // picture that is missing gives an empty list, which then fails the comparison.
        const auto at = [container](std::string_view file) -> std::vector<Vec2> {
            const rill::Texture2D* picture = sprite(file)->getTexture();
            std::vector<Vec2> places;
            for (const Node* child : container->getChildren())
                if (const auto* one = dynamic_cast<const Sprite*>(child); one && one->getTexture() == picture)
                    places.push_back(one->getPosition());
            return places;
        };
        EXPECT_EQ(at(kind.background), std::vector<Vec2>{Vec2(426, 718)});
        EXPECT_EQ(at(kind.portrait), std::vector<Vec2>{kind.portraitAt});
        EXPECT_EQ(at("images/league_event_cutin_black.png"), (std::vector<Vec2>{{426, 931}, {426, 503}}));
        EXPECT_EQ(at(kind.icon), std::vector<Vec2>{Vec2(619, 745)});
        // Cast to MyLabel because the kerning below is asked of that type.
        const auto* line = dynamic_cast<const MyLabel*>(labelSaying(cutin, kind.line));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getParent()->getPosition(), Vec2(426, 503)) << "in the bottom band";
        EXPECT_EQ(line->getPosition(), Vec2(426, 48));
        EXPECT_FLOAT_EQ(line->getTTFConfig().fontSize, 32);
        // Negative kerning draws the letters closer together than the font would.
        EXPECT_FLOAT_EQ(line->getAdditionalKerning(), -1.6f);
        EXPECT_EQ(line->getColor(), Color3B(255, 255, 255));
        // The cut-in has not been started here, and the line stays hidden until then.
        EXPECT_FALSE(line->isVisible());
        // Taken off so that the second kind is looked at on its own.
        cutin->removeFromParent();
    }
}

TEST_F(LeagueScreensTest, ALeagueScreenThatOutlivesItsListenersGoesQuietly) {
    // A director reset frees every listener before the screens that hold them.
    allowMissingResources();
    // With a next match set and the point spent, the map is created in its waiting state.
    B::getInstance()->setCompetitionId(2);
    E::getInstance()->useCompetitionPoint();
    const std::function<rill::Node*()> makers[] = {
        [] { return MapBaseScene::create(false); },
        [] { return MapLayer::create(false); },
        [] { return CompetitionScene::create(0, 0); },
        [] { return CompetitionLoadingScene::create(false); },
    };
    for (const auto& make : makers) {
        // The screen is created but never run as a scene. This reference and the autorelease pool
        // are then what keeps it alive.
        RefPtr<rill::Node> screen(make());
        ASSERT_NE(screen, nullptr);
        // Done while the screen still exists, so the listeners it knows of are gone before it is.
        rill::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
        // Giving up the reference leaves the pool's hold. Clearing the pool releases that too, so
        // the screen is destroyed here, inside the loop, and not at some later frame.
        screen = nullptr;
        rill::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

TEST_F(LeagueScreensTest, YellsAreWhiteWordsFromBeyondTheEdgeAndSomeAreLarge) {
    // In the narrowest window, whose picture is 640 wide from x 106, as on the desktop.
    rill::GLView* view = rill::Director::getInstance()->getGLView();
    // Kept so that the window can be put back at the end.
    const Size frame = view->getFrameSize();
    view->setFrameSize(640, 1136);
    // NO_BORDER uses the larger of 640 / 852 and 1136 / 1136, so the scale is 1. Of the 852 points
    // 212 do not fit, which cuts off 106 on each side.
    view->setDesignResolutionSize(852, 1136, rill::ResolutionPolicy::NO_BORDER);
    ASSERT_FLOAT_EQ(visibleRect().getMinX(), 106);
    auto* crowd = place(screen(), CompetitionYellLayer::create(), {});
    // Enough yells for some large ones to turn up, while they still have to stay fewer than a
    // third, that is below 20.
    constexpr int kYells = 60;
    for (int i = 0; i < kYells; ++i)
        crowd->yell();
    ASSERT_EQ(crowd->getChildrenCount(), static_cast<std::size_t>(kYells));
    int large = 0;
    for (const Node* child : crowd->getChildren()) {
        const auto* yell = dynamic_cast<const Label*>(child);
        ASSERT_NE(yell, nullptr);
        const float size = yell->getTTFConfig().fontSize;
        // The sizes form two groups, 20 to 30 and 35 to 45, with nothing in between. That is why
        // the line below can tell a large one simply by asking for 35 or more.
        EXPECT_TRUE((size >= 20 && size <= 30) || (size >= 35 && size <= 45)) << size;
        large += size >= 35;
        EXPECT_EQ(yell->getTTFConfig().outlineSize, 0);
        // The white is looked for in the text colour, not in the node's colour.
        EXPECT_EQ(yell->getTextColor(), Color4B(255, 255, 255, 255));
        EXPECT_EQ(yell->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(yell->getPositionX(), visibleRect().size.width + 100);
    }
    EXPECT_GT(large, 0);
    EXPECT_LT(large, kYells / 3);
    // Each goes once it has crossed the whole width: its right end is past the picture's left edge.
    std::vector<rill::RefPtr<Node>> yells(crowd->getChildren().begin(), crowd->getChildren().end());
    // The references taken above keep the yells alive past this point. Each one leaves the layer
    // when it is across, and without them the places below could no longer be read.
    advance(4.1f);
    EXPECT_EQ(crowd->getChildrenCount(), 0u) << "each crosses and goes";
    for (const auto& yell : yells)
        EXPECT_LT(yell->getBoundingBox().getMaxX(), visibleRect().getMinX());
    // The frame goes back first and the resolution is set after it, since the scale is worked out
    // from the frame's size.
    view->setFrameSize(frame.width, frame.height);
    view->setDesignResolutionSize(852, 1136, rill::ResolutionPolicy::NO_BORDER);
}

TEST_F(LeagueScreensTest, TheRankGaugeComesDownBehindTheTitleOfAWin) {
    runScene(CompetitionResultScene::createScene(120, 0, 0, -1));
    // Short enough to catch the gauge while it is still moving.
    advance(0.3f);
    const auto* gauge = find<PlayerGageBase>();
    ASSERT_NE(gauge, nullptr);
    const Label* title = labelSaying(screen(), text("competition_result_scene_top_title", ""));
    ASSERT_NE(title, nullptr);
    const Node* plate = title->getParent();
    // Z-orders can be compared only between children of the same node, so the common parent is
    // asserted first.
    ASSERT_EQ(plate->getParent(), gauge->getParent());
    EXPECT_LT(gauge->getLocalZOrder(), plate->getLocalZOrder());
    // Without an overlap the order checked above would make no visible difference.
    EXPECT_TRUE(gauge->getBoundingBox().intersectsRect(plate->getBoundingBox())) << "it is on its way down";
}

TEST_F(LeagueScreensTest, TheWonMatchsScreenStandsAsDrawn) {
    runScene(CompetitionResultScene::createScene(120, 0, 0, -1));
    Node* won = screen();
    struct Picture {
        std::string_view file;
        std::vector<Vec2> places;
    };
    // Each picture is listed with all its places, so one too many fails just as a missing one
    // does. The mood picture is drawn twice.
    for (const Picture& p : {Picture{"images/league_result_background_1.png", {{426, 793}}},
                             Picture{"images/league_result_mood_win.png", {{467, 718}, {517, 758}}},
                             Picture{"images/league_result_light.png", {{426, 966}}},
                             Picture{"images/league_result_window.png", {{426, 241}}},
                             Picture{"images/league_result_exp_bg.png", {{329, 212}}}}) {
        std::vector<Vec2> places;
        for (const Node* child : won->getChildren()) {
            if (draws(child, p.file))
                places.push_back(child->getPosition());
        }
        EXPECT_EQ(places, p.places) << p.file;
    }
    // The shines are found by type and compared in the order they were added.
    std::vector<Vec2> shines;
    for (const Node* child : won->getChildren()) {
        if (dynamic_cast<const Shine*>(child))
            shines.push_back(child->getPosition());
    }
    EXPECT_EQ(shines, (std::vector<Vec2>{{294, 1048}, {573, 1047}, {231, 911}, {623, 914}}));

    // No match is chosen in this test, so the first of the list is the one the screen is expected
    // to speak of.
    const Competition* match = CompetitionManager::getInstance()->getCompetitions().front();
    const std::string league = LeagueManager::getInstance()->getLeague(match->getLeagueId())->getDisplayName();
    // The text holds two tags: the league's name is filled in first, the match's number second.
    const std::string cleared = replaceCompetitionNumTag(
        replaceLeagueNameTag(text("competition_result_scene_clear", ""), league), match->getMatchNumber());
    struct Words {
        std::string words;
        Vec2 at;
        float size;
        Size box;
        Color3B color;
        // None is the default, so only the title has to name another overflow.
        Label::Overflow overflow = Label::Overflow::None;
    };
    const Color3B brown{140, 72, 14};
    // Only the title shrinks, as German needs; the window's texts fit their boxes in every language.
    for (const Words& w :
         {Words{
              text("competition_result_scene_top_title", ""), {195, 69}, 30, {260, 94}, brown, Label::Overflow::Shrink},
          Words{text("competition_result_scene_bottom_title", ""), {427, 441}, 32, {430, 66}, brown},
          Words{cleared, {427, 332}, 28, {510, 116}, brown},
          Words{text("competition_result_scene_exp_headline", ""), {145, 77}, 18, {}, {255, 247, 224}},
          Words{text("competition_result_scene_ok", ""), {253, 51}, 32, {}, {255, 255, 255}}}) {
        SCOPED_TRACE(w.words);
        const Label* label = labelSaying(won, w.words);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), w.at);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, w.size);
        // An empty size stands for a label without a fixed box, as the headline and the button
        // have it.
        EXPECT_EQ(label->getDimensions(), w.box);
        EXPECT_EQ(label->getOverflow(), w.overflow);
        // An outlined label carries its colour as the text's, a plain one as the node's.
        const bool outlined = label->getTTFConfig().outlineSize > 0;
        // Comparing the wrong one of the two colours would not show the colour that is seen, hence
        // the choice by outline.
        EXPECT_EQ(outlined ? Color3B(label->getTextColor()) : label->getColor(), w.color);
    }
    const Node* ok = labelSaying(won, text("competition_result_scene_ok", ""))->getParent();
    EXPECT_EQ(ok->getPosition(), Vec2(426, 91));
    EXPECT_EQ(ok->getContentSize(), Size(504, 98));
    EXPECT_FALSE(ok->isVisible()) << "until the gauge has filled";

    expectTheBreederAndTheFishOfAResult();
}

TEST_F(LeagueScreensTest, TheLostMatchsScreenStandsAsDrawn) {
    runScene(CompetitionResultLoseScene::createScene(120, -1));
    Node* lost = screen();
    struct Picture {
        std::string_view file;
        std::vector<Vec2> places;
    };
    // The window, the light and the background stand where they do after a win. The mood picture
    // is another one in other places, and two pale effects are added.
    for (const Picture& p : {Picture{"images/league_result_background_1.png", {{426, 793}}},
                             Picture{"images/league_result_mood_lose.png", {{459, 703}, {501, 733}}},
                             Picture{"images/league_result_light.png", {{426, 966}}},
                             Picture{"images/common_effect_pale.png", {{284, 1038}, {585, 935}}},
                             Picture{"images/league_result_window.png", {{426, 241}}}}) {
        std::vector<Vec2> places;
        for (const Node* child : lost->getChildren()) {
            if (draws(child, p.file))
                places.push_back(child->getPosition());
        }
        EXPECT_EQ(places, p.places) << p.file;
    }

    struct Words {
        std::string_view key;
        Vec2 at;
        float size;
        Size box;
    };
    // Every language's texts fit their boxes here as they are.
    for (const Words& w : {Words{"competition_result_lose_scene_top_title", {195, 69}, 30, {260, 94}},
                           Words{"competition_result_lose_scene_bottom_title", {427, 441}, 32, {430, 66}},
                           Words{"competition_result_lose_scene_bottom_desc", {427, 332}, 28, {510, 116}},
                           Words{"competition_result_scene_ok", {253, 51}, 32, {}}}) {
        // Traced by key and not by words, so a failure names the text whatever language is loaded.
        SCOPED_TRACE(w.key);
        const Label* label = labelSaying(lost, text(w.key, ""));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), w.at);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, w.size);
        EXPECT_EQ(label->getDimensions(), w.box);
        // This holds for the title too, which shrinks on the winner's screen but not here.
        EXPECT_EQ(label->getOverflow(), Label::Overflow::None);
    }
    const Node* plate = labelSaying(lost, text("competition_result_lose_scene_top_title", ""))->getParent();
    EXPECT_EQ(plate->getPosition(), Vec2(427, 972));
    EXPECT_EQ(plate->getContentSize(), Size(392, 138));
    const Node* ok = labelSaying(lost, text("competition_result_scene_ok", ""))->getParent();
    EXPECT_EQ(ok->getPosition(), Vec2(426, 91));
    EXPECT_EQ(ok->getContentSize(), Size(504, 98));
    // There is no gauge to wait for after a lost match, unlike on the winner's screen, where the
    // same button starts hidden.
    EXPECT_TRUE(ok->isVisible()) << "at once";

    expectTheBreederAndTheFishOfAResult();
}

TEST_F(LeagueScreensTest, TheLostMatchIsShownInTheLandscapeOfItsOwnLeague) {
    const std::vector<Competition*> matches = CompetitionManager::getInstance()->getCompetitions();
    const auto second =
        std::ranges::find_if(matches, [](const Competition* match) { return match->getLeagueId() == 2; });
    ASSERT_NE(second, matches.end());
    // The match belongs to league 2 while the player's league stays 1. The two disagree, so the
    // background drawn tells which of them the screen goes by: it has to be the match's.
    B::getInstance()->setCompetitionId((*second)->getId());
    ASSERT_EQ(E::getInstance()->getLeagueId(), 1);

    runScene(CompetitionResultLoseScene::createScene(120, -1));
    // Counts among the direct children of whatever scene is running, so it must be called after
    // runScene.
    const auto drawn = [](std::string_view file) {
        return std::ranges::count_if(screen()->getChildren(), [&](const Node* child) { return draws(child, file); });
    };
    EXPECT_EQ(drawn("images/league_result_background_2.png"), 1);
    EXPECT_EQ(drawn("images/league_result_background_1.png"), 0);
}

TEST_F(LeagueScreensTest, TheNewLeaguePopupShowsTheCurrentLeagueUnderItsSymbol) {
    struct Case {
        bool extra;
        int leagueId;
        int mapId;
    };
    // An ordinary league has a map of its own number, 2 and 2. An extra league need not: 102 is
    // drawn with the symbol of map 101.
    for (const Case& c : {Case{false, 2, 2}, Case{true, 102, 101}}) {
        SCOPED_TRACE(c.leagueId);
        // The ordinary id is set in both cases. For the extra league the flag and the id on Y are
        // set as well, and these then decide which league is current; the other case sets them
        // back to 0.
        E::getInstance()->setLeagueId(c.extra ? 8 : c.leagueId);
        Y::getInstance()->setExtraLeagueFlag(c.extra ? 1 : 0);
        Y::getInstance()->setExtraLeagueId(c.extra ? c.leagueId : 0);
        const League* league = LeagueManager::getInstance()->getCurrentLeague();
        ASSERT_NE(league, nullptr);
        // Makes sure that the settings above really lead to the league wanted, before its name is
        // used to find the popup's labels.
        ASSERT_EQ(league->getId(), c.leagueId);
        const std::string name = league->getDisplayName();
        if (c.extra) {
            EXPECT_TRUE(name.starts_with(text("tutorial_popup_title_extra_league", "")) && name.ends_with("2")) << name;
        }

        auto* popup = LeagueUnlockPopup::create(c.leagueId);
        ASSERT_NE(popup, nullptr);
        popup->open();
        settle();
        const Label* title = labelSaying(popup, name);
        ASSERT_NE(title, nullptr);
        const Node* window = title->getParent();
        EXPECT_EQ(window->getPosition(), Vec2(426, 568));
        EXPECT_EQ(window->getContentSize(), Size(572, 562));
        EXPECT_EQ(title->getPosition(), Vec2(288, 524));
        EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 32);
        const Label* message = labelSaying(popup, format(text("league_unlock_popup_body", ""), name));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getPosition(), Vec2(288, 221));
        EXPECT_FLOAT_EQ(message->getTTFConfig().fontSize, 28);
        // If either label had been shrunk to fit, the product would fall below 1.
        EXPECT_FLOAT_EQ(title->getScale() * message->getScale(), 1) << "at their own sizes";
        const auto symbol = std::ranges::find_if(window->getChildren(), [&](const Node* child) {
            return draws(child, format("images/illust_league_symbol_l_%d.png", c.mapId));
        });
        ASSERT_NE(symbol, window->getChildren().end());
        EXPECT_EQ((*symbol)->getPosition(), Vec2(286, 374));
        // The flash is a picture of its own, one point lower than the symbol. It comes first in
        // the children and is therefore drawn under it.
        EXPECT_EQ(picturesOn(window).front(), Vec2(286, 373)) << "the flash, behind the symbol";

        const Label* ok = labelSaying(popup, text("common_ok", ""));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getPosition(), Vec2(248, 49));
        EXPECT_EQ(ok->getParent()->getPosition(), Vec2(288, 88));
        tap(ok);
        // Time to close, so that the popup is gone before the name is looked for and before the
        // next case starts.
        settle();
        EXPECT_FALSE(shows(name));
    }
}

TEST_F(LeagueScreensTest, TheCommentatorWaitsForTheStageAndThenOffersTheStart) {
    int readies = 0;
    int starts = 0;
    // Both listeners are set before the box is created, so that no notice can be missed. They
    // count, since each of the two must come exactly once.
    listen(screen(), notif::kCompetitionCommentaryReady, [&] { ++readies; });
    listen(screen(), notif::kCompetitionReadyButtonTapped, [&] { ++starts; });
    auto* box = place(screen(), CompetitionCommentaryTextBox::create(), {426, 166});
    const Label* title = labelSaying(box, text("competition_scene_name", ""));
    ASSERT_NE(title, nullptr);
    const Node* plate = title->getParent();
    EXPECT_EQ(plate->getPosition(), Vec2(427, 319));
    EXPECT_TRUE(plate->isCascadeOpacityEnabled());
    EXPECT_EQ(title->getPosition(), Vec2(249, 34));
    EXPECT_EQ(title->getDimensions(), Size(410, 66));
    EXPECT_EQ(title->getHorizontalAlignment(), rill::TextHAlignment::CENTER);
    EXPECT_EQ(title->getOverflow(), Label::Overflow::None) << "every language's title fits its box as it is";

    box->start();
    // A minute is more than the lines take. What still holds the box back after it is the stage,
    // whose notice has not been sent.
    advance(60);
    EXPECT_EQ(readies, 0) << "the lines are said, and the stage is not ready yet";
    EXPECT_TRUE(plate->isVisible());
    post(notif::kCompetitionStageReady);
    EXPECT_EQ(readies, 0) << "it is seen at the next look, a tenth of a second on";
    // The box looks at intervals of a tenth of a second, so slightly more than one interval is let
    // pass.
    advance(0.11f);
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(plate->isVisible());

    // Gives the prompt and the button time to appear in full; the opacity of 255 and the scale of
    // 1 below are checked after that.
    advance(1.1f);
    const Label* prompt = labelSaying(box, text("competition_commentary_text_box_ready", ""));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getPosition(), Vec2(426, 246));
    EXPECT_EQ(prompt->getOpacity(), 255);
    const Label* jump = labelSaying(box, text("competition_commentary_text_box_start_jump", ""));
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getPosition(), Vec2(255, 111));
    Node* button = jump->getParent();
    EXPECT_EQ(button->getPosition(), Vec2(426, 106));
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    // The fish's name is put in place of the tag, as the button should have done it.
    const std::string name =
        replaceTollopNameTag(text("competition_commentary_text_box_start_name", ""), B::getInstance()->getName());
    ASSERT_NE(labelSaying(button, name), nullptr);
    EXPECT_EQ(labelSaying(button, name)->getPosition(), Vec2(257, 60));

    // Two taps with no time in between: the second comes before anything could have been hidden by
    // an animation, and still only one start may be sent.
    tap(button);
    tap(button);
    advance(1);
    EXPECT_EQ(starts, 1) << "the button answers its first tap only";
    // A skip after the box is ready must not send the ready notice a second time.
    box->skip();
    EXPECT_EQ(readies, 1) << "and it is ready once";

    box->showJumpDidFinishText();
    EXPECT_FALSE(plate->isVisible()) << "the title comes back only with the cheer or the jump";
    box->showJumpText();
    EXPECT_TRUE(plate->isVisible());
}

TEST_F(LeagueScreensTest, TheVictoryPictureHoldsTheChampionOnRecordAskewAndSmooth) {
    B::getInstance()->saveName("Fennel");
    // The record is saved after the name and before the picture is created, which shows both.
    ASSERT_TRUE(LeagueManager::getInstance()->getLeague(1)->saveVictoryRecord(234));
    RefPtr<LeagueVictoryShareImage> picture(
        LeagueVictoryShareImage::create(LeagueManager::getInstance()->getLeague(1)));
    ASSERT_NE(picture, nullptr);

    struct Case {
        std::string words;
        Vec2 position;
        float fontSize;
    };
    const League* league = LeagueManager::getInstance()->getLeague(1);
    // The saved 234 comes out as "2.34 m", so the record is kept in centimetres and shown in
    // metres with two decimals.
    for (const Case& c : {
             Case{format(text("league_photo_popup_victory", ""), league->getDisplayName()), {130, 436}, 32},
             Case{format(text("home_status_header_generation", ""), B::getInstance()->getGeneration()), {715, 339}, 24},
             Case{"Fennel", {715, 284}, 34},
             Case{text("note_league_detail_popup_score", ""), {714, 204}, 22},
             Case{"2.34 m", {714, 149}, 42},
         }) {
        SCOPED_TRACE(c.words);
        const Label* label = labelSaying(picture.get(), c.words);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), c.position);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, c.fontSize);
        EXPECT_EQ(label->getColor(), palette::kBrown);
    }
    EXPECT_EQ(labelSaying(picture.get(), "Fennel")->getDimensions(), Size(270, 52));
    // A long name is made smaller to stay inside the box of 270 by 52.
    EXPECT_EQ(labelSaying(picture.get(), "Fennel")->getOverflow(), Label::Overflow::Shrink);

    // The photo has no words to be found by, so it is picked by its place on the picture.
    const auto photo = std::ranges::find_if(picture->getChildren(),
                                            [](const Node* child) { return child->getPosition() == Vec2(301, 234); });
    ASSERT_NE(photo, picture->getChildren().end());
    EXPECT_FLOAT_EQ((*photo)->getRotation(), -1.5f);
    // The cast on the next line is not checked at run time; it relies on this one child being the
    // fish's sprite.
    ASSERT_EQ((*photo)->getChildren().size(), 1u);
    const auto* fish = static_cast<const Sprite*>((*photo)->getChildren().front());
    EXPECT_EQ(fish->getPosition(), Vec2(277, 80));
    // Both are drawn at an angle, the fish because it is a child of the tilted photo. Without
    // smoothing, the edges of a tilted picture show steps.
    for (const Sprite* askew : {static_cast<const Sprite*>(*photo), fish}) {
        ASSERT_NE(askew->getTexture(), nullptr);
        EXPECT_TRUE(askew->getTexture()->isAntialiasEnabled());
    }
}

TEST_F(LeagueScreensTest, TheVictoryPicturesLeagueLineKeepsItsSizeClearOfTheLogoInEveryLanguage) {
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        LanguageUtils::reloadMasterData();
        // The leagues are asked for inside the language loop, after the reload, so that their
        // names are in the language under test.
        for (const League* league : LeagueManager::getInstance()->getLeagues()) {
            SCOPED_TRACE(league->getId());
            RefPtr<LeagueVictoryShareImage> picture(LeagueVictoryShareImage::create(league));
            ASSERT_NE(picture, nullptr);
            const Label* line =
                labelSaying(picture.get(), format(text("league_photo_popup_victory", ""), league->getDisplayName()));
            ASSERT_NE(line, nullptr);
            EXPECT_FLOAT_EQ(line->getTTFConfig().fontSize, 32);
            // The logo is picked by its place, having no words either.
            const auto logo = std::ranges::find_if(
                picture->getChildren(), [](const Node* child) { return child->getPosition() == Vec2(778, 441); });
            ASSERT_NE(logo, picture->getChildren().end());
            // The line's right end must stay left of the logo. With the font size fixed at 32
            // above, a long name cannot pass by being drawn smaller.
            EXPECT_LT(line->getBoundingBox().getMaxX(), (*logo)->getBoundingBox().getMinX());
        }
    }
    // Puts the shared language and master data back for the tests that follow.
    LanguageUtils::setPickedLanguage(Language::None);
    LanguageUtils::reloadMasterData();
}

TEST_F(LeagueScreensTest, AFishLostToAnEventIsSharedUnderItsOwnName) {
    // The name is stored before the card is created, and it is the name that the shared text has
    // to carry.
    B::getInstance()->saveName("Fennel");
    B::getInstance()->setRetirementTypeForAccident(3);
    auto* card = place(screen(), RetirementScoreSprite::create(), {426, 795});
    // The two parts of the score are shown one after the other, with two seconds for each. The
    // share button is tapped only after the second.
    card->showScore([] {});
    advance(2);
    card->showScore2([](bool) {});
    advance(2);
    tapText(text("common_share", ""));
    advance(1);
    // The text is read from the clipboard, where sharing leaves it in this environment.
    const std::string shared = rill::Device::getClipboardText();
    EXPECT_NE(shared.find("Fennel"), std::string::npos) << shared;
    // Two opening brackets begin a tag, so finding them would mean that one was left unfilled.
    EXPECT_EQ(shared.find("[["), std::string::npos) << shared;
}

} // namespace
} // namespace bramfin::test
