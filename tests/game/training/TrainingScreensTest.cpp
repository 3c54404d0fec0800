/*
 * Runs the training screens, the roulette and the popups around them, and checks their timing,
 * their layout and the words they show. A test first sets the state shared through singletons,
 * such as stamina, the time it was used, or the language, then builds the screen, lets it settle
 * or advances it, and looks up labels by their text. That order matters, because the state has to
 * be in place when the screen is built. Label positions are relative to the parent, so several
 * tests climb from a label to its plate to check that too.
 */
#include "engine/director/Director.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"
#include "game/training/breeder/BramfinMaxLevelUpPopup.h"
#include "game/training/breeder/PlayerRankUpPopup.h"
#include "game/training/breeder/PlayerStatusPopup.h"
#include "game/training/session/GoTrainingPopup.h"
#include "game/training/session/TrainingScene.h"
#include "game/training/session/TrainingSelectRoulette.h"
#include "game/training/session/TrainingSelectScene.h"
#include "game/ui/LabelColor.h"
#include "game/ui/talk/TextBox.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <set>

namespace bramfin::test {
namespace {

class TrainingScreensTest : public ScreenTest {
protected:
    // Set before any screen is built, so that each test meets the screens as they are after the
    // tutorial.
    TrainingScreensTest() { TutorialStatus::setStatus(TutorialStep::Finished); }
};

TEST_F(TrainingScreensTest, TheRouletteComesAtTheEndOfTheWalkOrAtASkipThatEndsTheWalk) {
    // The walk in: 0.6 s of waiting, 1 s of running and 0.7 s of standing.
    for (const float skipAfter : {-1.0f, 0.3f, 1.2f}) { // never, while waiting, while running
        SCOPED_TRACE(skipAfter);
        // Refilled in each pass, so that all three begin with the same points.
        E::getInstance()->setStamina(E::kMaxStamina);
        runScene(TrainingSelectScene::createScene());
        ASSERT_NE(screen(), nullptr);
        if (skipAfter < 0) {
            // The whole walk takes 0.6 + 1 + 0.7 = 2.3 s, so the roulette must be missing at 2.2 s
            // and present at 2.4 s.
            advance(2.2f);
            EXPECT_EQ(find<TrainingSelectRoulette>(), nullptr) << "not while the breeder still stands";
            advance(0.2f);
            EXPECT_NE(find<TrainingSelectRoulette>(), nullptr);
            continue;
        }
        // 0.3 s falls in the wait, and 1.2 s in the run, which lasts from 0.6 s to 1.6 s.
        advance(skipAfter);
        EXPECT_EQ(find<TrainingSelectRoulette>(), nullptr);
        tapText(text("trainig_select_scene_skip", ""));
        EXPECT_NE(find<TrainingSelectRoulette>(), nullptr);
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        // Covers whatever was left of the walk: 2 s after the skip at 0.3 s, 1.1 s after the one
        // at 1.2 s. A leftover step would have moved the hero by then.
        advance(2);
        EXPECT_EQ(hero->getPosition(), Vec2(344, 455)) << "what the walk had still to do comes to nothing";
    }
}

TEST_F(TrainingScreensTest, TheRouletteFlicksThroughNoneAndTheOwnedThenStopsOnTheChosenOneOrShowsItAtASkip) {
    // Pictures are compared by the address of their texture, which relies on the same path giving
    // the same texture each time.
    const auto pictureOf = [](int id) { return sprite(format("images/illust_training_ex_%d.png", id))->getTexture(); };
    const auto partsOf = [](const TrainingSelectRoulette* roulette) {
        std::vector<Node*> parts;
        for (Node* child : roulette->getChildren())
            parts.push_back(child);
        return parts;
    };
    // The expected order of the spin: picture 0, which stands for none, then the owned trainings
    // in the manager's order, and round again.
    std::vector<const rill::Texture2D*> cycle{pictureOf(0)};
    for (const Training* owned : TrainingManager::getInstance()->getOwnedTrainings())
        cycle.push_back(pictureOf(owned->getTypeId()));
    const int chosen = TrainingManager::getInstance()->getOwnedTrainings().back()->getTypeId();

    auto* roulette = place(screen(), TrainingSelectRoulette::create(chosen), {});
    // The picture is the first child of the roulette's third part; a change in the order of the
    // parts breaks this lookup and the one after the skip.
    auto* picture = static_cast<Sprite*>(partsOf(roulette).at(2)->getChildren().front());
    int stopped = 0;
    roulette->startRoulette([&] { ++stopped; });
    advance(1.6f); // the panels have come, and the picture waits half a second
    // What the picture shows before the spin, kept so that it is not counted as a turn.
    const rill::Texture2D* blank = picture->getTexture();
    std::vector<const rill::Texture2D*> shown; // each picture as it comes
    for (int frame = 0; frame < 100; ++frame) {
        step();
        // Records a picture only when it changes, so one that stays for several frames counts
        // once.
        if (picture->getTexture() != blank && (shown.empty() || shown.back() != picture->getTexture()))
            shown.push_back(picture->getTexture());
    }
    ASSERT_GE(shown.size(), 2u);
    shown.pop_back(); // the chosen one, at the stop
    // 1.5 s at 0.1 s a turn makes about 15. The count can come out lower: if the last turn already
    // shows the chosen picture, the stop adds no entry and the pop above takes a turn away.
    EXPECT_GE(shown.size(), 13u) << "one every 0.1 s for 1.5 s";
    // The cycle wraps: with three pictures, turn 4 must show entry 1.
    for (std::size_t turn = 0; turn < shown.size(); ++turn)
        EXPECT_EQ(shown[turn], cycle[turn % cycle.size()]) << turn;
    EXPECT_EQ(picture->getTexture(), pictureOf(chosen));
    advance(0.6f);
    EXPECT_EQ(stopped, 1);
    roulette->removeFromParent();

    roulette = place(screen(), TrainingSelectRoulette::create(chosen), {});
    roulette->startRoulette([&] { ++stopped; });
    advance(0.15f); // the first panel half grown
    // Skipped in the middle of the first panel's growth, so parts that have not begun to appear
    // must also jump to full size and opacity.
    roulette->skipAnimation();
    step(3);
    for (const Node* part : partsOf(roulette)) {
        EXPECT_EQ(part->getScale(), 1);
        EXPECT_EQ(part->getOpacity(), 255);
    }
    // Looked up again, because this is a second roulette with a picture of its own.
    picture = static_cast<Sprite*>(partsOf(roulette).at(2)->getChildren().front());
    advance(4);
    EXPECT_EQ(picture->getTexture(), pictureOf(chosen)) << "no spin after a skip";
    // The counter is shared by both roulettes, so the 1 is still the first one's stop.
    EXPECT_EQ(stopped, 1) << "nor the callback";

    // The bubble fades part by part: the picture is not dimmed a second time by the panel that it stands in.
    roulette->fadeOut();
    advance(0.05f);
    EXPECT_GT(picture->getOpacity(), 0);
    EXPECT_LT(picture->getOpacity(), 255);
    // Equal values show that the panel's opacity is not passed down. If it were, a picture at 128
    // in a panel at 128 would be displayed at about 64.
    EXPECT_EQ(picture->getDisplayedOpacity(), picture->getOpacity());
    roulette->removeFromParent();

    // The longest, French, is 441 wide and keeps the size.
    LanguageUtils::setPickedLanguage(Language::French);
    roulette = place(screen(), TrainingSelectRoulette::create(chosen), {});
    const Label* caption = labelSaying(roulette, text("training_select_roulette_title", ""));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getPosition(), Vec2(430, 914));
    EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 30);
}

