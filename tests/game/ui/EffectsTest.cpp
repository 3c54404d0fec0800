/*
 * Plays the game's visual effects on a simulated screen and checks their timing, their reach and
 * what they leave behind. A test places an effect, moves time on by frames or seconds, and samples
 * positions, scales, opacity or pixels at chosen moments. Where an effect draws its course from
 * the game's dice, the test seeds them, draws the same numbers in the same order, and seeds them
 * again before the effect starts. The folder that resources come from and the records of creatures
 * are shared by the whole program, so the tests that swap them put them back.
 */
#include "engine/director/Director.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/base/DataUtil.h"
#include "game/base/Localization.h"
#include "game/base/RandManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/ui/effects/BramfinLevelupEffect.h"
#include "game/ui/effects/Bubble.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Shake.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/effects/Whiteout.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempFolder.h"

#include <optional>
#include <regex>
#include <set>

namespace bramfin::test {
namespace {

using EffectsTest = ScreenTest;

TEST_F(EffectsTest, AShineGrowsThenPulsesEveryFourTenthsAndIsLeftOutWithoutItsPicture) {
    Shine* shine = place(screen(), Shine::create(), kScreenCenter);
    shine->startAnimation();
    EXPECT_EQ(shine->getScale(), 0);
    step(); // its first frame starts the actions
    // The moment reached so far. The table gives moments while advance takes a span, so from 0.2
    // to 0.4 only the difference is passed on.
    float clock = 0;
    for (const auto& [at, scale] : {std::pair{0.2f, 1.0f}, {0.4f, 0.5f}, {0.6f, 1.0f}, {0.8f, 0.5f}, {1.0f, 1.0f}}) {
        advance(at - clock);
        clock = at;
        EXPECT_NEAR(shine->getScale(), scale, 0.05f) << at;
    }

    allowMissingResources();
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder empty;
    rill::FileUtilsApple::setBundleRoot(empty.path());
    // The picture was loaded by the first half of this test and would still be served from the
    // cache, even with an empty folder behind it.
    rill::Director::getInstance()->getTextureCache()->removeAllTextures();
    EXPECT_EQ(Shine::create(), nullptr);
    Node* parent = place(screen(), Node::create(), {});
    // Without the picture, no child is added for either position, and the missing shine must not
    // reach the parent as a null.
    addShines(parent, {{10, 10}, {20, 20}});
    EXPECT_TRUE(parent->getChildren().empty());
    // Restored while the test still runs, since the root outlives it.
    rill::FileUtilsApple::setBundleRoot(bundle);
}

TEST_F(EffectsTest, AShakeJumpsAsOftenAsAskedAndLeavesNoOffset) {
    Node* node = place(screen(), Node::create(), {100, 100});
    // One second, up to 30 points sideways and 50 in height, not dampened, in 5 jumps.
    node->runAction(Shake::create(1, {30, 50}, false, 5));
    std::set<float> places;
    // 55 frames at 60 a second stop short of the full second, so the return to the start is not
    // counted among the places.
    for (int frame = 0; frame < 55; ++frame) {
        step();
        places.insert(node->getPositionX());
        EXPECT_LE(std::abs(node->getPositionX() - 100), 30);
    }
    // A set keeps each place once, so five entries mean that the node held still between its
    // jumps.
    EXPECT_EQ(places.size(), 5);
    settle();
    EXPECT_LT(node->getPosition().distance({100, 100}), 0.01f);
}

TEST_F(EffectsTest, AShakeWithoutACountJumpsEachFrameAndADampenedOneEndsWhereItBegan) {
    Node* node = place(screen(), Node::create(), {100, 100});
    node->runAction(Shake::createWithoutCount(0.4f, {30, 30}, true));
    std::set<float> places;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        places.insert(node->getPositionX());
        const float reach = std::abs(node->getPositionX() - 100);
        // 0.4 s are 24 frames, over which the reach shrinks evenly to nothing: 30 at frame 0, 15
        // at frame 12. The 0.01 takes up rounding.
        EXPECT_LE(reach, 30 * (1 - frame / 24.0f) + 0.01f) << "it calms down, frame " << frame;
    }
    // Nearly every one of the 20 frames brings a new place. Two may repeat by chance.
    EXPECT_GE(places.size(), 18u);
    settle();
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(EffectsTest, ABubbleDriftsLeftThenSwaysAsOftenAsItsRiseAllowsAndIsGoneAtTheTop) {
    // The time of the rise is drawn first, then the drift, both from the game's dice.
    struct Case {
        float seconds;
        int sways;
    };
    // A sway takes two seconds and only whole ones are made: 5.9 / 2 is 2.95 and gives 2, while 6
    // / 2 gives 3.
    for (const Case& c : {Case{5.9f, 2}, Case{6.0f, 3}}) {
        SCOPED_TRACE(c.seconds);
        RandManager* dice = RandManager::getInstance();
        // Holds on to the bubble, which takes itself off the screen at the end, so that its parent
        // can still be asked for afterwards.
        const RefPtr<Bubble> bubble = place(screen(), Bubble::create(), {100, 0});
        dice->seed(11);
        // Drawn only to move the dice on, as the bubble draws its time first. Without this the
        // next number would not be the drift.
        dice->getRandomFloat(c.seconds, c.seconds);
        const float drift = dice->getRandomFloat(-50, 0);
        dice->seed(11);
        bubble->startRise(500, c.seconds, c.seconds);
        // The drift runs at 50 points a second: one of -25 takes half a second and ends at x 75.
        advance(-drift / 50);
        EXPECT_NEAR(bubble->getPositionX(), 100 + drift, 0.5f);
        std::set<int> rights;
        for (float t = 0; t < c.seconds - 0.05f; t += 0.05f) {
            step(3, 0.05f / 3);
            // Near the right end of a sway, which lies about 50 points from where the drift ended.
            // Several samples may fall on the same one, so each is noted by its span of two
            // seconds and counted once.
            if (bubble->getPositionX() > 100 + drift + 49)
                rights.insert(static_cast<int>(t / 2));
        }
        EXPECT_EQ(static_cast<int>(rights.size()), c.sways);
        advance(1);
        EXPECT_EQ(bubble->getParent(), nullptr);
    }
}

TEST_F(EffectsTest, ABubbleWhoseSwaysOutlastItsRiseWaitsAtTheTopForTheLastOne) {
    // Three sways and the drift before them take longer than a rise of 6 s.
    RandManager* dice = RandManager::getInstance();
    const RefPtr<Bubble> bubble = place(screen(), Bubble::create(), {100, 0});
    dice->seed(11);
    dice->getRandomFloat(6, 6);
    const float driftTime = -dice->getRandomFloat(-50, 0) / 50;
    // The check at 6.1 s has to fall between the top of the rise at 6 s and the end of the last
    // sway at 6 s + driftTime. A short drift would leave no room for it.
    ASSERT_GT(driftTime, 0.3f);
    dice->seed(11);
    bubble->startRise(500, 6, 6);
    advance(6.1f);
    EXPECT_NEAR(bubble->getPositionY(), 500, 0.01f);
    EXPECT_NE(bubble->getParent(), nullptr);
    // Now 6.1 s + driftTime have passed, a tenth of a second more than the drift and three sways
    // need.
    advance(driftTime);
    EXPECT_EQ(bubble->getParent(), nullptr);
}

TEST_F(EffectsTest, BurstsLeaveNothingOnTheirTarget) {
    Node* target = place(screen(), Node::create(), kScreenCenter);
    Smoke::playBurst(target);
    BramfinLevelupEffect::create(target, false)->startEffect();
    // Started on the same target while the smoke and the first effect are still playing, so each
    // has to clear away its own nodes.
    BramfinLevelupEffect::create(target, true, 0.5f)->startEffect();
    advance(1);
    EXPECT_TRUE(shows("LEVEL UP!"));
    advance(0.8f);
    EXPECT_EQ(target->getChildrenCount(), 0);
}

TEST_F(EffectsTest, ALevelUpPeaksAtItsAlphaAndItsWordsTakeTheEffectAlong) {
    Node* target = place(screen(), Node::create(), kScreenCenter);
    auto* effect = BramfinLevelupEffect::create(target, true, 0.5f);
    effect->startEffect();
    // Finds the child drawn beneath the target. It is looked up on each call and is null once the
    // effect has removed it.
    const auto block = [&]() -> const Node* {
        for (const Node* child : target->getChildren()) {
            if (child->getLocalZOrder() == -1)
                return child;
        }
        return nullptr;
    };
    advance(0.21f);
    ASSERT_NE(block(), nullptr);
    // 255 * 0.5 is 127.5, and the fraction is cut off.
    EXPECT_EQ(block()->getOpacity(), 127);
    advance(1.3f);
    // At 1.51 s the effect is still there. By 1.66 s the words are done, and the effect has gone
    // with them.
    EXPECT_EQ(effect->getParent(), target) << "while the words still rise";
    advance(0.15f);
    EXPECT_EQ(target->getChildrenCount(), 0);
}

TEST_F(EffectsTest, TheWordsOfALevelUpStayInTheirRoom) {
    // Stops at y 860, well below the top of the screen, as if a header covered the rest.
    const Rect belowHeader(visibleRect().getMinX(), 0, visibleRect().size.width, 860);
    const struct {
        Vec2 target;
        float scale;
        std::optional<Rect> room;
        // Whether the words must move under the target because there is no room above it. In the
        // last case the target reaches up to 760 + 160 * 1.2 / 2 = 856, only 4 points short of the
        // room's top.
        bool below;
    } kCases[] = {
        {kScreenCenter, 1, {}, false},
        {{visibleRect().getMaxX() - 20, 500}, 1, {}, false},
        {{visibleRect().getMinX() + 10, 500}, 1.5f, {}, false},
        {{visibleRect().getMaxX() - 40, 1080}, 1, {}, true},
        {{kScreenCenter.x, 760}, 1.2f, belowHeader, true},
    };
    for (const auto& shown : kCases) {
        SCOPED_TRACE(shown.target.x);
        SCOPED_TRACE(shown.target.y);
        Node* target = place(screen(), Node::create(), shown.target);
        target->setContentSize({200, 160});
        target->setAnchorPoint(anchor::kCenter);
        target->setScale(shown.scale);
        auto* effect = BramfinLevelupEffect::create(target, true);
        if (shown.room)
            effect->setTextRoom(*shown.room);
        effect->startEffect();
        // Late enough for the words to have risen, yet before the effect removes them.
        advance(1.5f);

        const Label* words = nullptr;
        for (Node* child : target->getChildren())
            words = words ? words : dynamic_cast<Label*>(child);
        ASSERT_NE(words, nullptr);
        const Rect room = shown.room.value_or(visibleRect());
        const Vec2 low = words->convertToWorldSpace({});
        // Both corners are taken to world coordinates, which brings in the target's scale. At 1.5
        // the words are half as wide again as their own size says.
        const Vec2 high = words->convertToWorldSpace(words->getContentSize().at(anchor::kTopRight));
        EXPECT_GE(low.x, room.getMinX());
        EXPECT_LE(high.x, room.getMaxX());
        EXPECT_LE(high.y, room.getMaxY());
        EXPECT_EQ(high.y < shown.target.y, shown.below);
        // Clears the screen for the next case.
        target->removeFromParent();
    }
}

TEST_F(EffectsTest, APaperShootsUpSlowsByHalfAPointAFrameAndTurnsBetweenItsWidestAndNothing) {
    auto* confetti = place(screen(), ConfettiLayer::create(), kScreenCenter);
    confetti->addPapers(1);
    ASSERT_EQ(confetti->getChildrenCount(), 1u);
    auto* paper = dynamic_cast<ConfettiPaper*>(confetti->getChildren().front());
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->getAccelY(), -0.5f);
    EXPECT_EQ(paper->getMaxScaleX(), 0.5f);
    EXPECT_TRUE(paper->isShrinking());

