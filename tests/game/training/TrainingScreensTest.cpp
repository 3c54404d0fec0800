#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"
#include "game/characters/Hero.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/TimeData.h"
#include "game/training/session/GoTrainingPopup.h"
#include "game/training/session/TrainingScene.h"
#include "game/training/session/TrainingSelectRoulette.h"
#include "game/training/session/TrainingSelectScene.h"
#include "game/ui/talk/TextBox.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

class TrainingScreensTest : public ScreenTest {
protected:
    TrainingScreensTest() { TutorialStatus::setStatus(TutorialStep::Finished); }
};

TEST_F(TrainingScreensTest, TheRouletteComesAtTheEndOfTheWalkOrAtASkipThatEndsTheWalk) {
    // The walk in: 0.6 s of waiting, 1 s of running and 0.7 s of standing.
    for (const float skipAfter : {-1.0f, 0.3f, 1.2f}) { // never, while waiting, while running
        SCOPED_TRACE(skipAfter);
        E::getInstance()->setStamina(E::kMaxStamina);
        runScene(TrainingSelectScene::createScene());
        ASSERT_NE(screen(), nullptr);
        if (skipAfter < 0) {
            advance(2.2f);
            EXPECT_EQ(find<TrainingSelectRoulette>(), nullptr) << "not while the breeder still stands";
            advance(0.2f);
            EXPECT_NE(find<TrainingSelectRoulette>(), nullptr);
            continue;
        }
        advance(skipAfter);
        EXPECT_EQ(find<TrainingSelectRoulette>(), nullptr);
        tapText(text("trainig_select_scene_skip", ""));
        EXPECT_NE(find<TrainingSelectRoulette>(), nullptr);
        const auto* hero = find<Hero>();
        ASSERT_NE(hero, nullptr);
        advance(2);
        EXPECT_EQ(hero->getPosition(), Vec2(344, 455)) << "what the walk had still to do comes to nothing";
    }
}

TEST_F(TrainingScreensTest, TheHeaderNamesTheTrainingOverItsCaptionAtTheirOwnSizes) {
    const Training* training = TrainingManager::getInstance()->getTraining(1);
    runScene(TrainingScene::createScene(1));
    ASSERT_NE(screen(), nullptr);

    Label* name = labelSaying(screen(), training->getName());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getParent()->getPosition(), Vec2(327, 1043));
    EXPECT_EQ(name->getPosition(), Vec2(186, 49));
    EXPECT_EQ(name->getDimensions(), Size(322, 68));
    EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 32);

    Label* caption = labelSaying(screen(), text("training_scene_header", ""));
    ASSERT_NE(caption, nullptr);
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
    for (const Case& c : {Case{1800, "29:59"}, Case{61, "01:00"}, Case{1, "00:00"}, Case{0, "00:00"}}) {
        SCOPED_TRACE(c.remaining);
        E::getInstance()->setStamina(2);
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
        EXPECT_EQ(countdown->getPosition(), Vec2(caption->getContentSize().width + 22, 28));

        E::getInstance()->setStamina(3);
        post(notif::kSecTick);
        EXPECT_EQ(countdown->getString(), "00:00");
        E::getInstance()->setStamina(2);
        TimeData().setStaminaUsedTime(WallClock::now());
        post(notif::kSecTick);
        EXPECT_EQ(countdown->getString(), "00:00") << "not counted again";
        popup->removeFromParent();
    }
}

} // namespace
} // namespace bramfin::test