TEST_F(TrainingScreensTest, TheHeaderNamesTheTrainingOverItsCaptionAtTheirOwnSizes) {
    const Training* training = TrainingManager::getInstance()->getTraining(1);
    runScene(TrainingScene::createScene(1));
    ASSERT_NE(screen(), nullptr);

    // The parts are found by the words they show; the first position checked is that of the plate
    // that holds them, the others are places on it.
    Label* name = labelSaying(screen(), training->getName());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getParent()->getPosition(), Vec2(327, 1043));
    EXPECT_EQ(name->getPosition(), Vec2(186, 49));
    EXPECT_EQ(name->getDimensions(), Size(322, 68));
    EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 32);

    Label* caption = labelSaying(screen(), text("training_scene_header", ""));
    ASSERT_NE(caption, nullptr);
    // Both labels must hang on the same plate, or their two positions could not be compared.
    EXPECT_EQ(caption->getParent(), name->getParent());
    EXPECT_EQ(caption->getPosition(), Vec2(181, 98));
    EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 22);
    EXPECT_FLOAT_EQ(caption->getScale(), 1);
    EXPECT_FLOAT_EQ(caption->getAdditionalKerning(), -1.1f);
    EXPECT_EQ(caption->getTTFConfig().outlineSize, 4);

    const auto* talk = find<TextBox>();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getPosition(), Vec2(426, 208));
}