    step(); // the update starts with the frame after the one that scheduled it
    const Vec2 start = paper->getPosition();
    const float speed = paper->getSpeedY();
    step();
    EXPECT_FLOAT_EQ(paper->getPositionY(), start.y + speed) << "moved by the speed it had";
    EXPECT_FLOAT_EQ(paper->getSpeedY(), speed - 0.5f);
    // The way sideways is a sixth of the counter's value after the step, as a fraction and not a
    // whole number: 3 gives half a point.
    EXPECT_FLOAT_EQ(paper->getPositionX(), start.x + static_cast<float>(paper->getSwayRising()) / 6);

    // A turn that passes an end stops there and goes back the other way.
    const struct {
        float scaleX;
        bool shrinking;
        float nextScaleX;
        bool nextShrinking;
    } turns[] = {{0.02f, true, 0, false}, {0.48f, false, 0.5f, true}, {0.2f, true, 0.165f, true}};
    // A frame turns the paper by 0.035, as 0.2 to 0.165 shows. From 0.02 that would reach -0.015,
    // so it stops at 0 and turns round. From 0.48 it would reach 0.515, so it stops at 0.5.
    for (const auto& [scaleX, shrinking, nextScaleX, nextShrinking] : turns) {
        paper->setScaleX(scaleX);
        paper->setShrinking(shrinking);
        step();
        EXPECT_FLOAT_EQ(paper->getScaleX(), nextScaleX) << scaleX;
        EXPECT_EQ(paper->isShrinking(), nextShrinking) << scaleX;
    }
}

TEST_F(EffectsTest, CloudsNeitherPileUpNorVanishInView) {
    place(screen(), CloudLayer::create({852, 400}), {});
    const auto* batch = find<rill::SpriteBatchNode>();
    const Node* cloud = batch->getChildren().front();
    int returns = 0;
    for (int second = 0; second < 200; ++second) {
        const Rect before = cloud->getBoundingBox();
        step(1, 1);
        // Clouds drift to the left, so a cloud found further right has been sent back to the
        // start.
        if (cloud->getPositionX() > before.origin.x) {
            // The box is from one second earlier, when up to 20 points of the cloud could still be
            // in view.
            EXPECT_LT(before.getMaxX(), 20);
            EXPECT_FLOAT_EQ(cloud->getPositionX(), 852 + cloud->getContentSize().width) << "a cloud's width beyond";
            ++returns;
        }
    }
    // Without a single return, the checks inside the loop would have passed without being run.
    EXPECT_GT(returns, 0);
    // 10,000 seconds in coarse frames of ten: the number of clouds in the batch has to stay the
    // same however long it runs.
    step(1000, 10);
    EXPECT_EQ(batch->getChildrenCount(), 29);
}

TEST_F(EffectsTest, TheSmallCloudsStartAtWholePoints) {
    // The width is odd on purpose for this check: half of 851, for one, is no whole number.
    auto* clouds = place(screen(), CloudLayer::create({851, 400}), {});
    ASSERT_EQ(clouds->getChildrenCount(), 2u) << "the large ones, then the small ones";
    const Node* small = clouds->getChildren().back();
    ASSERT_EQ(small->getChildrenCount(), 8u) << "three middle, three small and two big";
    for (const Node* cloud : small->getChildren())
        EXPECT_EQ(cloud->getPositionX(), std::trunc(cloud->getPositionX()));
}

TEST_F(EffectsTest, ANewCreatureCannotBeSkippedAndIsClosedOnce) {
    allowMissingResources();
    int closed = 0;
    place(screen(), SupportZelkieGetCutin::create(1), {})->startAnimation([&] { ++closed; });
    // The tap and the back key come while the scene is still playing. Neither may close it or
    // bring the callback on early.
    advance(10);
    tap(kScreenCenter);
    pressBack();
    advance(1);
    EXPECT_TRUE(shows("Zapling has"));
    EXPECT_EQ(closed, 0);

    // Two ways to close, one right after the other: the second must not run the callback again.
    pressBack();
    tap(kScreenCenter);
    advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find<SupportZelkieGetCutin>(), nullptr);
}

