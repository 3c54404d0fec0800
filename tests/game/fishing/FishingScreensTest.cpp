/*
 * Puts the screens for catching, naming and retiring a fish on a simulated display and checks
 * their layout, timing and answers to taps. A test prepares the save, runs a whole scene or places
 * a single node on the current screen, moves time on by frames or seconds, and then looks nodes up
 * by their type or by the words on a label. Language and window size outlast a test, so those that
 * change them set them back at the end. Loops that place nodes remove them again, so that a lookup
 * cannot meet one from the round before.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/platform/desktop/SimulatedInput.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "game/base/LanguageUtils.h"
#include "game/base/RandManager.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Creatures.h"
#include "game/characters/Hero.h"
#include "game/characters/HeroFishing.h"
#include "game/characters/People.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/events/EvolutionScene.h"
#include "game/fishing/BramfinFishingResultObject.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/FishingLoadingScene.h"
#include "game/fishing/NewPatternPopup.h"
#include "game/fishing/fight/FishingCutinScene.h"
#include "game/fishing/fight/FishingResultCutin.h"
#include "game/fishing/fight/FishingResultCutinForUrawaza.h"
#include "game/fishing/pond/FishingRodConfirmPopup.h"
#include "game/fishing/pond/FishingScene.h"
#include "game/fishing/result/FishingNameConnectionErrorPopup.h"
#include "game/fishing/result/FishingResultScene.h"
#include "game/fishing/result/ReFishingPopup.h"
#include "game/fishing/retirement/GenerationChangeScene.h"
#include "game/fishing/retirement/RetirementGotMedalLayer.h"
#include "game/fishing/retirement/RetirementScene.h"
#include "game/fishing/retirement/RetirementScoreSprite.h"
#include "game/fishing/tutorial/FishingCutinForTutorialScene.h"
#include "game/home/scene/HomeScene.h"
#include "game/platform/audio/AudioKit.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/BramfinRetireShareImage.h"
#include "game/story/SuddenDeathCutin.h"
#include "game/story/TalkBaseScene.h"
#include "game/story/TalkStage.h"
#include "game/ui/controls/MyMenuItem.h"
#include "game/ui/effects/Bubble.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "tests/support/ScreenTest.h"

#include <map>
#include <set>

namespace bramfin::test {
namespace {

class FishingScreensTest : public ScreenTest {
protected:
    // Each test begins with the tutorial finished. The tests on the generation change set that
    // screen's own help flag besides, since it is kept apart from this step.
    FishingScreensTest() { TutorialStatus::setStatus(TutorialStep::Finished); }

    // Counts direct children only. An outline copy hangs on the label it belongs to, so a count of
    // 1 on a label means that it has its copy and no second one.
    static int labelsOn(const Node* node) {
        int count = 0;
        for (const Node* child : node->getChildren())
            count += dynamic_cast<const Label*>(child) != nullptr;
        return count;
    }
};

TEST_F(FishingScreensTest, ABubbleDrawsWhereItStartsAcrossAndThenUp) {
    // The same seed gives the same sequence, so the two draws here foretell the first bubble:
    // across the full width first, then up within the lowest third. A bubble that drew its height
    // first, or made another draw before these, would land elsewhere.
    RandManager* dice = RandManager::getInstance();
    dice->seed(7);
    const float x = dice->getRandomFloat(0, visibleRect().size.width);
    const float y = dice->getRandomFloat(0, visibleRect().size.height / 3);
    dice->seed(7);
    Node* water = place(screen(), Node::create(), {});
    addRisingBubbles(water, 1136);
    ASSERT_FALSE(water->getChildren().empty());
    EXPECT_EQ(water->getChildren().front()->getPosition(), Vec2(x, y));
}

TEST_F(FishingScreensTest, AStoryQuakeShakesAsMuchAcrossAsUpAndDownAtItsLevel) {
    std::srand(3);
    TalkStage* stage = place(screen(), TalkStage::create(TalkBaseScene::kPositionFile), {});
    // A quake without a number counts as level 2. Levels 1, 2 and 3 may shift the stage by at most
    // 5, 10 and 16 points each way.
    for (const auto& [direction, strength] :
         {std::pair{"quake 1", 5.f}, {"quake", 10.f}, {"quake 2", 10.f}, {"quake 3", 16.f}}) {
        SCOPED_TRACE(direction);
        // The largest offsets of a few quakes, which the draws bring near their bound.
        float across = 0;
        float upAndDown = 0;
        // The offsets are random, so one quake might stay small in one direction. The largest of
        // four is compared with both bounds: at level 3 it must lie above 0.7 * 16 = 11.2 and not
        // above 16.
        for (int quake = 0; quake < 4; ++quake) {
            EXPECT_FLOAT_EQ(stage->perform(parseStageBeats(direction).front()), 0.4f);
            for (int frame = 0; frame < 30; ++frame) {
                step();
                across = std::max(across, std::abs(stage->getPositionX()));
                upAndDown = std::max(upAndDown, std::abs(stage->getPositionY()));
            }
        }
        EXPECT_LE(across, strength);
        EXPECT_LE(upAndDown, strength);
        EXPECT_GT(across, 0.7f * strength);
        EXPECT_GT(upAndDown, 0.7f * strength);
        EXPECT_EQ(stage->getPosition(), Vec2(0, 0)) << "and leaves the stage where it was";
    }
    EXPECT_EQ(stage->getMistakeCount(), 0);
    // There is no level 4, so the beat takes no time and is counted as a mistake, where the valid
    // quakes before it left the count at 0.
    EXPECT_EQ(stage->perform(parseStageBeats("quake 4").front()), 0);
    EXPECT_EQ(stage->getMistakeCount(), 1);
}

TEST_F(FishingScreensTest, OnlyAGoldenCatchSparklesAndItsSparksFollowIt) {
    // 99 is the golden pattern; 1 and 5 stand for ordinary ones, which must carry no particle
    // system at all.
    for (const int pattern : {99, 1, 5}) {
        B::getInstance()->setPatternId(pattern);
        auto* fish = place(screen(), BramfinFishingResultObject::create(), kScreenCenter);
        ASSERT_NE(fish, nullptr);
        std::vector<rill::ParticleSystem*> sparks;
        for (Node* child : fish->getChildren()) {
            if (auto* system = dynamic_cast<rill::ParticleSystem*>(child))
                sparks.push_back(system);
        }
        ASSERT_EQ(sparks.size(), pattern == 99 ? 1u : 0u) << pattern;
        if (!sparks.empty()) {
            EXPECT_EQ(sparks.front()->getPosition(), fish->getContentSize().center());
            // Relative particles move along with their emitter. With another position type, sparks
            // already thrown would stay behind when the fish moves.
            EXPECT_EQ(sparks.front()->getPositionType(), rill::ParticleSystem::PositionType::Relative);
        }
        EXPECT_EQ(fish->getGrowthType(), GrowthType::Micro);
        fish->removeFromParent();
    }
}

TEST_F(FishingScreensTest, ACatchIsTalkedThroughTapByTapAndATapOnTypingOnlyCompletesIt) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        // Fixes which bonus remark follows the first one: rarity 2 selects the text whose key ends
        // in 2.
        B::getInstance()->setIndivisualBonusRarity(2);
        auto* cutin = place(screen(), FishingResultCutin::create(1), {});
        cutin->setTutorial(tutorial);
        int finished = 0;
        cutin->showAnimation([&] { ++finished; });
        // One second in, the catch is still arriving, so this tap must neither finish the cut-in
        // nor be saved up for later.
        advance(1);
        tap(kScreenCenter);
        step(2);
        EXPECT_EQ(finished, 0) << "the catch is still on its way in";

        advance(4.5f);
        const auto* comment = find<MyLabel>();
        ASSERT_NE(comment, nullptr);
        // Only the tutorial's remark is known beforehand. Otherwise it is taken from the label as
        // it stands, and what counts is that the next tap leaves it unchanged.
        const std::string remark = tutorial ? text("tutorial_fishing_comment", "") : comment->getString();
        EXPECT_EQ(comment->getString(), remark);
        // A tap during typing shows the whole remark and the hint to proceed; only the tap after
        // it moves on. A test that expects progress therefore needs two taps for a remark that is
        // still being typed.
        tap(kScreenCenter);
        step(2);
        EXPECT_TRUE(shows(text("fishing_result_cutin_proceed", ""))) << "the tap completed the remark";
        EXPECT_EQ(comment->getString(), remark) << "and did not move on";
        EXPECT_EQ(finished, 0);

        // Outside the tutorial a second remark, on the fish's bonus, comes between the first
        // remark and the end. The three seconds let it type itself out, so the one tap below can
        // finish the cut-in. In the tutorial that tap follows the first remark directly.
        if (!tutorial) {
            tap(kScreenCenter);
            advance(3);
            EXPECT_EQ(comment->getString(), text("fishing_result_text_fish_bonus_2", "")) << "the fish's bonus";
            EXPECT_EQ(finished, 0);
        }
        tap(kScreenCenter);
        step(2);
        EXPECT_EQ(finished, 1);
        // The cut-in is still on the screen after it has finished, so a further tap reaches it and
        // must not call back again.
        tap(kScreenCenter);
        step(2);
        EXPECT_EQ(finished, 1) << "only once";
        cutin->removeFromParent();
    }
}

TEST_F(FishingScreensTest, TheTitleOfACatchSaysHowRareItIsOnItsBandWithItsShinesAtItsSizeInEveryLanguage) {
    struct Case {
        int rarity;
        const char* key;
        Vec2 at;
        float size;
        int shines;
    };
    // Rarities 2 and 3 share one layout with a band and two shines. 7 is no known rarity and falls
    // back to the plain title of rarity 1.
    const Case cases[] = {
        {1, "fishing_result_cutin_normal", {427, 836}, 42, 0},
        {2, "fishing_result_cutin_uncommon", {433, 846}, 32, 2},
        {3, "fishing_result_cutin_rare", {433, 846}, 32, 2},
        {7, "fishing_result_cutin_normal", {427, 836}, 42, 0},
    };
    // The words are looked up in the language just picked, but position and font size are the same
    // in each, so a translation that had to be shrunk would fail here.
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rarity);
            auto* cutin = place(screen(), FishingResultCutin::create(c.rarity), {});
            cutin->showAnimation({});
            advance(3.5f);
            Label* title = labelSaying(cutin, text(c.key, ""));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getPosition(), c.at);
            EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, c.size);
            EXPECT_NE(dynamic_cast<rill::Layer*>(title->getParent()), nullptr)
                << "the title comes in on a layer of its own";
            // The banded titles are the ones at x 433: their layer holds the band and the title,
            // two children, while at x 427 the title is alone. The shines are counted on the
            // cut-in itself, not on this layer.
            EXPECT_EQ(title->getParent()->getChildrenCount(), c.at.x == 433 ? 2u : 1u) << "the band is behind it";
            int shines = 0;
            for (const Node* child : cutin->getChildren())
                shines += dynamic_cast<const Shine*>(child) != nullptr;
            EXPECT_EQ(shines, c.shines);
            cutin->removeFromParent();
        }
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(FishingScreensTest, ACatchsWaterHoldsOnlyItsBubblesAndBarsAndTheFishIsMadeOnceItsShadowIsUp) {
    auto* cutin = place(screen(), FishingResultCutin::create(1), {});
    ASSERT_FALSE(cutin->getChildren().empty());
    // The water has to be the cut-in's first child, since the loop below tells it from the other
    // children by this pointer.
    auto* water = dynamic_cast<rill::ui::Scale9Sprite*>(cutin->getChildren().front());
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getPosition(), Vec2(426, 580));
    // Centred on y 580 and 890 high, the water reaches from 135 to 1025. The two bars, centred on
    // 70 and 1076, lie below and above that stretch.
    EXPECT_EQ(water->getContentSize(), Size(852, 890));
    int bubbles = 0;
    std::vector<Vec2> bars;
    for (const Node* child : cutin->getChildren()) {
        if (child == water)
            continue;
        if (dynamic_cast<const Bubble*>(child)) {
            ++bubbles;
        } else {
            // Whatever is neither water nor bubble is taken for a bar, so a stray child fails
            // either here, by its layer, or in the list of places below, which also fixes the
            // order: upper bar first.
            EXPECT_EQ(child->getLocalZOrder(), 2) << "nothing but the bars over the water";
            bars.push_back(child->getPosition());
        }
    }
    EXPECT_EQ(bubbles, 20);
    EXPECT_EQ(bars, (std::vector<Vec2>{{426, 1076}, {426, 70}}));

    cutin->showAnimation({});
    // The fish must not exist at 1.15 seconds and must be there at 1.45, so it is made in the 0.3
    // seconds between, not at the start and hidden.
    advance(1.15f);
    EXPECT_EQ(find<BramfinFishingResultObject>(), nullptr) << "the shadow comes up first";
    advance(0.3f);
    const auto* fish = find<BramfinFishingResultObject>();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getParent(), cutin);
    EXPECT_EQ(fish->getPosition(), Vec2(430, 566));
    cutin->removeFromParent();
}

TEST_F(FishingScreensTest, TheMusicFadesOutOverItsOwnTimeAsACareerEnds) {
    SoundManager* music = SoundManager::getInstance();
    // A fade runs as a scheduled entry on the sound manager, which tells that it has begun even
    // before the volume has moved noticeably.
    const auto fading = [music] {
        return rill::Director::getInstance()->getScheduler()->isScheduled("fadeout", music);
    };

    SoundManager::playHomeBGM(true);
    place(screen(), SuddenDeathCutin::create(), {})->startAnimation({}, true);
    // Halfway through a fade of two seconds the volume is 1 - 1/2 = 0.5.
    advance(1);
    EXPECT_NEAR(music->getBGMSound()->getVolume(), 0.5f, 0.05f) << "the sudden end fades over two seconds";

    runScene(EvolutionScene::createScene());
    // The evolution's story takes an unknown number of taps, so the start of the fade is looked
    // for every tenth of a second. It is noticed at most 0.1 seconds late; after 1.5 seconds more
    // the volume is then between 0.5 and 1 - 1.6/3 = 0.467, which the tolerance of 0.05 covers. A
    // coarser wait would not fit.
    for (int taps = 0; taps < 40 && !fading(); ++taps) {
        tap(kScreenCenter);
        for (int tenths = 0; tenths < 10 && !fading(); ++tenths)
            advance(0.1f);
    }
    ASSERT_TRUE(fading());
    advance(1.5f);
    EXPECT_NEAR(music->getBGMSound()->getVolume(), 0.5f, 0.05f) << "the evolution fades over three seconds";
}

TEST_F(FishingScreensTest, TheFarewellWaitsUntilTheRetiredFishHasSwumOff) {
    // With the help already marked as shown, the scene ends in the farewell and not in the
    // explaining window.
    TutorialStatus::setUnlockTutorialDone(unlockflag::kGenerationHelp, false);
    B::getInstance()->setNamePrev("Gherkin");
    runScene(GenerationChangeScene::createScene());
    const std::string farewell =
        replaceTollopNameTag(text("generation_change_popup_body", ""), B::getInstance()->getNamePrev());
    const Node* fish = find<BramfinBase>();
    ASSERT_NE(fish, nullptr);
    // Measured in world coordinates, so that a shift of the fish's parent counts as well and the
    // value can be compared with the visible edge.
    const auto x = [fish] { return fish->getParent()->convertToWorldSpace(fish->getPosition()).x; };
    const float start = x();

    // The talk is tapped through as fast as it goes; the last tap ends it while the fish is still on its way.
    float setOff = -1;
    float waited = 0;
    for (; waited < 12 && !shows(farewell); waited += kFrame) {
        if (setOff < 0 && x() != start)
            setOff = waited;
        // The waited time is a sum of float frames and may fall just short of a whole number, so
        // it is rounded: cutting it off could skip or repeat a tap.
        const int frame = static_cast<int>(std::lround(waited / kFrame));
        // A tap falls on every twelfth frame until one second after the fish sets off, then the
        // tapping stops. The talk thus ends with about three seconds of the swim left, and only
        // waiting for the fish can delay the farewell.
        if ((setOff < 0 || waited - setOff < 1) && frame % 12 == 0)
            tap(kScreenCenter);
        step(1);
    }
    ASSERT_GE(setOff, 0) << "the fish never set off";
    ASSERT_TRUE(shows(farewell));
    // The start is noticed only at a frame's end, so the measured swim may be one frame short of
    // its four seconds.
    EXPECT_GE(waited - setOff, 4 - kFrame) << "the whole swim";
    EXPECT_LE(waited - setOff, 4.2f) << "and a poll of a tenth of a second after it";
    EXPECT_GT(x(), visibleRect().getMaxX());
}

TEST_F(FishingScreensTest, TheFirstGenerationChangeExplainsItselfAndEveryOneAfterSaysFarewellThenTheNewFishGoesHome) {
    // An unset and a pending help flag both lead to the explanation; only the shown one leads to
    // the farewell. After either window the flag must read as shown, so the explanation comes
    // once.
    constexpr int kUnset = 0;
    constexpr int kShown = 1;
    constexpr int kPending = 2;
    const struct {
        int stored;
        const char* namePrev;
        bool explains;
    } kCases[] = {
        {kUnset, "Gherkin", true},
        {kPending, "Gherkin", true},
        {kShown, "Gherkin", false},
        {kShown, "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", name \"" << c.namePrev << '"');
        E::getInstance()->setUnlockTutorialFlag(unlockflag::kGenerationHelp, c.stored);
        B::getInstance()->setNamePrev(c.namePrev);
        runScene(GenerationChangeScene::createScene());
        // Taps through the talk until any window opens, for at most 20 seconds. Which window it is
        // gets checked only afterwards, so a wrong one fails by name and not by running out of
        // time.
        for (float waited = 0; waited < 20 && !find<PopupBaseLayer>(); waited += 0.2f) {
            tap(kScreenCenter);
            advance(0.2f);
        }
        settle();
        ASSERT_NE(find<PopupBaseLayer>(), nullptr);
        EXPECT_EQ(find<TutorialPopup>() != nullptr, c.explains);
        EXPECT_EQ(TutorialStatus::getUnlockTutorialFlag(unlockflag::kGenerationHelp), kShown);
        std::string farewell = text("generation_change_popup_body", "");
        // The tag is replaced by hand, so the expected words do not depend on the helper that the
        // game has for it. It must be found first: replacing at a position past the end would
        // throw.
        const std::string tag = "[[tollop_name]]";
        ASSERT_NE(farewell.find(tag), std::string::npos);
        farewell.replace(farewell.find(tag), tag.size(), c.namePrev);
        EXPECT_EQ(shows(farewell), !c.explains);

        pressBack();
        // The loading scene is only passed through, so it is looked for frame by frame and
        // remembered once seen. Jumping ahead would show the home scene alone and miss which way
        // led there.
        bool loaded = false;
        for (float waited = 0; waited < 4 && !dynamic_cast<HomeScene*>(screen()); waited += kFrame) {
            loaded = loaded || dynamic_cast<FishingLoadingScene*>(screen());
            step(1);
        }
        EXPECT_TRUE(loaded);
        EXPECT_NE(dynamic_cast<HomeScene*>(screen()), nullptr) << "the loading that leads home, not to a fight";
    }
}

TEST_F(FishingScreensTest, TheCatchsCardKeepsItsTextsInTheirPlacesAndSizesInEveryLanguage) {
    // The widest value: French "VP d'entraînement +100%" is 324 wide, and ends within the narrowest window.
    B::getInstance()->setIndivisualBonusType(static_cast<int>(BonusType::TrainingPower));
    B::getInstance()->setIndivisualBonusNum(100);
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        // The scene is built anew after the language is picked, so that its labels are made with
        // the texts and font of that language.
        runScene(FishingResultScene::createScene());
        const struct {
            const char* key;
            Vec2 position;
            float size;
        } kTexts[] = {
            {"fishing_result_scene_title", {427, 535}, 32},
            {"fishing_result_scene_pattern", {111, 20}, 22},
            {"fishing_result_scene_re_fishing", {124, 68}, 25},
            {"fishing_result_scene_ok", {124, 52}, 28},
        };
        for (const auto& expected : kTexts) {
            SCOPED_TRACE(expected.key);
            const Label* label = labelSaying(screen(), text(expected.key, ""));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition(), expected.position);
            // At full size in every language: the widest, Spanish "Volver a pescar", is 202 of the button's 248.
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, expected.size);
        }
        // The name row's parts stand at their middles, the name at half its width; the price row under the
        // re-fishing caption is 100 high and stands on the middle of its foot.
        const Label* name = labelSaying(screen(), text("fishing_result_scene_tollop", ""));
        // Its x is half its own width, so the name begins at 0 whatever its length, although it is
        // anchored at its middle. Outside Japanese it stands 5 higher.
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getPosition(),
                  Vec2(name->getContentSize().width / 2, LanguageUtils::isNonJapaneseLanguage() ? 5.0f : 0.0f));
        EXPECT_EQ(name->getAnchorPoint(), anchor::kCenter);
        EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 32);
        const Node* again = labelSaying(screen(), text("fishing_result_scene_re_fishing", ""))->getParent();
        // The price row has no name or tag to find it by. It is the child of the button that is no
        // label and has exactly two children; were there several, the last would be taken.
        const Node* priceRow = nullptr;
        for (const Node* child : again->getChildren())
            priceRow = dynamic_cast<const Label*>(child) || child->getChildrenCount() != 2 ? priceRow : child;
        ASSERT_NE(priceRow, nullptr);
        EXPECT_EQ(priceRow->getPosition(), Vec2(again->getContentSize().width / 2, 32));
        EXPECT_EQ(priceRow->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_FLOAT_EQ(priceRow->getContentSize().height, 100);
        const Label* growth = labelSaying(screen(), text("fishing_result_scene_ikesu_bonus", ""));
        const Label* own = labelSaying(screen(), text("fishing_result_scene_fish_bonus", ""));
        ASSERT_NE(growth, nullptr);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(growth->getParent()->getPosition(), Vec2(281, 289));
        EXPECT_EQ(own->getParent()->getPosition(), Vec2(281, 225));
        // The label shows the finished text, so the number set above has to be filled into the
        // pattern before looking for it.
        const Label* value =
            labelSaying(screen(), format(text("fishing_result_scene_indivisual_bonus_training", ""), 100));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getPosition(), Vec2(419, 225));
        EXPECT_FLOAT_EQ(value->getTTFConfig().fontSize, 24);
        // The bound follows from a window 640 wide in the middle of a design 852 wide: 106 points
        // are cut off on either side, and 106 + 640 = 746.
        EXPECT_LE(value->getBoundingBox().getMaxX(), 746) << "the narrowest window shows up to 746";
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(FishingScreensTest, TheRetiredFishsPictureKeepsItsScoreInItsPlaces) {
    B* fish = B::getInstance();
    // Four different numbers, so that each value can be found by its words and a swap of two
    // counts shows as a wrong height.
    fish->setEatCount(12);
    fish->setTrainingCount(34);
    fish->setEventCount(5);
    fish->setWinCount(67);
    RefPtr<BramfinRetireShareImage> picture = BramfinRetireShareImage::create();
    ASSERT_NE(picture, nullptr);
    const struct {
        const char* key;
        Vec2 caption;
        std::string value;
        float valueY;
    } kCounts[] = {
        {"retirement_score_sprite_eat", {440, 326}, "12", 329},
        {"retirement_score_sprite_training", {440, 249}, "34", 252},
        {"retirement_score_sprite_event", {440, 185}, "5", 188},
        {"retirement_score_sprite_win", {440, 109}, "67", 113},
    };
    for (const auto& expected : kCounts) {
        SCOPED_TRACE(expected.key);
        const Label* caption = labelSaying(picture.get(), text(expected.key, ""));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), expected.caption);
        EXPECT_EQ(caption->getAnchorPoint(), Vec2(0, 0.5f));
        const Label* value = labelSaying(picture.get(), expected.value);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getPosition(), Vec2(798, expected.valueY));
        // The box is anchored over a fixed point and the number centred in it, so numbers of one
        // digit and of two share the same middle.
        EXPECT_EQ(value->getDimensions(), Size(500, 100)) << "centred in its box";
        EXPECT_EQ(value->getHorizontalAlignment(), rill::TextHAlignment::CENTER);
        EXPECT_FLOAT_EQ(value->getTTFConfig().fontSize, 34);
    }
    const Label* score = labelSaying(picture.get(), text("retirement_scene_title_2", ""));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getPosition(), Vec2(200, 322)) << "without a medal, on the left";

    // Level and power are not set by this test; the expected words are read from the same fish
    // that the picture was made from.
    const struct {
        std::string words;
        Vec2 position;
        float fontSize;
    } kTop[] = {
        {text("retirement_score_sprite_level", ""), {440, 406}, 22},
        {std::to_string(fish->getLevel()), {567, 407}, 38},
        {text("retirement_score_sprite_vp", ""), {648, 406}, 22},
        {fish->getPowerText(), {772, 407}, 38},
    };
    for (const auto& expected : kTop) {
        const Label* label = labelSaying(picture.get(), expected.words);
        ASSERT_NE(label, nullptr) << expected.words;
        EXPECT_EQ(label->getPosition(), expected.position) << expected.words;
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, expected.fontSize) << expected.words;
        EXPECT_EQ(label->getColor(), palette::kBrown) << expected.words;
    }
}

TEST_F(FishingScreensTest, TheRetiredFishsPictureShowsWhoStaysWithTheBreederAndTheMedalWon) {
    struct Case {
        RetirementType type;
        int drakkow, pattern, gender, medalLeague;
        std::vector<std::pair<std::string, Vec2>> pictures; // of those named below, in the order drawn
    };
    // A sprite does not tell its file, so the pictures are recognised by sharing a texture with
    // one of these. Sprites with other textures are passed over.
    const std::vector<std::string> watched = {
        "images/share_retire_shadow_bramfin.png",    "images/share_retire_hero.png",
        "images/share_retire_drakkow_male.png",      "images/share_retire_drakkow_female.png",
        "images/share_retire_drakkow_rare_male.png", "images/share_retire_drakkow_rare_female.png",
        "images/illust_league_medal_s_3.png",
    };
    // The way of retiring decides before the fish's own kind: at the highest level the fish is
    // drawn even with the drakkow flag set. After an evolution, gender 1 or 2 selects the male or
    // female drakkow, and pattern 99 the rare one. After a random event the breeder is pictured
    // without a fish.
    const Case cases[] = {
        {RetirementType::LevelMax,
         1,
         99,
         1,
         3,
         {{"images/share_retire_shadow_bramfin.png", {197, 67}}, {"images/illust_league_medal_s_3.png", {300, 312}}}},
        {RetirementType::LeagueVictory, 0, 1, 2, 0, {{"images/share_retire_shadow_bramfin.png", {197, 67}}}},
        {RetirementType::RandomEvent, 0, 99, 1, 0, {{"images/share_retire_hero.png", {200, 166}}}},
        {RetirementType::Evolution, 1, 99, 2, 0, {{"images/share_retire_drakkow_rare_female.png", {194, 207}}}},
        {RetirementType::Evolution, 1, 4, 1, 100, {{"images/share_retire_drakkow_male.png", {194, 207}}}},
    };
    B* fish = B::getInstance();
    for (const Case& c : cases) {
        // Type and pattern in one number: the thousands tell the type and the rest the pattern,
        // which sets the two evolutions apart.
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.pattern);
        fish->setRetirementType(c.type);
        fish->setIsDrakkow(c.drakkow);
        fish->setPatternId(c.pattern);
        fish->setGender(c.gender);
        fish->setConauerLeagueId(c.medalLeague);
        RefPtr<BramfinRetireShareImage> picture = BramfinRetireShareImage::create();
        ASSERT_NE(picture, nullptr);
        std::vector<std::pair<std::string, Vec2>> drawn;
        std::vector<const Node*> fishes;
        // The children are walked in the order they are drawn, and the lists are compared in that
        // order, so a medal that came before the shadow would fail.
        for (const Node* child : picture->getChildren()) {
            if (dynamic_cast<const BramfinBase*>(child))
                fishes.push_back(child);
            const auto* one = dynamic_cast<const Sprite*>(child);
            // A label also passes the cast to a sprite, so it is sorted out before its texture is
            // compared.
            for (const std::string& file : watched)
                if (one && !dynamic_cast<const Label*>(child) && one->getTexture() == sprite(file)->getTexture())
                    drawn.emplace_back(file, one->getPosition());
        }
        EXPECT_EQ(drawn, c.pictures);
        // Only these two ways of retiring leave the fish with its breeder; otherwise none may be
        // drawn.
        const bool staying = c.type == RetirementType::LevelMax || c.type == RetirementType::LeagueVictory;
        ASSERT_EQ(fishes.size(), staying ? 1u : 0u);
        if (staying) {
            EXPECT_EQ(fishes.front()->getPosition(), Vec2(182, 174));
            EXPECT_FLOAT_EQ(fishes.front()->getScale(), 0.74f);
            EXPECT_FLOAT_EQ(fishes.front()->getRotation(), -15);
        }
        const Label* medal = labelSaying(picture.get(), text("retirement_score_sprite_medal", ""));
        const Label* score = labelSaying(picture.get(), text("retirement_scene_title_2", ""));
        ASSERT_NE(score, nullptr);
        // The medal takes the place on the left, so the score's heading moves from (200, 322) to
        // (485, 462). League 100 wins no medal here, the same as league 0.
        if (c.medalLeague == 3) {
            ASSERT_NE(medal, nullptr);
            EXPECT_EQ(medal->getPosition(), Vec2(153, 313));
            EXPECT_FLOAT_EQ(medal->getTTFConfig().fontSize, 20);
            EXPECT_EQ(score->getPosition(), Vec2(485, 462));
        } else {
            EXPECT_EQ(medal, nullptr) << "no medal below league 1 or past 99";
            EXPECT_EQ(score->getPosition(), Vec2(200, 322));
        }
        EXPECT_FLOAT_EQ(score->getTTFConfig().fontSize, 23);
    }
}

TEST_F(FishingScreensTest, TheRetiredFishsNameAndGenderStandAsOnePairCentredUnderItsGeneration) {
    B* fish = B::getInstance();
    // A short name and a long one, since the name's width moves both itself and the gender icon
    // beside it.
    for (const std::string name : {"Pip", "Wellingtonia Maximilianne"}) {
        SCOPED_TRACE(name);
        fish->saveName(name);
        RefPtr<BramfinRetireShareImage> picture = BramfinRetireShareImage::create();
        ASSERT_NE(picture, nullptr);
        std::vector<const Label*> named;
        // Only direct children of the picture are searched. The outline copy says the same name
        // but hangs on the label, so exactly one match remains.
        for (const Node* child : picture->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child); label && label->getString() == name)
                named.push_back(label);
        }
        ASSERT_EQ(named.size(), 1u);
        const Label* label = named.front();
        EXPECT_FALSE(label->getChildren().empty()) << "its outline copy";
        const rill::Texture2D* male = sprite("images/retire_icon_male.png")->getTexture();
        const rill::Texture2D* female = sprite("images/retire_icon_female.png")->getTexture();
        const Sprite* icon = nullptr;
        for (const Node* child : picture->getChildren()) {
            // The fish's gender is not set here, so either icon will do; the test is about where
            // it stands.
            const auto* one = dynamic_cast<const Sprite*>(child);
            if (one && !dynamic_cast<const Label*>(child) && (one->getTexture() == male || one->getTexture() == female))
                icon = one;
        }
        ASSERT_NE(icon, nullptr);
        const Rect drawn = label->getBoundingBox();
        const Rect mark = icon->getBoundingBox();
        // Name, a gap of 10 and icon form one block whose middle is at 199. With a name 100 wide
        // and an icon 30 wide the block would be 140 wide and run from 129 to 269.
        EXPECT_NEAR(mark.getMinX() - drawn.getMaxX(), 10, 0.01);
        EXPECT_NEAR((drawn.getMinX() + mark.getMaxX()) / 2, 199, 0.01);
        EXPECT_EQ(label->getPositionY(), 385);
        EXPECT_EQ(icon->getPositionY(), 385);
    }
}

TEST_F(FishingScreensTest, TheFightLastsAsManyRoundsAsTheFishIsRareAndItsSplashingStopsAtTheCatch) {
    std::map<int, int> patternOfRarity;
    // Keeps the first pattern found for each rarity and stops once three rarities are known. Later
    // patterns of the same rarity do not replace it.
    for (int id = 1; id <= 500 && patternOfRarity.size() < 3; ++id)
        patternOfRarity.try_emplace(B::getPatternGroupRarity(id), id);
    struct Case {
        int rarity;
        int reFishingCount;
        bool wrongCatchSeen;
        std::set<std::string> rounds;
        bool wrongCatch;
    };
    // Once seen, the wrong catch stays seen: those cases come last.
    const Case cases[] = {
        {1, 0, false, {"battle"}, false},
        {2, 0, false, {"battle", "battle2"}, false},
        {3, 0, false, {"battle", "battle2", "battle3"}, false},
        {1, 5, false, {"battle", "battle2", "battle3"}, true},
        {1, 6, false, {"battle"}, false},
        {2, 5, true, {"battle", "battle2"}, false},
    };
    for (const auto& [rarity, reFishingCount, wrongCatchSeen, rounds, wrongCatch] : cases) {
        SCOPED_TRACE(testing::Message() << rarity << " at try " << reFishingCount << (wrongCatchSeen ? ", seen" : ""));
        ASSERT_TRUE(patternOfRarity.contains(rarity));
        B::getInstance()->setReFishingCount(reFishingCount);
        // One count on the event marks it as seen. Nothing here takes that back, and the check
        // below stops the test if a case meets the wrong state, for example after a change in the
        // order of cases.
        if (wrongCatchSeen && RandomEventManager::getInstance()->isEvent2003Unseen())
            RandomEventManager::getInstance()->getEventById(RandomEvent::kWrongCatch)->incrementCount();
        ASSERT_EQ(RandomEventManager::getInstance()->isEvent2003Unseen(), !wrongCatchSeen);
        // The scene takes a pattern, not a rarity, hence the map above; the rarity is worked out
        // from the pattern.
        runScene(FishingCutinScene::createScene(patternOfRarity[rarity]));
        step(1, 0.1f);
        const rill::Scheduler* scheduler = screen()->getScheduler();
        EXPECT_TRUE(scheduler->isScheduled("startHitAction", screen()));

        std::set<std::string> fought;
        // Runs at most 600 steps of 0.05 seconds, 30 seconds in all, until the catch appears. The
        // rounds are gathered from the hero's animation labels; being a set, it does not mind that
        // one label lasts many steps.
        for (int frames = 0; frames < 600 && !find<FishingResultCutin>(); ++frames) {
            const std::string& label = find<HeroFishing>()->getCurrentLabel();
            if (label.starts_with("battle"))
                fought.insert(label);
            if (label == "land") {
                // Checked at each step of the landing, so the splashing must have stopped by the
                // first one at which the label is seen and must not start again.
                ASSERT_FALSE(scheduler->isScheduled("kWaterSESchedule", screen()));
            }
            step(1, 0.05f);
        }
        EXPECT_NE(find<FishingResultCutin>(), nullptr);
        EXPECT_EQ(find<FishingResultCutinForUrawaza>() != nullptr, wrongCatch);
        EXPECT_EQ(fought, rounds);
    }
}

TEST_F(FishingScreensTest, FishingAgainAsksForTheDiamondsItCosts) {
    // With exactly the price the window to fish again opens; with one diamond less an alert comes
    // in its place. The price is asked for at that moment, since it belongs to the manager and is
    // no fixed number here.
    for (const int short_ : {0, 1}) {
        runScene(FishingResultScene::createScene());
        E::getInstance()->setDiamond(FishingManager::create()->getReFishingPrice() - short_);
        tapText(text("fishing_result_scene_re_fishing", ""));
        settle();
        EXPECT_EQ(find<ReFishingPopup>() != nullptr, short_ == 0) << short_;
        EXPECT_EQ(find<AlertView>() != nullptr, short_ == 1) << short_;
    }
}

TEST_F(FishingScreensTest, TheWindowToFishAgainCarriesItsTextsAsDrawnInEveryLanguage) {
    runScene(FishingResultScene::createScene());
    // These sizes are used to tell the window, the purse and a button apart when looking for the
    // text that stands on each.
    constexpr Size kWindow{572, 618}, kPurse{470, 88}, kButton{236, 96};
    const struct {
        const char* key;
        Size on; ///< The size of what the text stands on.
        Vec2 position;
        float size;
        int outline; ///< 0 for none.
    } kTexts[] = {
        {"re_fishing_popup_title", kWindow, {286, 579}, 32, 0},
        {"common_confirm_popup_own_num", kPurse, {200, 43}, 28, 0},
        {"re_fishing_popup_cancel", kButton, {118, 51}, 28, 4},
        {"re_fishing_popup_ok", kButton, {124, 68}, 25, 5},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        auto* popup = ReFishingPopup::create();
        popup->open();
        settle();
        for (const auto& expected : kTexts) {
            SCOPED_TRACE(expected.key);
            // The confirm button says what the title says, so each text is looked for on what it stands on.
            const Label* label = nullptr;
            // Goes through all descendants and stops at the first label whose words and parent's
            // size both match. By words alone the title and the confirm button could be mistaken
            // for each other.
            popup->enumerateChildren("//.*", [&](Node* node) {
                auto* one = dynamic_cast<Label*>(node);
                if (one && one->getString() == text(expected.key, "") &&
                    one->getParent()->getContentSize() == expected.on)
                    label = one;
                return label != nullptr;
            });
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition(), expected.position);
            // Spanish narrows "Volver a pescar" from 202 to the 200 that the button has.
            EXPECT_NEAR(label->getTTFConfig().fontSize, expected.size, 0.5f);
            if (expected.outline) {
                EXPECT_EQ(label->getTTFConfig().outlineSize, expected.outline);
                EXPECT_EQ(label->getEffectColor(), Color4B(62, 104, 12, 255));
                EXPECT_EQ(labelsOn(label), 1) << "its outline copy";
            }
        }
        // The scene stays on while the language changes, so this window has to be gone before the
        // next opens, or its labels would be found as well.
        popup->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(FishingScreensTest, TheFarewellsButtonIsSpacedAsItsLanguageWants) {
    const struct {
        Language language;
        float kerning;
    } kCases[] = {
        {Language::English, 0},  {Language::French, 0},    {Language::German, 0},
        {Language::Italian, -1}, {Language::Japanese, -5},
    };
    // The spacing depends on the language at the time the alert is built, so the whole way there
    // is walked again for each: result screen, window to fish again, its confirm button.
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LanguageUtils::setPickedLanguage(c.language);
        runScene(FishingResultScene::createScene());
        ReFishingPopup::create()->open();
        settle();
        tapText(text("re_fishing_popup_ok", ""));
        settle();
        const auto* farewell = find<AlertView>();
        ASSERT_NE(farewell, nullptr);
        // The button's words also prove which alert this is, since other messages use the same
        // class.
        const Label* button = labelSaying(const_cast<AlertView*>(farewell), text("re_fishing_finish_popup_ok", ""));
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getAdditionalKerning(), c.kerning);
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(FishingScreensTest, TheNewPatternWindowKeepsItsTextsInTheirPlaces) {
    auto* popup = place(screen(), NewPatternPopup::createForCurrentBramfin(), {});
    popup->showWithCallback({});
    // The window's entrance has to be over: only then are its texts built and in place.
    advance(8);
    const Label* ok = labelSaying(popup, text("new_pattern_popup_ok", ""));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getPosition(), Vec2(253, 51));
    // The button's size is checked along with its caption, as the caption's position counts from
    // the button's corner.
    EXPECT_EQ(ok->getParent()->getContentSize(), Size(504, 98));
    EXPECT_FLOAT_EQ(ok->getTTFConfig().fontSize, 32);
    EXPECT_EQ(labelsOn(ok), 1) << "the outlined copy behind it";

    const struct {
        const char* key;
        Vec2 position;
        Size box;
        float size;
    } kBoxed[] = {
        {"new_pattern_popup_title", {420, 502}, {490, 56}, 32},
        {"new_pattern_popup_desc", {327, 235}, {306, 146}, 25},
    };
    for (const auto& expected : kBoxed) {
        SCOPED_TRACE(expected.key);
        const Label* label = labelSaying(popup, text(expected.key, ""));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), expected.position);
        EXPECT_EQ(label->getDimensions(), expected.box);
        EXPECT_EQ(label->getHorizontalAlignment(), rill::TextHAlignment::CENTER);
        EXPECT_EQ(label->getOverflow(), Label::Overflow::None) << "every translation fits its box as it is";
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, expected.size);
    }
}

TEST_F(FishingScreensTest, TheNewPatternBackgroundAndBandsSpanTheWholeWindowThoughLessOfItIsSeen) {
    // The narrow window shows 640 of the 852 points of the design. The precondition below makes
    // sure that there is a hidden part, without which this test would prove nothing.
    rill::simulate::resizeWindow(640, 1136);
    step();
    ASSERT_LT(visibleRect().size.width, kDesignSize.width);
    auto* popup = place(screen(), NewPatternPopup::createForCurrentBramfin(), {});
    const rill::ui::Scale9Sprite* background = nullptr;
    for (Node* child : popup->getChildren()) {
        // Takes the first panel among the children, which is the one drawn furthest back.
        if (auto* panel = dynamic_cast<rill::ui::Scale9Sprite*>(child); panel && !background)
            background = panel;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), kDesignSize);
    // Half of the seen 640 by 1136 is (320, 568), so the background is centred on what is seen,
    // while its full width reaches 106 points past either side.
    EXPECT_EQ(background->getPosition(), visibleRect().origin + Vec2(320, 568));

    // A bottom tile just past the seen width goes on; only past the window's does it start the loop again.
    Node* band = nullptr;
    for (Node* child : popup->getChildren()) {
        // The lower band is known only by the height of its tiles: the child whose first tile
        // stands at y 610.
        if (!child->getChildren().empty() && child->getChildren().front()->getPositionY() == 610)
            band = child;
    }
    ASSERT_NE(band, nullptr);
    Node* tile = band->getChildren().front();
    const float width = tile->getContentSize().width;
    // In a hundredth of a second a tile moves 1 to the right. Just past the seen width it merely
    // goes on, from 10 to 11 beyond; past the design width it makes the same step and is then set
    // back by 1380, the length of the loop.
    tile->setPositionX(visibleRect().size.width + width + 10);
    popup->update(0.01f);
    EXPECT_NEAR(tile->getPositionX(), visibleRect().size.width + width + 11, 1e-3);
    tile->setPositionX(kDesignSize.width + width + 10);
    popup->update(0.01f);
    EXPECT_NEAR(tile->getPositionX(), kDesignSize.width + width + 11 - 1380, 1e-3);

    popup->removeFromParent();
    // The window's size outlasts the test, so the usual one is set again, with a step for it to
    // take effect.
    rill::simulate::resizeWindow(852, 1136);
    step();
}

TEST_F(FishingScreensTest, TheMedalLandsAfterTwoSecondsAndAQuarterAndGoesWithItsFlashesAndHeading) {
    // League 1 gives the layer a medal to show.
    B::getInstance()->setConauerLeagueId(1);
    auto* layer = place(screen(), RetirementGotMedalLayer::create(), {});
    bool landed = false;
    layer->show([&] { landed = true; });
    // The medal must still be on its way after 2.1 seconds and have landed a tenth later, which
    // holds the moment within one tenth.
    advance(2.1f);
    EXPECT_FALSE(landed);
    advance(0.1f);
    EXPECT_TRUE(landed);

    bool hidden = false;
    layer->hide([&] { hidden = true; });
    advance(0.4f);
    EXPECT_TRUE(hidden);
    int shown = 0;
    // The displayed opacity includes that of the parents, so a child under a faded parent counts
    // as gone too. Returning false keeps the search going through all descendants.
    layer->enumerateChildren("//.*", [&](Node* node) {
        shown += node->getDisplayedOpacity() > 0;
        return false;
    });
    EXPECT_EQ(shown, 0);
}

TEST_F(FishingScreensTest, TheRetiringFishWalksHomeWithItsBreederOrTheBreederAlone) {
    struct Case {
        RetirementType type;
        int isDrakkow;
        float companionStart; ///< Beyond the right edge; 0 for none.
        Vec2 companionEnd;
        std::string_view heroLabel;
    };
    // A fish starts 300 beyond the right edge and a drakkow 600, the breeder 400, so the breeder
    // follows the fish but walks ahead of the drakkow. After a random event he is alone, stands in
    // his place from the start and has a label of his own.
    for (const Case& c : {Case{RetirementType::LevelMax, 0, 300, {361, 351}, "run"},
                          Case{RetirementType::Evolution, 1, 600, {489, 541}, "run"},
                          Case{RetirementType::RandomEvent, 0, 0, {}, "depress-walk"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        B::getInstance()->setRetirementType(c.type);
        B::getInstance()->setIsDrakkow(c.isDrakkow);
        runScene(RetirementScene::createScene());
        const float right = visibleRect().getMaxX();
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getCurrentLabel(), c.heroLabel);
        // The two kinds of companion are different classes, so one side is cast to their common
        // base. Without a companion the search gives null, which the first case below expects.
        const ActorBase* companion = c.isDrakkow ? static_cast<ActorBase*>(find<Drakkow>()) : find<BramfinBase>();
        if (c.companionStart == 0) {
            EXPECT_EQ(companion, nullptr);
            EXPECT_EQ(hero->getPosition(), Vec2(494, 427));
        } else {
            ASSERT_NE(companion, nullptr);
            // A companion starts at the height where it will end, so it walks in on a level line.
            EXPECT_EQ(companion->getPosition(), Vec2(right + c.companionStart, c.companionEnd.y));
            EXPECT_EQ(hero->getPosition(), Vec2(right + 400, 427));
            EXPECT_FLOAT_EQ(companion->getScale(), c.isDrakkow ? 1.1f : 1);
        }

        const std::string generation = format(text("retirement_scene_title_1", ""), B::getInstance()->getGeneration());
        const Label* title = labelSaying(screen(), generation);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getPosition(), Vec2(426, 879));
        EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 30);
        const Label* name = labelSaying(screen(), B::getInstance()->getName());
        EXPECT_EQ(name->getPosition(), Vec2(407, 805));
        EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 52);
        const Label* score = labelSaying(screen(), text("retirement_scene_title_2", ""));
        EXPECT_EQ(score->getPosition(), Vec2(427, 728));
        EXPECT_FLOAT_EQ(score->getTTFConfig().fontSize, 36);

        advance(3); // Alone, the breeder has the title shown by now.
        // With a companion the walk takes longer: at 3 seconds a tap must be ignored, at 6.5 there
        // must be no score yet, and by 7.5 both have arrived. Only then does the same tap bring up
        // the score.
        if (companion) {
            tap(hero);
            advance(3.5f);
            EXPECT_EQ(find<RetirementScoreSprite>(), nullptr) << "a tap during the walk in changes nothing";
            advance(1);
            EXPECT_EQ(companion->getPosition(), c.companionEnd);
        }
        EXPECT_EQ(hero->getPosition(), Vec2(494, 427));
        EXPECT_GT(title->getParent()->getOpacity(), 200);
        tap(hero);
        advance(0.5f);
        EXPECT_NE(find<RetirementScoreSprite>(), nullptr);
    }
}

TEST_F(FishingScreensTest, ThePondKeepsADrawnFishAndStandsReadyForAReturnVisit) {
    struct Case {
        int patternId;
        int reFishing;
        bool drawn;
        Vec2 heroStart;
        std::string_view firstLine;
    };
    const AchievementData* catches = AchievementManager::getInstance()->getAchievement(achievement::kFishCaught);
    // Pattern 7 is kept as given and counts no new catch; -1 and 0 have the pond draw a fish,
    // which counts one. The return visit comes last, as the tries it adds are not taken back here.
    for (const Case& c : {Case{7, 0, false, {visibleRect().getMinX() - 300, 711}, "fishing_scene_text_1"},
                          Case{-1, 0, true, {visibleRect().getMinX() - 300, 711}, "fishing_scene_text_1"},
                          Case{0, 1, true, {226, 714}, "fishing_scene_text_1_re_fishing"}}) {
        SCOPED_TRACE(c.patternId);
        for (int tries = 0; tries < c.reFishing; ++tries)
            FishingManager::create()->incrementReFishingCount();
        // Cleared first, so that the check below proves that opening the scene sets it.
        B::getInstance()->updateAfterFishingFlag(false);
        const int caught = catches->getCount();
        allowMissingResources(); // The fish's pattern is not drawn here.
        runScene(FishingScene::createScene(c.patternId, false));
        EXPECT_TRUE(B::getInstance()->isAfterFishing());
        EXPECT_EQ(catches->getCount(), caught + (c.drawn ? 1 : 0));
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getPosition(), c.heroStart);
        EXPECT_EQ(hero->getLocalZOrder(), 2);
        const auto* fisherman = find<Character>();
        ASSERT_NE(fisherman, nullptr);
        EXPECT_FLOAT_EQ(fisherman->getScale(), 0.85f);
        // On a return visit hero and fisherman already stand at the water; otherwise both begin
        // 300 outside the window, on opposite sides, and have yet to walk in.
        EXPECT_EQ(fisherman->getPosition(), c.reFishing ? Vec2(598, 795) : Vec2(visibleRect().getMaxX() + 300, 786));
        if (c.reFishing) {
            advance(1);
            EXPECT_TRUE(shows(text(c.firstLine, ""))) << "the talk begins at once";
        }
    }
}

TEST_F(FishingScreensTest, ARodAnswersOnlyOnceOfferedAndTheOneTakenLeavesWithItsShadow) {
    FishingManager::create()->incrementReFishingCount(); // The talk begins at once.
    allowMissingResources();
    runScene(FishingScene::createScene(7, false));
    // Looked up anew each time, because a rod that is taken leaves the screen and an older list
    // would still point to it. The cast relies on the menus of this layer holding only such items.
    const auto rods = [] {
        std::vector<MyMenuItem*> found;
        for (Node* child : screen()->getChildren()) {
            if (dynamic_cast<rill::Menu*>(child) && child->getLocalZOrder() == 1) {
                for (Node* item : child->getChildren())
                    found.push_back(static_cast<MyMenuItem*>(item));
            }
        }
        return found;
    };
    // The shadows are plain sprites, found by their common height of 601. Each bears the tag of
    // its rod, so the tags tell which rod's shadow is left.
    const auto shadowTags = [] {
        std::set<int> tags;
        for (const Node* child : screen()->getChildren()) {
            if (dynamic_cast<const Sprite*>(child) && child->getPositionY() == 601)
                tags.insert(child->getTag());
        }
        return tags;
    };

    advance(2);
    tap(kScreenCenter); // Completes the greeting, or moves on to the rods.
    step(2);
    // If the first tap only completed the greeting, a second one is needed to move on. If the rods
    // are already there, another tap is left out, as it could touch what comes next.
    if (rods().empty()) {
        tap(kScreenCenter);
        step(2);
    }
    ASSERT_EQ(rods().size(), 3u);
    // The rods can be seen but are not yet offered, so this tap must open nothing, neither now nor
    // later.
    tap(rods()[1]);
    settle();
    EXPECT_EQ(find<FishingRodConfirmPopup>(), nullptr) << "the rods are not yet offered";

    advance(4);
    EXPECT_EQ(shadowTags(), (std::set<int>{1, 2, 3}));
    tap(rods()[1]);
    settle();
    ASSERT_NE(find<FishingRodConfirmPopup>(), nullptr);
    tapText(text("fishing_scene_select_cancel", ""));
    settle();
    // Declining must give back the whole choice, including the rod that was tapped.
    for (const MyMenuItem* rod : rods())
        EXPECT_TRUE(rod->isEnabled());

    // The middle rod was asked about and declined before, so taking the third one proves that the
    // earlier tap is forgotten: rod 3 and its shadow go, 1 and 2 stay.
    tap(rods()[2]);
    settle();
    tapText(text("fishing_scene_select_ok", ""));
    settle();
    std::set<int> left;
    for (const MyMenuItem* rod : rods())
        left.insert(rod->getTag());
    EXPECT_EQ(left, (std::set<int>{1, 2})) << "the breeder takes the rod tapped last";
    EXPECT_EQ(shadowTags(), (std::set<int>{1, 2}));
}

TEST_F(FishingScreensTest, TheRodWindowClosesOnEachAnswerAndTellsItOnce) {
    const struct {
        const char* key; ///< Of the button; none for the back key.
        bool accepted;
    } kAnswers[] = {{"fishing_scene_select_ok", true}, {"fishing_scene_select_cancel", false}, {nullptr, false}};
    for (const auto& answer : kAnswers) {
        SCOPED_TRACE(answer.key ? answer.key : "back");
        std::vector<bool> told;
        // Collects each answer instead of keeping the last, so that a second call shows up as a
        // second entry.
        FishingRodConfirmPopup::create()->showWithCallback([&](bool accepted) { told.push_back(accepted); });
        settle();
        if (answer.key)
            tapText(text(answer.key, ""));
        else
            pressBack();
        // Checked before the window has settled, so the answer has to come with the tap and not
        // after the closing animation.
        EXPECT_EQ(told, std::vector<bool>{answer.accepted}) << "as the window begins to close";
        settle();
        EXPECT_EQ(find<FishingRodConfirmPopup>(), nullptr);
        // The window is gone by now, so another back key must not reach it and answer a second
        // time.
        pressBack();
        settle();
        EXPECT_EQ(told.size(), 1u);
    }
}

TEST_F(FishingScreensTest, TheRodWindowShowsThePlayersRodAndItsQuestionAtTheirFullSizesInEveryLanguage) {
    E::getInstance()->setLastUnlockedId(7); // Rod 8, whose Spanish name is the longest.
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        auto* popup = FishingRodConfirmPopup::create();
        popup->showWithCallback([](bool) {});
        settle();
        // The rod's name depends on the language, so it is asked for after picking one and must
        // not be empty, or the search for its label would be pointless.
        const std::string rod = FishingManager::create()->getRods().name;
        ASSERT_FALSE(rod.empty());
        const struct {
            std::string words;
            Vec2 position;
            float size;
        } kTexts[] = {
            {text("fishing_scene_select_title", ""), {286, 553}, 32},
            {rod, {228, 53}, 30},
            {text("fishing_scene_select_body", ""), {290, 194}, 28},
            {text("fishing_scene_select_cancel", ""), {119, 49}, 28},
            {text("fishing_scene_select_ok", ""), {119, 49}, 28},
        };
        for (const auto& expected : kTexts) {
            SCOPED_TRACE(expected.words);
            const Label* label = labelSaying(popup, expected.words);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition(), expected.position);
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, expected.size);
        }
        // The captions share one position because each counts from its own button. The buttons at
        // 158 and 414 lie evenly about 286, where the title stands.
        EXPECT_EQ(labelSaying(popup, text("fishing_scene_select_cancel", ""))->getParent()->getPosition(),
                  Vec2(158, 88));
        EXPECT_EQ(labelSaying(popup, text("fishing_scene_select_ok", ""))->getParent()->getPosition(), Vec2(414, 88));
        pressBack();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(FishingScreensTest, TheLoadingSaysWhereItGoesCountsOnlyForAKeptFishAndLeadsHomeOrToTheFight) {
    // One kind of loading is for a fish that is kept: it counts in percent and leads home. The
    // other leads to the fight and shows no count.
    for (const auto type : {FishingLoadingScene::CreateType::AllSizes, FishingLoadingScene::CreateType::OnTheHook}) {
        const bool kept = type == FishingLoadingScene::CreateType::AllSizes;
        SCOPED_TRACE(kept);
        runScene(FishingLoadingScene::createScene(1, type));
        const Label* moving = labelSaying(screen(), text("fishing_loading_scene", ""));
        ASSERT_NE(moving, nullptr);
        EXPECT_EQ(moving->getPosition(), Vec2(429, 527));
        EXPECT_FLOAT_EQ(moving->getTTFConfig().fontSize, 36);
        EXPECT_EQ(moving->getColor(), palette::kBrown);
        const Label* percent = labelSaying(screen(), "0 %");
        EXPECT_EQ(percent != nullptr, kept);
        if (percent) {
            EXPECT_EQ(percent->getPosition(), Vec2(429, 485));
            EXPECT_FLOAT_EQ(percent->getTTFConfig().fontSize, 20);
        }
        bool arrived = false;
        // Goes on frame by frame, for at most 6 seconds, until the expected scene is on; the other
        // scene would not count as arrival.
        for (float waited = 0; waited < 6 && !arrived; waited += kFrame) {
            step(1);
            arrived = kept ? dynamic_cast<HomeScene*>(screen()) != nullptr
                           : dynamic_cast<FishingCutinScene*>(screen()) != nullptr;
        }
        EXPECT_TRUE(arrived);
    }
}

TEST_F(FishingScreensTest, TheOfflineNamingNoticeShowsTheRankAndClosesByButtonOrBackKey) {
    // The rank is read before the notice opens, as it is the only thing that tells its label from
    // the others.
    const std::string rankText = std::to_string(E::getInstance()->getBreederRank());
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        int closed = 0;
        auto* notice = FishingNameConnectionErrorPopup::create();
        notice->open([&] { ++closed; });
        settle();
        const Label* rank = labelSaying(notice, rankText);
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->getPosition(), Vec2(212, 59));
        EXPECT_EQ(rank->getAnchorPoint(), anchor::kLeft);
        if (byButton)
            tapText(text("name_connection_error_popup_ok", ""));
        else
            pressBack();
        settle();
        // Both ways of closing must call back exactly once.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(find<FishingNameConnectionErrorPopup>(), nullptr);
    }
}

TEST_F(FishingScreensTest, TheCareerCardFillsLineByLineAndOffersItsButtonsLast) {
    B::getInstance()->setRetirementTypeForAccident(0);
    auto* card = place(screen(), RetirementScoreSprite::create(), {426, 568});
    bool pageShown = false;
    card->showScore([&] { pageShown = true; });
    const std::string eat = text("retirement_score_sprite_eat", "");
    // The first line is there after 0.6 seconds and the next is not even built. After 1.5 seconds
    // the whole first page stands and the callback has come.
    advance(0.6f);
    EXPECT_NE(labelSaying(card, text("retirement_score_sprite_level", "")), nullptr);
    EXPECT_EQ(labelSaying(card, eat), nullptr) << "a line is built once the one before it is in place";
    advance(0.9f);
    EXPECT_TRUE(pageShown);

    B* fish = B::getInstance();
    const std::string header = replaceTollopNameTag(
        replaceGenerationNumTag(text("retirement_score_sprite_name", ""), fish->getGeneration()), fish->getName());
    const Label* title = labelSaying(card, header);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), Vec2(17, 324));
    EXPECT_EQ(title->getAnchorPoint(), anchor::kLeft);
    EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 24);
    EXPECT_EQ(title->getTTFConfig().outlineSize, 5);

    // The first line's values follow their captions 25 points on; the other lines' counts are right-aligned.
    struct Line {
        std::string key;
        Vec2 caption;
        Vec2 count;
        float countSize;
        bool rightAligned;
    };
    // Both pages are checked by the same rules. Positions count from the row, which itself must
    // stay at zero, so they are positions on the page as well.
    const auto expectLines = [&](std::initializer_list<Line> lines) {
        for (const Line& line : lines) {
            SCOPED_TRACE(line.key);
            const Label* caption = labelSaying(card, text(line.key, ""));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getPosition(), line.caption);
            EXPECT_EQ(caption->getAnchorPoint(), anchor::kLeft);
            EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 26);
            const Node* row = caption->getParent();
            EXPECT_EQ(row->getPosition(), Vec2::ZERO);
            // A count has no words of its own to search for, since several show 0. It is the child
            // right after its caption, so the order in which a row adds its children matters.
            const auto following = std::ranges::find(row->getChildren(), caption) + 1;
            ASSERT_NE(following, row->getChildren().end());
            const auto* count = dynamic_cast<const Label*>(*following);
            ASSERT_NE(count, nullptr);
            // Level and power sit beside captions whose width changes with the language, so their
            // place is worked out from the caption's right end. A caption at 60 that is 80 wide
            // puts its value at 60 + 80 + 25 = 165.
            const Vec2 besideCaption(line.caption.x + caption->getContentSize().width + 25, line.caption.y);
            EXPECT_EQ(count->getPosition(), line.rightAligned ? line.count : besideCaption);
            EXPECT_EQ(count->getAnchorPoint(), line.rightAligned ? anchor::kRight : anchor::kLeft);
            EXPECT_FLOAT_EQ(count->getTTFConfig().fontSize, line.countSize);
            if (line.rightAligned) {
                EXPECT_EQ(count->getString(), "0") << "a fish that never did it";
            }
        }
    };
    expectLines({{"retirement_score_sprite_level", {60, 255}, {}, 44, false},
                 {"retirement_score_sprite_vp", {277, 255}, {}, 44, false},
                 {"retirement_score_sprite_eat", {60, 164}, {489, 166}, 38, true},
                 {"retirement_score_sprite_training", {60, 77}, {489, 79}, 38, true}});
    // Two steps up from the caption: first its row, then the page. It is kept here because the
    // second page has to leave it in place.
    const Node* firstPageLayer = labelSaying(card, eat)->getParent()->getParent();
    const auto picturesOf = [](const Node* page, std::string_view file) {
        const rill::Texture2D* texture = sprite(file)->getTexture();
        std::vector<Vec2> places;
        for (const Node* child : page->getChildren()) {
            const auto* picture = dynamic_cast<const Sprite*>(child);
            if (picture && !dynamic_cast<const Label*>(child) && picture->getTexture() == texture)
                places.push_back(child->getPosition());
        }
        return places;
    };
    // The three rules are 87 apart, as are the two count lines at 164 and 77, so each line has its
    // rule below it.
    EXPECT_EQ(picturesOf(firstPageLayer, "images/retire_window_line.png"),
              (std::vector<Vec2>{{276, 217}, {276, 130}, {276, 43}}));
    EXPECT_EQ(picturesOf(firstPageLayer, "images/retire_window_cursor.png"), (std::vector<Vec2>{{513, 2}}));

    // Starts true, so that the false at the end can only come from the callback.
    bool medal = true;
    card->showScore2([&](bool hasMedal) { medal = hasMedal; });
    // The second page needs 1.6 seconds in all: after 1 second its button must not exist yet, so
    // that nobody can move on before the last line.
    advance(1);
    EXPECT_EQ(labelSaying(card, text("retirement_score_sprite_next", "")), nullptr)
        << "the buttons come after the last line";
    advance(0.6f);
    expectLines({{"retirement_score_sprite_event", {55, 251}, {476, 253}, 38, true},
                 {"retirement_score_sprite_win", {55, 165}, {476, 167}, 38, true}});
    const Label* next = labelSaying(card, text("retirement_score_sprite_next", ""));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getPosition(), Vec2(119, 33));
    EXPECT_EQ(next->getParent()->getPosition(), Vec2(394, 65));
    EXPECT_EQ(firstPageLayer->getParent(), card) << "the first page only fades";
    // The first page stays a child of the card and is merely transparent, so its labels can still
    // be found by their words.
    EXPECT_EQ(firstPageLayer->getOpacity(), 0);

    // The answer about the medal is given only once the button is tapped; this fish has won none.
    tapText(text("retirement_score_sprite_next", ""));
    advance(0.6f);
    EXPECT_FALSE(medal);
}

TEST_F(FishingScreensTest, TheFirstCatchWaitsForItsStartAndComesOutOfBlackIntoTheTutorialsCatch) {
    auto* fight = place(screen(), FishingCutinForTutorialScene::create(), {});
    // The scene is placed and left alone for 8 seconds, which must change nothing: it runs only
    // once it is told to start.
    advance(8);
    EXPECT_EQ(find<FishingResultCutin>(), nullptr) << "nothing happens before the start";

    // Gives the opacity of each black layer lying directly on the fight. An empty list means no
    // such layer, whereas a 0 means one that is there but has faded.
    const auto blacks = [fight] {
        std::vector<int> opacities;
        for (const Node* child : fight->getChildren()) {
            if (dynamic_cast<const rill::LayerColor*>(child) && child->getColor() == Color3B::BLACK)
                opacities.push_back(child->getOpacity());
        }
        return opacities;
    };
    EXPECT_EQ(blacks(), std::vector<int>{}) << "nor is anything laid over it";
    fight->startAnimation([] {});
    // Read without a frame in between, so the black must cover the fight at the very start, before
    // anything of it can be seen.
    EXPECT_EQ(blacks(), std::vector<int>{255}) << "a new black layer, which fades out";
    ASSERT_TRUE(stepUntil([] { return find<FishingResultCutin>() != nullptr; }));
    EXPECT_TRUE(find<FishingResultCutin>()->isTutorial());
    // By the time of the catch the same single layer has faded from 255 to 0 and has not been
    // removed.
    EXPECT_EQ(blacks(), std::vector<int>{0}) << "and stays";
}

} // namespace
} // namespace bramfin::test