TEST_F(TrainingScreensTest, TheGateCountsDownToTheNextPointAndStopsForGoodOnceThePointsAreFull) {
    struct Case {
        int remaining;
        std::string_view shown;
    };
    // The display is one second below what was set as left, and stops at zero: 61 gives 01:00,
    // while 1 and 0 both give 00:00.
    for (const Case& c : {Case{1800, "29:59"}, Case{61, "01:00"}, Case{1, "00:00"}, Case{0, "00:00"}}) {
        SCOPED_TRACE(c.remaining);
        E::getInstance()->setStamina(2);
        // A point takes 1800 s to return, so for 61 s left the last use is put 1739 s into the
        // past.
        TimeData().setStaminaUsedTime(WallClock::now() - 1800 + c.remaining);
        auto* popup = GoTrainingPopup::create();
        popup->open();
        settle();
        Label* countdown = labelSaying(popup, c.shown);
        ASSERT_NE(countdown, nullptr);
        // The caption and the countdown stand in one line, centred on the plate.
        const Node* line = countdown->getParent();
        EXPECT_EQ(line->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(line->getPosition(), Vec2(line->getParent()->getContentSize().width / 2, 0));
        EXPECT_FLOAT_EQ(line->getContentSize().height, 100);
        const Node* caption = line->getChildren().front();
        EXPECT_EQ(caption->getPosition(), Vec2(0, 28));
        // The countdown starts 22 points after the caption's end, so it moves with the caption's
        // length.
        EXPECT_EQ(countdown->getPosition(), Vec2(caption->getContentSize().width + 22, 28));

        E::getInstance()->setStamina(3);
        // The tick is posted by hand, so the popup reacts to the new stamina at once.
        post(notif::kSecTick);
        EXPECT_EQ(countdown->getString(), "00:00");
        E::getInstance()->setStamina(2);
        // With two points and a use just now, almost half an hour would be left; the display must
        // stay at zero all the same, since the full count has ended the countdown.
        TimeData().setStaminaUsedTime(WallClock::now());
        post(notif::kSecTick);
        EXPECT_EQ(countdown->getString(), "00:00") << "not counted again";
        popup->removeFromParent();
    }
}

TEST_F(TrainingScreensTest, TheGatesInvitationKeepsItsSizeAndOnlyTheFrenchPointsCaptionIsFitted) {
    for (const Language language : {Language::English, Language::French}) {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageUtils::setPickedLanguage(language);
        auto* popup = GoTrainingPopup::create();
        popup->open();
        settle();
        const Label* invitation = labelSaying(popup, text("go_training_popup_desc", ""));
        const Label* caption = labelSaying(popup, text("go_training_popup_left_count_title", ""));
        ASSERT_TRUE(invitation && caption);
        EXPECT_FLOAT_EQ(invitation->getTTFConfig().fontSize, 26) << "French, the longest, is 527 wide";
        EXPECT_EQ(caption->getPosition(), Vec2(293, 94));
        if (language == Language::French)
            EXPECT_LT(caption->getTTFConfig().fontSize, 26);
        else
            EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 26);
        // The caption has 270 points of width. English fits at size 26, while French has to be
        // made smaller to stay within it.
        EXPECT_LE(caption->getContentSize().width, 270);
        popup->removeFromParent();
    }
}