TEST_F(EffectsTest, ANewCreatureOfTheWaterIsWelcomedInTheWater) {
    allowMissingResources();
    std::optional<int> water;
    std::optional<int> land;
    // Keeps the last creature found of each kind, so the test does not rely on fixed numbers.
    for (const SupportZelkie* creature : SupportZelkieManager::getInstance()->getAll())
        (creature->isWaterDweller() ? water : land) = creature->getTypeId();
    ASSERT_TRUE(water && land);
    for (const int id : {*water, *land}) {
        const SupportZelkie& creature = *SupportZelkieManager::getInstance()->getSupportZelkie(id);
        auto* cutin = place(screen(), SupportZelkieGetCutin::create(id), {});
        cutin->startAnimation({});
        advance(3.5f);
        int shadows = 0;
        const Label* label = nullptr;
        for (Node* child : cutin->getChildren()) {
            // Counts the children standing exactly where the shadow belongs. A creature of the
            // land has one there and one of the water has none.
            shadows += child->getPosition() == Vec2(329, 479);
            // The words are known by their beginning, the name of the creature's item.
            if (auto* words = dynamic_cast<Label*>(child);
                words && words->getString().starts_with(creature.getItemName()))
                label = words;
        }
        EXPECT_EQ(shadows, id == *water ? 0 : 1) << id;
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->getColor(), id == *water ? Color3B(0, 120, 159) : palette::kBrown) << id;
        EXPECT_EQ(label->getPosition(), Vec2(426, 315)) << id;
        cutin->removeFromParent();
    }
}