TEST_F(TrainingScreensTest, TheGateAndTheStatusSheetStandWithoutAFishWhoseAnimationCannotBeRead) {
    namespace fs = std::filesystem;
    // Needed before the popups are built, because the fish's animation will be looked for and not
    // found.
    allowMissingResources();
    // The same bundle, less the fish's animations of every size.
    const fs::path bundle = rill::FileUtilsApple::getBundleRoot();
    std::set<fs::path> missing;
    // Each entry pairs a stored name with the logical name that the game asks for. The match is
    // made on the logical name, but the stored one is what has to be left out of the copy.
    std::ifstream names(bundle / "names.txt");
    for (std::string stored, logical; names >> stored >> logical;)
        if (logical.ends_with("/Bramfin.flb"))
            missing.insert(stored);
    // One animation for each size; with fewer left out, the fish could still be loaded from
    // another size.
    ASSERT_EQ(missing.size(), 3U);
    const rill::test::TempFolder other;
    // Folders are made anew and files only linked, so the real bundle stays untouched. The
    // iterator visits a folder before its contents, so the folder already exists when a link is
    // placed in it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bundle)) {
        const fs::path relative = fs::relative(entry.path(), bundle);
        if (entry.is_directory())
            fs::create_directories(other.path() / relative);
        else if (!missing.contains(relative))
            fs::create_symlink(entry.path(), other.path() / relative);
    }
    rill::FileUtilsApple::setBundleRoot(other.path());

    E::getInstance()->setStamina(1);
    auto* gate = GoTrainingPopup::create();
    ASSERT_NE(gate, nullptr);
    gate->open();
    settle();
    EXPECT_EQ(find<BramfinBase>(), nullptr);
    // The gate has to remain usable, with its button in place, and not merely avoid failing.
    EXPECT_NE(labelSaying(gate, text("go_training_popup_ok", "")), nullptr);
    gate->close();
    // The gate must be gone before the sheet opens, since the searches by type cover whatever is
    // on the screen.
    settle();

    auto* sheet = PlayerStatusPopup::create();
    ASSERT_NE(sheet, nullptr);
    sheet->open();
    settle();
    EXPECT_EQ(find<BramfinBase>(), nullptr);
    EXPECT_NE(find<Hero>(), nullptr);
    EXPECT_NE(labelSaying(sheet, text("player_status_popup_nickname", "")), nullptr);
    sheet->close();
    settle();
    // The root goes back before the temporary folder reaches the end of its scope. The texture
    // cache is emptied as well, so that nothing loaded by way of the links is left for later
    // tests.
    rill::FileUtilsApple::setBundleRoot(bundle.string());
    rill::Director::getInstance()->getTextureCache()->removeAllTextures();
}

TEST_F(TrainingScreensTest, TheRankUpStripsStartOffAndClearAndEachFishWrapsOnItsOwn) {
    auto* popup = PlayerRankUpPopup::create(5);
    screen()->addChild(popup);
    std::vector<Node*> strips;
    for (Node* child : popup->getChildren()) {
        // The strips are told from the popup's other children by their ten fish.
        if (child->getChildrenCount() == 10)
            strips.push_back(child);
    }
    ASSERT_EQ(strips.size(), 2u);
    struct Case {
        float startY;
        float fishY;
        bool mirrored;
        float speed; ///< points a second, to the right
    };
    const std::array<Case, 2> cases{Case{100, 1047, true, -100}, Case{-100, 610, false, 100}};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        EXPECT_EQ(strips[k]->getPosition(), Vec2(0, c.startY)) << k;
        EXPECT_EQ(strips[k]->getOpacity(), 0) << k;
        for (int i = 0; i < 10; ++i) {
            const auto* fish = static_cast<const rill::Sprite*>(strips[k]->getChildren().at(i));
            EXPECT_EQ(fish->getPosition(), Vec2(138.0f * i, c.fishY)) << k << " " << i;
            EXPECT_EQ(fish->isFlippedX(), c.mirrored) << k << " " << i;
        }
    }

    // Each fish moves on by itself; the first of the upper strip, once past its own width, goes to the far end.
    const float width = strips[0]->getChildren().front()->getContentSize().width;
    // At 100 points a second each fish has moved 150, which takes the second one from 138 to -12
    // in the upper strip and to 288 in the lower.
    advance(1.5f);
    EXPECT_NEAR(strips[0]->getChildren().at(1)->getPositionX(), 138 - 150, 2);
    EXPECT_NEAR(strips[1]->getChildren().at(1)->getPositionX(), 138 + 150, 2);
    // Ten fish at 138 points apart make a round of 1380, so a first fish that has left by its own
    // width reappears at -150 + 1380 = 1230. The tolerance of 2 points equals 0.02 s of movement.
    EXPECT_NEAR(strips[0]->getChildren().front()->getPositionX(), -150 + (150 > width ? 1380 : 0), 2);
    // The fish already swim inside the strip while the strip itself has not moved from its
    // starting height.
    EXPECT_EQ(strips[0]->getPositionY(), 100) << "until the chain starts";

    // The bonus in English: the amount, then the icon, in one row on the bonus plate.
    popup->startWithCallback({});
    advance(4);
    const int dia = OtherParameter::getInstance()->getBreederRankUpDiaNum().get();
    Label* amount = labelSaying(popup, format(text("player_rank_up_popup_bonus_dia", ""), dia));
    ASSERT_NE(amount, nullptr);
    const Node* row = amount->getParent();
    EXPECT_EQ(row->getPosition(), Vec2(329, 236));
    EXPECT_EQ(row->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(amount->getPosition(), Vec2(0, 0));
    EXPECT_EQ(amount->getAnchorPoint(), Vec2(0, 0.5f));
    const Node* icon = row->getChildren().back();
    EXPECT_EQ(icon->getPosition(), Vec2(row->getContentSize().width, 0));
    // The row is exactly as wide as its two parts and a gap of 5, so centring the row centres the
    // bonus whatever the amount.
    EXPECT_FLOAT_EQ(row->getContentSize().width, amount->getContentSize().width + icon->getContentSize().width + 5);
}