TEST_F(EffectsTest, TheArrivalOfANewCreatureIsFittedAfreshAfterAnItemNameThatHadToShrink) {
    allowMissingResources();
    Localization::setMissingKeyHandler({}); // The long name is written out in the record, with no key of its own.
    const std::string file = DataUtil::getMasterDataPath("support_zelkie.json");
    const std::string shipped = DataUtil::readEncryptedFile(file);
    const std::string longName = "A lantern of fireflies, as long a name as any can be, and then some more";
    const std::string longer = std::regex_replace(shipped, std::regex(R"("zelkie_item_name_1")"), '"' + longName + '"');
    // Makes sure the pattern was found. Otherwise the test would go on with the shipped name and
    // prove nothing.
    ASSERT_NE(longer, shipped);
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder other;
    // Put through the cipher again, because the records are read back as an encrypted file.
    other.writeResource(file, DataUtil::applyDataCipher(longer));
    rill::FileUtilsApple::setBundleRoot(other.path());
    // Only this call may see the other folder, which holds nothing but the one file. The pictures
    // and fonts still have to come from the real bundle.
    SupportZelkieManager::getInstance()->reloadData();
    rill::FileUtilsApple::setBundleRoot(bundle);

    auto* cutin = place(screen(), SupportZelkieGetCutin::create(1), {});
    cutin->startAnimation({});
    // Takes the visible label at x 426, looked up anew each time because the words change as the
    // scene goes on.
    const auto label = [cutin] {
        for (Node* child : cutin->getChildren())
            if (auto* words = dynamic_cast<Label*>(child); words && words->isVisible() && words->getPosition().x == 426)
                return words;
        return static_cast<Label*>(nullptr);
    };
    advance(3.5f);
    ASSERT_NE(label(), nullptr);
    ASSERT_TRUE(label()->getString().starts_with(longName));
    EXPECT_LT(label()->getRenderingFontSize(), 38) << "the item's name shrinks to its box";
    // 9 s in all, when the arrival has taken the place of the item's name.
    advance(5.5f);
    ASSERT_TRUE(label()->getString().starts_with("It seems")) << label()->getString();
    EXPECT_EQ(label()->getRenderingFontSize(), 38) << "and the arrival, which fits, is at its full size";
    cutin->removeFromParent();
    // The bundle is the real one again, so this drops the long name from the shared records.
    SupportZelkieManager::getInstance()->reloadData();
}

TEST_F(EffectsTest, AWhiteoutCountsFromTheMomentItIsMade) {
    // Time passes before the whiteout is made. If it counted from the start of the program, its
    // two seconds would be over already.
    advance(5);
    Sprite* picture = place(screen(), sprite("images/fullscreen_getzelkie_black_lower.png"), kScreenCenter);
    picture->setGLProgramState(makeWhiteout(2));
    advance(1);
    // Half way through, the dark picture is part of the way to white.
    EXPECT_TRUE(isNear(pixelAt(kScreenCenter), {149, 142, 138, 255}, 5));
    // 2.1 s in all, just past the two that the whiteout takes.
    advance(1.1f);
    EXPECT_TRUE(isNear(pixelAt(kScreenCenter), {255, 255, 255, 255}));
}

} // namespace
} // namespace bramfin::test