TEST_F(TrainingScreensTest, TheLevelCapNoticeNamesTheCapOfTheRankGivenAtItsOwnSizes) {
    // Taken from the same rank that the popup is given, so the expected number follows the game's
    // data.
    const int level = E::getInstance()->getBramfinMaxRankForBreederRank(5);
    auto* popup = BramfinMaxLevelUpPopup::create(5);
    popup->open();
    settle();
    struct Case {
        std::string words;
        Vec2 position;
        float fontSize;
    };
    for (const Case& c : {Case{text("bramfin_max_level_up_popup_title", ""), {289, 678}, 34},
                          Case{format(text("bramfin_max_level_up_popup_desc", ""), level), {290, 248}, 28},
                          Case{text("common_ok", ""), {247, 49}, 32}}) {
        Label* label = labelSaying(popup, c.words);
        ASSERT_NE(label, nullptr) << c.words;
        EXPECT_EQ(label->getPosition(), c.position) << c.words;
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, c.fontSize) << c.words;
        EXPECT_FLOAT_EQ(label->getScale(), 1) << c.words;
    }
    // The climb goes from the label to its button, then by way of the button's parent to the
    // window.
    const Node* ok = labelSaying(popup, text("common_ok", ""))->getParent();
    EXPECT_EQ(ok->getPosition(), Vec2(286, 88));
    EXPECT_EQ(ok->getContentSize(), Size(494, 94));
    const Node* window = ok->getParent()->getParent();
    EXPECT_EQ(window->getPosition(), VisibleArea{}.visibleCenter);
    EXPECT_EQ(window->getContentSize(), Size(572, 716));
}

TEST_F(TrainingScreensTest, OnlyTheFirstTimeTheLevelIsWrittenIsItColoured) {
    Label* words = place(screen(), bodyLabel("30 of 30", 28), {});
    // The number occurs twice in the text, at letters 0 and 1 and again at 6 and 7; only the first
    // pair may change colour.
    TextUtil::colorLabelSubstring(words, "30", {233, 99, 11});
    const Color3B orange{233, 99, 11};
    for (int letter = 0; letter < 8; ++letter) {
        const Sprite* drawn = words->getLetter(letter);
        // A letter may have no sprite, as with a space, and then there is no colour to compare.
        if (!drawn)
            continue;
        EXPECT_EQ(drawn->getColor() == orange, letter < 2) << letter;
    }
    // Makes sure that the second number was really compared in the loop and not passed over for
    // want of a sprite.
    ASSERT_NE(words->getLetter(6), nullptr);
}

} // namespace
} // namespace bramfin::test
