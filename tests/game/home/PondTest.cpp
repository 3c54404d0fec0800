/*
 * Drives the pond scene with simulated touches, posted notifications and clocks moved by hand,
 * then checks its nodes, the player's record and the footer's buttons. Many tests first set the
 * record, tutorial, field or window and then call enter(), so that the entry finds that state;
 * tests of a single layer or manager use it directly. Two clocks are at work: step() and advance()
 * run frames, while WallClock moves the time that double taps and the countdown go by. Managers,
 * picked language and window outlive a test, so several tests put them back before they end.
 */
#include "engine/director/Director.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/platform/desktop/SimulatedInput.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/TransitionScene.h"
#include "game/base/LanguageUtils.h"
#include "game/base/LayoutFile.h"
#include "game/base/NumberUtil.h"
#include "game/base/RandManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/home/fish/HomeBramfinLayer.h"
#include "game/home/food/FoodSprite.h"
#include "game/home/food/HomeFoodLayer.h"
#include "game/home/header/HomePowerToolTip.h"
#include "game/home/header/HomeStatusHeader.h"
#include "game/home/pond/HomeLevelupBonusObject.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondLayout.h"
#include "game/home/scene/BadgeForTraining.h"
#include "game/home/scene/HomeLoadingScene.h"
#include "game/home/scene/HomeSwipeTutorialLayer.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Smoke.h"
#include "tests/game/home/PondFixture.h"
#include "tests/support/GameDataTest.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace bramfin::test {
namespace {

// The pieces are dropped at x 850, 450 and 650, but the sweep meets them as 450, 650 and 850. A
// fish that ate in the order of dropping would start at 850 and end at 650, and the comparison of
// the first and last mouthful would fail.
TEST_F(PondTest, ASweepFeedsThePiecesInOrderAndHoldsThePondStill) {
    enter();
    dropFood({850, 400});
    dropFood({450, 400});
    dropFood({650, 400});
    // Taken before the drag, because a drag that the pond took for scrolling would move this
    // offset.
    const Vec2 offset = pond()->getContentOffset();
    std::vector<float> mouthfuls;
    listen(screen(), notif::kHomeEatFoodFinish, [&] { mouthfuls.push_back(fish()->getPositionX()); });

    drag(onScreen({440, 400}), onScreen({860, 400}), 20);
    advance(6);

    EXPECT_EQ(pond()->getContentOffset(), offset);
    EXPECT_TRUE(pond()->isTouchEnabled());
    ASSERT_EQ(mouthfuls.size(), 3u);
    // The list holds where the fish was at each mouthful, not where the piece lay, so the order is
    // tested and not the exact places.
    EXPECT_LT(mouthfuls[0], mouthfuls[2]);
    EXPECT_EQ(record()->getPower(), 3 * FoodManager::getInstance()->findFood(1)->getCurrentValue());
    EXPECT_EQ(find<FoodSprite>(), nullptr);
    // The lookup with at() throws when type 1 has no entry, so the entry must still exist and have
    // come down to 0.
    EXPECT_EQ(HomeManager::getInstance()->getFoodToShow().at(1), 0);
}

// The layer stands alone on the screen without a pond behind it, so what is heard comes from the
// layer's own touch handling, and no fish eats the pieces between two swipes.
TEST_F(PondTest, ASwipeTakesThePiecesAsTheFingerReachesThemOnceEachAndNothingWhileThePondHoldsStill) {
    auto* layer = place(screen(), HomeFoodLayer::create(), {});
    layer->addFood(1, {300, 800}, false);
    layer->addFood(1, {600, 800}, false);
    const auto pieces = layer->getChildren();
    ASSERT_EQ(pieces.size(), 2u);
    // The touched piece, or null for the lifting of the finger.
    std::vector<const Node*> heard;
    listen(screen(), notif::kHomeTouchFood,
           [&](rill::EventCustom* event) { heard.push_back(static_cast<const Node*>(event->getUserData())); });
    // Writing the end of the touch into the same list as a null lets one comparison check the
    // pieces, their order and the lifting of the finger after them.
    listen(screen(), notif::kHomeTouchFoodEnd, [&] { heard.push_back(nullptr); });
    const auto swipe = [&](float fromX, float toX) {
        // The height is read from a piece at each swipe instead of using 800, because pieces sink
        // with time and a fixed line could miss them.
        const float y = pieces.front()->getPositionY();
        drag(layer->convertToWorldSpace({fromX, y}), layer->convertToWorldSpace({toX, y}), 4);
    };

    // The qualified name picks the touch switch of HomeSubLayer, which is the one the pond flips
    // for its layers in disableTouch() and enableTouch().
    layer->HomeSubLayer::setTouchEnabled(false);
    swipe(650, 250);
    EXPECT_TRUE(heard.empty()) << "not even the lifting of the finger";

    layer->HomeSubLayer::setTouchEnabled(true);
    // The finger moves from right to left, so the piece at 600, added last, must be heard before
    // the one at 300. Going through the children in the order of adding would give the reverse.
    swipe(650, 250);
    EXPECT_EQ(heard, (std::vector<const Node*>{pieces.back(), pieces.front(), nullptr}));

    // The list is not cleared between the swipes, so the expected value is the three earlier
    // entries and one more null for this lifting.
    swipe(250, 650);
    EXPECT_EQ(heard, (std::vector<const Node*>{pieces.back(), pieces.front(), nullptr, nullptr}))
        << "a touched piece is not offered again";
}

TEST_F(PondTest, FoodThatGrewUnseenAppearsOnce) {
    enter();
    dropFood({640, 400});
    // This raises the stored food without showing a piece, so the pond has one piece on show and
    // two in store until the next event makes it catch up. The event is posted twice: if the
    // second did not count the piece just added, there would be three children instead of two.
    HomeFood().addFood(1);
    for (int i = 0; i < 2; ++i)
        post(notif::kApplicationWillEnterForeground);
    EXPECT_EQ(find<HomeFoodLayer>()->getChildrenCount(), 2u);
}

TEST_F(PondTest, FoodPlacedAtRandomSpreadsOverThePondShiftedByTheOffsetAndPuffsOnlyWhenItArrivesInSight) {
    // These two are stored before the entry, so they are placed while the pond opens. They become
    // the first two children, ahead of the offset and of the growth that follows.
    HomeFood().addFood(1);
    HomeFood().addFood(1);
    enter();
    auto* layer = find<HomeFoodLayer>();
    // The shift applies to pieces placed from now on. The two already there keep their places,
    // which is why the bounds below use 0 for the first two indexes and 300 for the rest.
    layer->setOffsetX(300);
    FoodManager::getInstance()->addFoodsToPond(3, true, 1);
    for (int i = 0; i < 40; ++i)
        layer->addFoodAtRandom(1, false);

    const auto pieces = layer->getChildren();
    ASSERT_EQ(pieces.size(), 45u) << "two placed when the pond opened, three grown, forty more";
    std::vector<std::size_t> puffs;
    // The first five children cover both kinds of arrival: indexes 0 and 1 were waiting at the
    // entry, and 2 to 4 grew while the pond was in sight.
    for (std::size_t i = 0; i < 5; ++i) {
        puffs.push_back(static_cast<std::size_t>(std::ranges::count_if(
            pieces[i]->getChildren(), [](const Node* child) { return dynamic_cast<const Smoke*>(child); })));
    }
    EXPECT_EQ(puffs, (std::vector<std::size_t>{0, 0, 4, 4, 4})) << "the two that were waiting, then the three grown";

    const Rect view = visibleRect();
    const float pondWidth = HomeManager::getInstance()->getPondSize().width;
    float leftmost = pondWidth;
    float rightmost = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Vec2 at = pieces[i]->getPosition();
        const float offset = i < 2 ? 0 : 300;
        EXPECT_GE(at.x, view.origin.x + 50 + offset);
        EXPECT_LE(at.x, pondWidth - 50 + offset);
        EXPECT_GE(at.y, view.origin.y + 300);
        EXPECT_LE(at.y, view.size.height - 300);
        if (i >= 2) {
            leftmost = std::min(leftmost, at.x);
            rightmost = std::max(rightmost, at.x);
        }
    }
    // For a window 640 wide starting at 0 and a pond 1280 wide, the shifted pieces lie between 350
    // and 1530. One must fall left of 550 and one right of 940, which a spread over the window's
    // width alone could not reach. With 43 pieces, an even spread is very unlikely to miss either
    // end.
    EXPECT_LT(leftmost, view.origin.x + 50 + 300 + 200);
    EXPECT_GT(rightmost, view.origin.x + view.size.width + 300) << "across the whole pond, not the window";
}

TEST_F(PondTest, NewFoodArrivesInAPuffAndIsBittenSmoothly) {
    enter();
    dropFood({640, 400});
    auto* piece = find<FoodSprite>();
    ASSERT_NE(piece, nullptr);
    advance(0.4f); // swollen, and rising
    std::vector<float> puffs;
    for (Node* child : piece->getChildren()) {
        if (dynamic_cast<Smoke*>(child))
            puffs.push_back(child->getScale());
    }
    // The matcher wants exactly four puffs, in the order they were added. The sizes hold for this
    // moment of the animation, so a change to the wait above or to the timing of the puffs needs
    // new numbers here.
    EXPECT_THAT(puffs, testing::ElementsAre(testing::FloatNear(1.8f, 0.1f), testing::FloatNear(1.6f, 0.1f),
                                            testing::FloatNear(1.9f, 0.1f), testing::FloatNear(2.2f, 0.1f)));

    // The bitten picture is smoothed even where it was loaded sharp.
    for (int bites = 0; bites < 2; ++bites) {
        // The first pass ends by setting the texture back to sharp, so the second pass meets a
        // picture that is already loaded and sharp. Smoothing done just once, at the first load,
        // would fail there.
        FoodSprite* bitten = place(screen(), FoodSprite::create(1), kScreenCenter);
        bitten->showEaten();
        EXPECT_TRUE(bitten->getTexture()->isAntialiasEnabled());
        bitten->getTexture()->setAliasTexParameters();
    }
}

TEST_F(PondTest, APieceSinksUntilItIsItsOwnHeightAbove450AndATouchStopsItsTurnAndItsSinking) {
    RandManager* dice = RandManager::getInstance();
    const float height = FoodSprite::create(1)->getContentSize().height;
    // The line at which sinking ends, measured from the piece's own height: a picture 60 high
    // would give 510. The sprite used for measuring is made before the dice are seeded, so its
    // draws do not disturb the prediction below.
    const float floor = height + 450;
    struct Case {
        const char* what;
        float startY;
        bool touched;
    };
    for (const Case c : {Case{"far above: sinks all the way or to the floor", floor + 150, false},
                         Case{"just above: sinks to the floor", floor + 5, false},
                         Case{"below: stays", floor - 50, false}, Case{"touched: stays", floor + 150, true}}) {
        SCOPED_TRACE(c.what);
        dice->seed(7);
        // The test foretells the piece's depth by making the same draws from the same seed. The
        // number from 50 to 80 comes first and is dropped here, and the next one is the depth. If
        // the piece draws in another order, or something else draws after the second seeding, the
        // prediction no longer fits.
        dice->getRandomInt(50, 80);
        const auto depth = static_cast<float>(dice->getRandomInt(100, 200));
        dice->seed(7);
        FoodSprite* piece = place(screen(), FoodSprite::create(1), {300, c.startY});
        step();
        if (c.touched) {
            piece->showSwipedAnimation();
            step();
        }
        const float turned = piece->getRotation();
        advance(25);
        const float bottom = piece->getPositionY();
        // Take a floor of 510 and a start of 660. A depth of 120 ends at 540, above the floor, so
        // the piece sinks all of it. A depth of 180 would end at 480, so the piece stops on
        // crossing the floor, between 508 and 510. That margin of 2 allows for the last frame's
        // movement.
        if (c.touched || c.startY < floor)
            EXPECT_NEAR(bottom, c.startY, 0.01f);
        else if (c.startY - depth >= floor)
            EXPECT_NEAR(bottom, c.startY - depth, 0.01f);
        else
            EXPECT_TRUE(bottom < floor && bottom > floor - 2) << bottom;
        // The comparison works both ways: a touched piece must have the same angle as 25 seconds
        // before, and an untouched one must have turned. This includes the piece that starts below
        // the floor, which turns without sinking.
        EXPECT_EQ(piece->getRotation() == turned, c.touched) << "only a touched piece stops turning";
        advance(5);
        EXPECT_EQ(piece->getPositionY(), bottom) << "and it stays";
        piece->removeFromParent();
    }
}

TEST_F(PondTest, TheShoreIsTheHomeStagesWhateverTheBackground) {
    // With field 2 and home stage 1 the two numbers differ, so a shore picture chosen by the field
    // instead of the stage would show up in the set.
    FieldManager::getInstance()->setCurrentField(2);
    enter();
    std::set<const rill::Texture2D*> shown;
    pond()->getContainer()->enumerateChildren("//.*", [&](Node* node) {
        if (const auto* picture = dynamic_cast<Sprite*>(node))
            shown.insert(picture->getTexture());
        return false;
    });
    rill::TextureCache* textures = rill::Director::getInstance()->getTextureCache();
    // Textures are compared by pointer, which works because the cache hands back the same texture
    // for a file that is already loaded.
    for (const char* shore : {"images/illust_home_upper_1_bg1.png", "images/illust_home_upper_1_bg2.png",
                              "images/illust_home_upper_1_floor.png", "images/illust_home_background_2.png"})
        EXPECT_TRUE(shown.contains(textures->addImage(shore))) << shore;
    EXPECT_FALSE(shown.contains(textures->addImage("images/illust_home_upper_2_bg2.png")));
    // The field is kept in a manager shared with the other tests, so it goes back to 1 here.
    FieldManager::getInstance()->setCurrentField(1);
}

TEST_F(PondTest, TheManagerHoldsTheWholeBackgroundFileOfTheFieldInUse) {
    HomeManager* manager = HomeManager::getInstance();
    // Taking 2 before 1 makes the second pass replace the values of another field, and leaves the
    // manager on field 1 without a further step.
    for (const int field : {2, 1}) {
        FieldManager::getInstance()->setCurrentField(field);
        manager->resetHomeState();
        const LayoutFile file = LayoutFile::load(format("json/home/home_background_%d.json", field));
        const LayoutFile layout = manager->getBackgroundLayout();
        const LayoutFile colors = file["colors"];
        EXPECT_EQ(layout["spot-1"].point(), file["spot-1"].point()) << field;
        EXPECT_EQ(layout["cover-5"]["z"].number(), file["cover-5"]["z"].number()) << field;
        EXPECT_EQ(manager->getDecorationColor(), colors["decoration"].color()) << field;
        // The expected alpha is given here and not taken from the file's colour: 127, about half,
        // for this one and a full 255 for the fish below.
        EXPECT_EQ(manager->getBramfinColor(), rill::Color4B(colors["bramfin"].color(), 127)) << field;
        EXPECT_EQ(manager->getFishColor(), rill::Color4B(colors["fish"].color(), 255)) << field;
    }
}

TEST(PondLayout, ADecorationStandsOnWholePixelsAndItsTapAreaWhereTheFileSays) {
    const rill::test::TempFolder folder;
    const std::string path =
        folder.write("background.json", R"({"spot-2": {"x": 310.8, "y": -4.6, "z": 3.9, "color_opacity": 0.35,
                                                     "selectable": {"x": 310.5, "y": 20.25}},
                                           "cover-2": {"x": 300, "y": 14, "z": 5}})");
    // The position and z lose their fractions towards zero: 310.8 becomes 310, -4.6 becomes -4 and
    // not -5, and 3.9 becomes 3. The tap area keeps its 310.5 and 20.25. The entries "spot-2" and
    // "cover-2" are joined by their number into one Spot.
    const PondLayout layout = PondLayout::read(LayoutFile::load(path));
    const PondLayout::Spot& spot = layout.spot(2);
    EXPECT_EQ(spot.position, Vec2(310, -4));
    EXPECT_EQ(spot.z, 3);
    EXPECT_FLOAT_EQ(spot.colorOpacity, 0.35f);
    EXPECT_EQ(spot.selectable, Vec2(310.5f, 20.25f));
    EXPECT_EQ(spot.coverPosition, Vec2(300, 14));
    EXPECT_EQ(spot.coverZ, 5);
}

TEST_F(PondTest, StarsInFlightAcrossLevelUpsCountOnce) {
    enter();
    for (int i = 0; i < 6; ++i) {
        // A new gain comes every 0.6 s, while earlier stars may still be on their way. Six gains
        // of 20 must end as exactly 120: power counted twice would give more, and power dropped at
        // a level-up would give less.
        gain(20);
        // Each character stands for one footer button, plus when it can be tapped and minus when
        // it cannot.
        EXPECT_EQ(enabledButtons(), "---");
        advance(0.6f);
    }
    advance(4);

    EXPECT_EQ(record()->getPower(), 120u);
    // Zero means that the gauge has no power left to take, so all that was gained has reached the
    // stored value.
    EXPECT_EQ(record()->getPowerDiffForGageAnimation(), 0u);
    EXPECT_TRUE(shows("120"));
    EXPECT_EQ(enabledButtons(), "+++");
}

TEST_F(PondTest, TheFooterIsHeldWhileTheStarsFlyAndGivenBackAtTheEndOfTheirStep) {
    enter();
    const EventLog gauge{notif::kPowerGageAnimationFinished, notif::kPowerApplyToGage};
    gain(120);
    // At most 200 frames of 0.05 s, or ten seconds, so a missing event ends in the failed
    // assertion below instead of an endless loop. The buttons are checked before each frame, as
    // they must stay held until the gauge speaks.
    for (int frames = 0; frames < 200 && gauge.names().empty(); ++frames) {
        ASSERT_EQ(enabledButtons(), "---");
        step(1, 0.05f);
    }
    // The end of a step is told before its power is applied.
    ASSERT_FALSE(gauge.names().empty());
    EXPECT_EQ(gauge.names().front(), notif::kPowerGageAnimationFinished);
    for (int frames = 0; frames < 200 && record()->getPowerDiffForGageAnimation() > 0; ++frames)
        step(1, 0.05f);
    EXPECT_EQ(enabledButtons(), "+++");

    // The end of one hold does not lift another.
    post(notif::kHomeDisableTap);
    // The footer is already held by the event above when this gain adds its own hold. After the
    // two seconds the gain's hold may have ended, but the buttons must stay off for the first one.
    gain(1);
    advance(2);
    EXPECT_EQ(enabledButtons(), "---");
}

TEST_F(PondTest, TheFloatOfALevelPaysOnce) {
    // The bonus has to be in the record before the entry, which is when its floating ball is made.
    record()->addLevelupBonus(4);
    enter();
    const int coins = E::getInstance()->getCoin();
    auto* ball = find<HomeLevelupBonusObject>();
    EXPECT_FALSE(visibleRect().containsPoint(onScreen(ball->getPosition())));
    // The ball starts outside the view, so it is put inside by hand to make it reachable for a
    // tap.
    ball->setPosition(500, 250);

    // Both taps come before any time is advanced, so the second lands on a ball that has already
    // been taken. Paying for each tap would add the bonus coins twice.
    tap(ball);
    tap(ball);
    advance(3);
    tapText("OK");
    advance(1);

    EXPECT_EQ(E::getInstance()->getCoin(), coins + record()->findRankRow(4).secondBonusCoin);
    EXPECT_EQ(find<HomeLevelupBonusObject>(), nullptr);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
}

TEST_F(PondTest, AFishThatGrowsKeepsItsAppetiteAndItsPower) {
    // One point short of level 6, so the first mouthful is enough to start the change while the
    // second piece still lies there.
    const std::uint64_t start = record()->getNeedPowerForRank(6) - 1;
    record()->setPower(start);
    enter();
    dropFood({640, 400});
    dropFood({640, 400});
    tap(onScreen({640, 400}));
    advance(6.5f);

    EXPECT_EQ(fish()->getGrowthType(), GrowthType::Mini);
    // Just one piece is eaten by now, although one tap was made on two. The other waits until the
    // message is dismissed, and the power checked at the end includes both.
    EXPECT_EQ(record()->getEatCount(), 1);
    EXPECT_EQ(enabledButtons(), "---");
    dismiss("It grew!");
    advance(5);

    EXPECT_EQ(record()->getPower(), start + 2 * FoodManager::getInstance()->findFood(1)->getCurrentValue());
    EXPECT_TRUE(pond()->isTouchEnabled());
    EXPECT_EQ(enabledButtons(), "+++");
}

TEST_F(PondTest, ThePondsPicturesStandAtTheirCentresInTheirOrderAndLayers) {
    enter();
    const int field = FieldManager::getInstance()->getCurrentFieldId();
    const int stage = E::getHomeStage();
    const auto& children = pond()->getContainer()->getChildren();
    const auto pictureOf = [&](const std::string& file) -> const Node* {
        const rill::Texture2D* texture = sprite(file)->getTexture();
        // Only direct children of the container are searched, and the first one with the same
        // texture is taken, so a picture nested deeper counts as missing.
        for (const Node* child : children)
            if (const auto* picture = dynamic_cast<const Sprite*>(child); picture && picture->getTexture() == texture)
                return picture;
        return nullptr;
    };
    // The rows stand in the order in which the pictures must be added. The arrival numbers
    // collected below are checked against that order, so a new picture belongs at its own place in
    // the list and not at the end.
    const struct {
        std::string file;
        float y; ///< Below 0: half the picture's own height.
        int z;
    } kPictures[] = {
        {format("images/illust_home_background_%d_far.png", field), -1, 0},
        {format("images/illust_home_background_%d.png", field), -1, 0},
        {"images/illust_home_upper_sky.png", 1751, 0},
        {format("images/illust_home_upper_%d_bg2.png", stage), 1619, 0},
        {format("images/illust_home_upper_%d_bg1.png", stage), 1605, 0},
        {format("images/illust_home_upper_%d_floor.png", stage), 1209, 2},
        {format("images/illust_home_background_%d_surface_1.png", field), 1008, 0},
    };
    std::vector<std::int32_t> order;
    for (const auto& picture : kPictures) {
        SCOPED_TRACE(picture.file);
        const Node* node = pictureOf(picture.file);
        ASSERT_NE(node, nullptr);
        const float y = picture.y < 0 ? node->getContentSize().height / 2 : picture.y;
        EXPECT_EQ(node->getPosition(), Vec2(640, y));
        EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(node->getLocalZOrder(), picture.z);
        order.push_back(node->getOrderOfArrival());
    }
    // Siblings with the same z are drawn in the order of their arrival, so for the rows with z 0
    // this order decides what covers what. The floor is lifted above them by its z of 2.
    EXPECT_TRUE(std::ranges::is_sorted(order)) << "added in the order of the pond's layers";
}

TEST_F(PondTest, AFishThatGrowsWithoutItsFlashStillGrows) {
    const std::uint64_t start = record()->getNeedPowerForRank(6) - 1;
    record()->setPower(start);
    enter();
    dropFood({640, 400});
    tap(onScreen({640, 400}));
    // Waits for the node that marks the start of the change instead of a fixed time, because the
    // swim to the food comes first. The times below are counted from this moment.
    for (int frames = 0; frames < 600 && !fish()->getParent()->getChildByName("overlay"); ++frames)
        step();
    ASSERT_NE(fish()->getParent()->getChildByName("overlay"), nullptr) << "the change has begun";

    // The flash is built when the fish has come to the middle, 2 s on: no shader can be read then.
    allowMissingResources();
    const std::string bundle = rill::FileUtilsApple::getBundleRoot();
    const rill::test::TempFolder empty;
    // Stops just short of the two seconds. The empty folder is then in place from 1.8 to 2.2 s,
    // which covers the moment of building the flash and little else.
    advance(1.8f);
    rill::FileUtilsApple::setBundleRoot(empty.path());
    advance(0.4f);
    // The real folder has to be back before the rest of the change, since the message that follows
    // needs its own files.
    rill::FileUtilsApple::setBundleRoot(bundle);
    advance(3);

    EXPECT_EQ(fish()->getGrowthType(), GrowthType::Mini);
    dismiss("It grew!");
    advance(5);
    EXPECT_TRUE(pond()->isTouchEnabled());
}

TEST_F(PondTest, TheLastLevelEndsTheVisitAndIsNeverPassed) {
    const std::uint64_t cap = record()->getNeedPowerForRank(record()->getMaxLevel());
    record()->setPower(cap - 1);
    enter();
    // The fever is started before the gains, so the last level is reached while it runs and the
    // visit can be seen to end after it has finished.
    post(notif::kStartTidewispFever);
    gain(10);
    advance(1);
    gain(5000);
    advance(1);
    post(notif::kFinishTidewispFever);
    advance(6);

    EXPECT_TRUE(shows("Max Level!"));
    // The gains add up to 5010 on top of one point below the cap, so a sum that was not held would
    // end 5009 above it.
    EXPECT_EQ(record()->getPower(), cap);
    EXPECT_EQ(enabledButtons(), "---");
}

TEST_F(PondTest, AFeverLiftsTheFishAndKeepsItOnThePond) {
    enter();
    post(notif::kStartTidewispFever);
    // Outside a fever this event gives the footer back. Posting it here shows that it does not
    // lift the hold of the fever.
    post(notif::kPowerGageAnimationFinished);
    pond()->setZoomScale(0.8f);
    step();
    EXPECT_EQ(enabledButtons(), "---");
    EXPECT_EQ(pond()->getFrontLayer()->getParent(), screen());
    // The front layer now hangs on the screen and no longer inherits the pond's zoom. It has to be
    // moved and scaled along with the pond, so the same point must land on the same place in the
    // window through either of them.
    EXPECT_LT((fish()->getParent()->convertToWorldSpace({640, 500}) - onScreen({640, 500})).length(), 0.01f);

    post(notif::kFinishTidewispFever);
    // A meal after the fever shows that the fish still hears touches and eats once its layer is
    // back in the pond's container.
    dropFood({640, 400});
    tap(onScreen({640, 400}));
    advance(3);
    EXPECT_EQ(pond()->getFrontLayer()->getParent(), pond()->getContainer());
    EXPECT_EQ(record()->getEatCount(), 1);
    EXPECT_EQ(enabledButtons(), "+++");
}

TEST_F(PondTest, TheFishFollowsTheViewAndADoubleTap) {
    enter();
    surface();
    EXPECT_TRUE(fish()->isAtSurface());
    tap(fish());
    advance(0.2f);
    EXPECT_GT(fish()->getPositionY(), 1150);

    pond()->setContentOffset({-320, 0}); // In the middle of the hop.
    advance(3);
    EXPECT_FALSE(fish()->isAtSurface());
    EXPECT_LT(fish()->getPositionY(), 820);

    tap(onScreen({400, 300}));
    tap(onScreen({400, 300}));
    advance(1.1f);
    EXPECT_NEAR(fish()->getPositionX(), 400, 2);
    // The fish comes to rest about 110 above the point of the taps, so the tapped 300 becomes 410
    // here.
    EXPECT_NEAR(fish()->getPositionY(), 410, 20);
}

TEST_F(PondTest, AViewThatGoesUpDownAndUpAgainLeavesTheFishRestingAtTheSurface) {
    enter();
    post(notif::kHomeMoveToUpper);
    advance(0.1f);
    post(notif::kHomeMoveToBottom); // Still on its way up: it wanders again.
    advance(0.1f);
    post(notif::kHomeMoveToUpper); // And stops wandering to go up.
    // Twelve seconds leave time for a wandering movement that was not stopped to carry the fish
    // away from the surface again.
    advance(12);
    EXPECT_TRUE(fish()->isAtSurface());
    EXPECT_GT(fish()->getPositionY(), BramfinHomeObject::kRestingY - 20) << "it only bobs";
}

TEST_F(PondTest, TouchesWithinAThirdOfASecondMakeADoubleTapWhereTheSecondFalls) {
    auto* layer = place(screen(), HomeBramfinLayer::create(), {100, 50});
    step();
    const EventLog heard({notif::kHomeDoubleTap});
    struct Touch {
        std::int64_t after; ///< microseconds on the wall clock since the touch before
        bool enabled;
        // The count runs on over the whole table, so a row that should add nothing repeats the
        // number of the row before.
        std::size_t doubleTaps; ///< heard so far
    };
    // The limit is 0.3 s: a gap of 299,999 microseconds makes a double tap and one of 300,000 does
    // not. A double tap does not clear the time, so a third quick touch counts with the second.
    // The touch that is switched off counts nothing but moves the time on: the next one comes
    // 400,000 after the last enabled touch, yet 200,000 after this one, and so makes a double tap.
    const Touch touches[] = {
        {1'000'000, true, 0}, {250'000, true, 1},                      // one double tap
        {350'000, true, 1},                                            // too slow
        {100'000, true, 2},   {100'000, true, 3},                      // three quick touches make two
        {500'000, true, 3},   {200'000, false, 3},                     // switched off, but the time is still taken
        {200'000, true, 4},   {300'000, true, 4},  {299'999, true, 5}, // the edge
    };
    for (const Touch& t : touches) {
        layer->HomeSubLayer::setTouchEnabled(t.enabled);
        WallClock::advanceMicroseconds(t.after);
        tap(Vec2{300, 200});
        EXPECT_EQ(heard.names().size(), t.doubleTaps) << heard.names().size();
    }
    // The layer stands at 100, 50, so a tap at 300, 200 on the screen is 200, 150 inside it.
    EXPECT_NEAR(heard.last("x").asFloat(), 200, 1) << "in the layer's own space";
    EXPECT_NEAR(heard.last("y").asFloat(), 150, 1);
}

TEST_F(PondTest, AFirstTouchCountsFromTheMakingOfTheFishLayer) {
    const EventLog heard({notif::kHomeDoubleTap});
    place(screen(), HomeBramfinLayer::create(), {});
    step();
    // The layer takes the time of its making as that of an earlier touch, so a single tap 0.2 s
    // later is already heard as a double tap.
    WallClock::advanceMicroseconds(200'000);
    tap(Vec2{300, 200});
    EXPECT_EQ(heard.names().size(), 1u);
}

TEST_F(PondTest, ThePondSwitchesItsThingsAndLayersButOnlyTheLayersInFront) {
    struct Thing : rill::Node, HomeObject {};
    struct Family : rill::Layer, HomeSubLayer {};
    enter();
    auto* back = place(pond()->getContainer(), rill::make<Thing>(), {});
    auto* backFamily = place(pond()->getContainer(), rill::make<Family>(), {});
    auto* front = place(pond()->getFrontLayer(), rill::make<Thing>(), {});
    auto* frontFamily = place(pond()->getFrontLayer(), rill::make<Family>(), {});
    pond()->disableTouch();
    EXPECT_FALSE(back->isTouchEnabled());
    EXPECT_FALSE(backFamily->HomeSubLayer::isTouchEnabled());
    EXPECT_TRUE(front->isTouchEnabled()) << "a single thing in front is left to itself";
    EXPECT_FALSE(frontFamily->HomeSubLayer::isTouchEnabled());
    pond()->enableTouch();
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_TRUE(frontFamily->HomeSubLayer::isTouchEnabled());
}

TEST_F(PondTest, TheHiddenTricksComeAtTheirCounts) {
    enter();
    fish()->setStillrockEventEnabled(true);
    for (int taps = 0; taps < 129; ++taps) {
        // Checked before each tap, so the flag must still be 0 after 128 taps and is set by the
        // 129th.
        ASSERT_EQ(record()->getTapEvolutionFlag(), 0);
        touchDown(onScreen(fish()->getPosition()));
        touchUp(onScreen(fish()->getPosition()));
    }
    dismiss("Stillrock");
    EXPECT_EQ(record()->getTapEvolutionFlag(), 1);

    fish()->setBirdEventEnabled(true);
    surface();
    for (int hops = 0; hops < 30; ++hops) {
        ASSERT_EQ(record()->getRetirementType(), RetirementType::None);
        // 17 frames of 0.1 s leave 1.7 s between the taps for the fish to come back from its hop.
        // The check above runs before each hop, so the retirement must come with the 30th and not
        // sooner.
        step(17, 0.1f);
        tap(fish());
    }
    EXPECT_EQ(record()->getRetirementType(), RetirementType::RandomEvent);
    EXPECT_EQ(GameStateManager::loadState().state, GameStateManager::State::STATE_RETIREMENT);
    EXPECT_EQ(enabledButtons(), "---");
}

TEST_F(PondTest, ANewCatchFallsInOnce) {
    record()->updateAfterFishingFlag(true);
    // The scene is run directly so that the fish can be caught at its start, high above the pond,
    // before any time has been advanced.
    runScene(HomeScene::createScene());
    EXPECT_GT(fish()->getPositionY(), 1500);
    advance(1.2f);
    EXPECT_NEAR(fish()->getPositionY(), 568, 20);
    // The flag is cleared once the fall has been shown, so that the next visit does not repeat it.
    EXPECT_FALSE(record()->isAfterFishing());
}

TEST_F(PondTest, TheFooterStandsWhereItIsDrawn) {
    // The point and the flag below bring out the two bobbing notices, whose labels the table
    // expects.
    E::getInstance()->addCompetitionPoint(1, false);
    NewFlagManager::getInstance()->setFlag(newflag::kTown);

    // The outer buttons depend on the width of the window while the training button stays in
    // place. At 640 the shift is 0; at 852 it is 53, which puts the league label at 133 and the
    // town label at 156. Positions are in the space of each label's parent.
    const float shift = (visibleRect().size.width - 640) / 4;
    struct Case {
        std::string_view key;
        Vec2 position;
        float fontSize;
        Size box;
    };
    // French has the longest training button and its own size; no footer text shrinks to its button.
    for (const Language language : {Language::English, Language::French}) {
        LanguageUtils::setPickedLanguage(language);
        enter();
        const Case cases[] = {
            {"home_scene_league_btn", {shift + 80, 29}, 25, {}},
            {"home_scene_training_btn", {126, 56}, language == Language::French ? 28.0f : 30.0f, {}},
            {"home_scene_town_btn", {209 - shift, 29}, 25, {}},
            // The words on the bobbing notices are boxed in the notice, less 5 points a side.
            {"home_scene_league_ready", {42, 27}, 20, {74, 50}},
            {"home_scene_town_new", {42, 27}, 20, {74, 50}},
        };
        for (const Case& expected : cases) {
            SCOPED_TRACE(std::string(expected.key) + " " + std::to_string(static_cast<int>(language)));
            const std::string words = text(expected.key, "");
            rill::Label* label = nullptr;
            // The copy that draws the outline carries the same words and is a child of the real
            // label, so a label inside a label is passed over. Returning true ends the search at
            // the first match.
            screen()->enumerateChildren("//.*", [&](Node* node) {
                auto* candidate = dynamic_cast<rill::Label*>(node);
                if (candidate && candidate->getString() == words && !dynamic_cast<rill::Label*>(node->getParent()))
                    label = candidate;
                return label != nullptr;
            });
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition(), expected.position);
            EXPECT_EQ(label->getTTFConfig().fontSize, expected.fontSize);
            EXPECT_EQ(label->getDimensions(), expected.box);
            EXPECT_EQ(label->getTTFConfig().outlineSize, 4);
            EXPECT_EQ(label->getEffectColor(), Color4B(140, 72, 14, 255));
            const auto& children = label->getChildren();
            EXPECT_EQ(std::count_if(children.begin(), children.end(),
                                    [](Node* child) { return dynamic_cast<rill::Label*>(child) != nullptr; }),
                      1)
                << "the outline's copy behind the text";
        }

        auto* badge = find<BadgeForTraining>();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getPosition(), Vec2(255, 54));
        EXPECT_EQ(badge->getCount(), E::getInstance()->getStamina());
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(PondTest, TheTutorialUnlocksTheFooterButtonByButton) {
    const std::pair<TutorialStep, const char*> steps[] = {
        {TutorialStep::PondIntroduced, "---"}, {TutorialStep::FirstTraining, "-+-"}, {TutorialStep::FirstMatch, "-++"}};
    for (const auto& [reached, expected] : steps) {
        TutorialStatus::setStatus(reached);
        enter();
        // A support skill holds the footer while it runs and gives it back at its end. Giving back
        // must restore what the tutorial allows, not switch on all three buttons.
        post(notif::kSupportSkillStart);
        post(notif::kSupportSkillFinish);
        EXPECT_EQ(enabledButtons(), expected);
    }
}

TEST_F(PondTest, TheLevelGoalComesAtOnceOrTwoSecondsLaterWhileTheGaugeHasPowerToTake) {
    const std::string goal = text("tutorial_popup_title_65");
    for (const std::uint64_t pending : {0, 40}) {
        SCOPED_TRACE(pending);
        TutorialStatus::setStatus(TutorialStep::TrainingDone);
        // The story of the special shop, still to come in the tutorial, is what has the entry look at all.
        TutorialStatus::setUnlockTutorialDone(unlockflag::kSpecialShopStory, true);
        // Set before the entry, because the entry looks at this amount to decide between showing
        // the goal at once and waiting.
        record()->setPowerDiffForGageAnimation(pending);
        enter();
        EXPECT_EQ(shows(goal), pending == 0);
        if (pending == 0)
            continue;
        EXPECT_EQ(enabledButtons(), "---");
        // With the 0.4 s already passed this makes 1.8 s, still short of two seconds. The next 0.4
        // s lead to 2.2 s, just past them.
        advance(1.4f); // The entry has settled 0.4 s.
        EXPECT_FALSE(shows(goal));
        advance(0.4f);
        EXPECT_TRUE(shows(goal));
    }
}

TEST_F(PondTest, TheFirstMealLeadsToTrainingEvenIfOneTapTakesAll) {
    TutorialStatus::setStatus(TutorialStep::PondIntroduced);
    enter();
    // A single piece is dropped, so one tap ends the meal before any swipe is made. Both messages
    // must still come, and the swipe tutorial must not be left standing on the screen.
    dropFood({640, 400});
    tap(onScreen({640, 400}));
    dismiss(text("tutorial_popup_title_55"));
    dismiss(text("tutorial_popup_title_111"));
    EXPECT_EQ(TutorialStatus::getStatus(), TutorialStep::FirstTraining);
    EXPECT_EQ(enabledButtons(), "-+-");
    EXPECT_EQ(find<HomeSwipeTutorialLayer>(), nullptr);
}

TEST_F(PondTest, AChildIsNotAskedAndStillGetsTheLaterTutorials) {
    becomeChild();
    // The Zelkie's level and the two flags prepare both the notification request and the Zelkie
    // tutorial. The first entry must pass without a popup, and the second goes on to the Zelkies.
    SupportZelkieManager::getInstance()->getSupportZelkie(1)->levelUp();
    for (const int flag : {unlockflag::kNotificationRequest, unlockflag::kSupportZelkie})
        TutorialStatus::setUnlockTutorialDone(flag, true);
    enter();
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);

    enter();
    dismiss(text("tutorial_popup_title_85"));
    advance(3.5f);
    EXPECT_FALSE(TutorialStatus::canShowSupportZelkies());
    // The view is back in the middle after the tutorial: in a window 640 wide over a pond of 1280,
    // the centred offset is (640 - 1280) / 2 = -320.
    EXPECT_EQ(pond()->getContentOffset(), Vec2(-320, 0));
    EXPECT_EQ(enabledButtons(), "+++");
}

TEST_F(PondTest, SkillSparklesArriveOnceAndTheViewComesBack) {
    enter();
    const EventLog arrivals{notif::kStaminaIncrease, notif::kCompetitionPointIncrease};
    const Vec2 offset = pond()->getContentOffset();
    // This point is high up and only 10 from the right edge of the pond at 1280. The view can
    // centre on its height but cannot go far enough to the side, which explains the two different
    // expectations below.
    const Vec2 target{1270, 1200};
    post(notif::kTrainingPointRecoverEffect, {{"x", 400.0f}, {"y", 500.0f}, {"num", 3}});
    post(notif::kCompetitionPointRecoverEffect, {{"x", 400.0f}, {"y", 500.0f}});
    post(notif::kZelkieSkillRecoverEffect,
         {{"x", 400.0f}, {"y", 500.0f}, {"to_x", onScreen(target).x}, {"to_y", onScreen(target).y}, {"target_id", 1}});

    advance(2);
    // The three training sparkles make one event between them and not three. The competition point
    // arrives first although it was sent second.
    EXPECT_EQ(arrivals.names(), (std::vector<std::string>{notif::kCompetitionPointIncrease, notif::kStaminaIncrease}));
    EXPECT_NEAR(onScreen(target).y, kScreenCenter.y, 1);
    EXPECT_NEAR(onScreen(target).x, kDesignSize.width - 10, 1); // The view stops at the pond's edge.
    advance(1.5f);
    EXPECT_NEAR((pond()->getContentOffset() - offset).length(), 0, 0.1f);
    EXPECT_TRUE(pond()->isTouchEnabled());
}

TEST_F(PondTest, TheViewTellsOfEachCrossingOfTheShoreLineWhereverTheZoomPutsIt) {
    enter();
    std::string heard;
    listen(screen(), notif::kHomeMoveToUpper, [&] { heard += 'U'; });
    listen(screen(), notif::kHomeMoveToBottom, [&] { heard += 'B'; });
    const struct {
        float zoom;
        std::vector<float> offsets;
        const char* expected;
    } kCases[] = {
        {1, {-510, -530, -515, -525, -100}, "UBUB"},
        {0.8f, {-410, -420, -412, -300}, "UB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.zoom);
        pond()->setZoomScale(c.zoom);
        pond()->setContentOffset({-320, 0});
        // Cleared after the zoom and the first offset, because moving the view back down from the
        // case before may itself cross the line.
        heard.clear();
        for (const float y : c.offsets) {
            pond()->setContentOffset({-320, y});
            // Makes sure that the pond took the offset as given. A value held back at the edge
            // might not cross the line, and the letters would then test something else.
            ASSERT_FLOAT_EQ(pond()->getContentOffset().y, y);
        }
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(PondTest, AHiddenThingIsPlacedBesideTheViewAwayFromTheEdgeItStandsAt) {
    enter();
    const float view = pond()->getViewSize().width;
    const struct {
        float offsetX;
        bool right;
    } kCases[] = {{0, true}, {view - 1280, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.offsetX);
        pond()->setContentOffset({c.offsetX, 0});
        for (int draw = 0; draw < 20; ++draw) {
            const Vec2 at = pond()->randomHiddenPosition();
            if (c.right) {
                EXPECT_GE(at.x, view - c.offsetX);
                EXPECT_LE(at.x, 1280 - 40);
            } else {
                EXPECT_GE(at.x, 40);
                EXPECT_LE(at.x, -c.offsetX);
            }
            EXPECT_GE(at.y, 100);
            EXPECT_LE(at.y, 800);
        }
    }
}

TEST_F(PondTest, ThePondFillsAWindowThatIsWidened) {
    rill::simulate::resizeWindow(640, 1136);
    step();
    enter();
    // Zero is below any usable zoom, so the pond settles at its smallest. In the wider window a
    // zoom of 0.5 would cover just 640 of the 852 points, so the pond has to grow to 852 / 1280,
    // about 0.67, to leave no gap.
    pond()->setZoomScale(0);
    rill::simulate::resizeWindow(852, 1136);
    step(2);
    EXPECT_NEAR(pond()->getViewRect().size.width, 852, 1);
    EXPECT_NEAR(onScreen({0, 0}).x, 0, 1);
    EXPECT_NEAR(onScreen({1280, 0}).x, 852, 1);
}

TEST_F(PondTest, ALockedShoreCannotBeReachedInAWindowLowerThanTheDesign) {
    TutorialStatus::setUnlockTutorialDone(unlockflag::kSupportZelkie, true);
    rill::simulate::resizeWindow(852, 1000);
    step();
    enter();
    // When the content is exactly as high as the view there is nothing to scroll to, so any
    // downward offset is held at 0, as the next check shows with -700.
    EXPECT_EQ(pond()->getContentSize().height, pond()->getViewSize().height);
    EXPECT_EQ(pond()->clampOffset({-320, -700}).y, 0);
    rill::simulate::resizeWindow(852, 1136);
    step();
}

TEST_F(PondTest, APowerUpCountsDownInPlaceOfTheCaption) {
    enter();
    ConsumableItemManager::getInstance()->startVpUpModeFor(3600);
    EXPECT_TRUE(shows("1:00:00"));
    EXPECT_FALSE(shows("Vim Power"));
    // The wall clock is moved by hand and the display follows at the next tick, so each move needs
    // a tick after it. One second takes 1:00:00 to 59:59, and 3600 more go past the end, which
    // brings the caption back.
    WallClock::advance(1);
    post(notif::kSecTick);
    EXPECT_TRUE(shows("59:59"));
    WallClock::advance(3600);
    post(notif::kSecTick);
    EXPECT_TRUE(shows("Vim Power"));
}

TEST_F(PondTest, TheHeaderAndTheBalloonCountWithTheGaugeAndEndOnTheStoredPower) {
    enter();
    const auto texts = [](const Node* node) {
        std::set<std::string> found;
        node->enumerateChildren("//.*", [&](Node* child) {
            if (const auto* label = dynamic_cast<const Label*>(child))
                found.insert(label->getString());
            return false;
        });
        return found;
    };
    const Node* header = find<HomeStatusHeader>();
    const Node* balloon = find<HomePowerToolTip>();
    ASSERT_NE(balloon, nullptr);
    const std::uint64_t stored = record()->getPower();

    // This event moves the shown count but not the record, so the displays run ahead of the stored
    // power by 1000.
    post(notif::kGageAnimGageProgress, {{"upDiff", "1000"}, {"duration", 1.0}});
    advance(1.2f); // The gauge has not stored its step yet: the count holds its end.
    EXPECT_TRUE(texts(header).contains(NumberUtil::formatWithUnit(stored + 1000)));
    EXPECT_TRUE(texts(balloon).contains(NumberUtil::formatLongLong(stored + 1000)));

    // Nothing was added to the record, so both displays must drop back to its value. A display
    // that kept its own sum would still show 1000 more.
    post(notif::kPowerApplyToGage);
    EXPECT_TRUE(texts(header).contains(NumberUtil::formatWithUnit(stored)));
    EXPECT_TRUE(texts(balloon).contains(NumberUtil::formatLongLong(stored)));
}

TEST_F(PondTest, TheHeaderHearsItsEventsAlsoWhileItIsOffTheScreen) {
    auto* header = HomeStatusHeader::create();
    ASSERT_NE(header, nullptr);
    // The header has no parent to own it, so this reference keeps it alive while the event is
    // handled.
    const RefPtr<HomeStatusHeader> kept(header);
    ASSERT_TRUE(record()->saveName("Basil"));
    post(notif::kBramfinNameHasChanged);
    EXPECT_NE(labelSaying(header, "Basil"), nullptr);
}

TEST_F(PondTest, ALevelUpFlashesTheWholeHeaderAndShowsTheStoredPower) {
    // '¡Sube de nivel!' is the widest cheer (228): from the level's middle, 93 in, it passes the header's edge by 21,
    // still 13 inside the narrowest window.
    LanguageUtils::setPickedLanguage(Language::Spanish);
    enter();
    const auto* header = find<HomeStatusHeader>();
    ASSERT_NE(header, nullptr);
    const auto strips = header->getChildren();
    const auto strip =
        std::ranges::find_if(strips, [](const Node* child) { return child->getPosition() == Vec2(426, 1026); });
    // The strip is found by its place in the header, so moving it there means changing the point
    // searched for above.
    ASSERT_NE(strip, strips.end());
    const auto* background = static_cast<const Sprite*>(*strip);

    bool levelledUp = false;
    listen(screen(), notif::kBramfinLevelUp, [&] { levelledUp = true; });
    // Exactly the power missing to the next level, so a single level-up is set off.
    gain(record()->getNeedPowerForRank(record()->getLevel() + 1) - record()->getPower());
    for (int frame = 0; frame < 600 && !levelledUp; ++frame)
        step();
    ASSERT_TRUE(levelledUp);
    step();
    const Sprite* flash = nullptr;
    for (const Node* child : background->getChildren()) {
        if (const auto* picture = dynamic_cast<const Sprite*>(child);
            picture && !dynamic_cast<const Label*>(child) && picture->getColor() == Color3B(255, 255, 0))
            flash = picture;
    }
    ASSERT_NE(flash, nullptr);
    EXPECT_NE(flash->getTexture(), background->getTexture()) << "a plain strip, not the header's picture";
    EXPECT_EQ(flash->getContentSize(), background->getContentSize());
    EXPECT_EQ(flash->getPosition(), background->getContentSize().center());
    EXPECT_TRUE(shows(NumberUtil::formatWithUnit(record()->getPower())));
    const Label* cheer = nullptr;
    for (const Node* child : background->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child);
            label && label->getString() == text("home_status_header_levelup", ""))
            cheer = label;
    ASSERT_NE(cheer, nullptr);
    EXPECT_FLOAT_EQ(cheer->getTTFConfig().fontSize, 30);
    EXPECT_EQ(cheer->getEffectColor(), Color4B(254, 112, 35, 255));
    LanguageUtils::setPickedLanguage(Language::None);
}

TEST_F(PondTest, ThePreloadTakesTheBedOfTheBackgroundAndTheShoreAndSurfacesOfTheHomeStage) {
    FieldManager::getInstance()->setCurrentField(2);
    rill::TextureCache* textures = rill::Director::getInstance()->getTextureCache();
    const std::vector<std::string> loaded{"images/illust_home_background_2.png",
                                          "images/illust_home_upper_sky.png",
                                          "images/illust_home_upper_1_bg2.png",
                                          "images/illust_home_upper_1_floor.png",
                                          "images/illust_home_background_1_surface_1.png",
                                          "images/illust_home_background_1_surface_2.png"};
    const std::vector<std::string> left{"images/illust_home_background_2_far.png",
                                        "images/illust_home_background_2_surface_1.png"};
    // Both lists are dropped from the cache first. Textures left there by other tests would
    // otherwise let the first list pass without a load and make the second fail.
    for (const auto& files : {loaded, left})
        for (const std::string& file : files)
            textures->removeTextureForKey(file);

    HomeManager::getInstance()->preloadHomeResources();
    // At most 600 frames of a sixtieth of a second, or ten seconds, so a preload that does not
    // finish fails the check below instead of hanging.
    for (int frames = 0; frames < 600 && !HomeManager::getInstance()->isPreloadFinished(); ++frames)
        advance(1.0f / 60);
    EXPECT_TRUE(HomeManager::getInstance()->isPreloadFinished());
    for (const std::string& file : loaded)
        EXPECT_NE(textures->getTextureForKey(file), nullptr) << file;
    for (const std::string& file : left)
        EXPECT_EQ(textures->getTextureForKey(file), nullptr) << file;
    FieldManager::getInstance()->setCurrentField(1);
}

TEST_F(PondTest, TheManagerCountsTheFoodOnShowAndAResetForgetsTheLastPond) {
    HomeManager* home = HomeManager::getInstance();
    home->resetHomeState();
    for (const int type : {1, 1, 1, 2, 2, 2})
        HomeFood().addFood(type);
    // The food to show is the stored amount less what is on show: 3 - 1 = 2 for type 1. Taking a
    // piece of type 2 away when none was counted brings its shown number to -1, so 3 + 1 = 4 are
    // still to show.
    home->addShownFood(1);
    EXPECT_EQ(home->getFoodToShow(), (std::map<int, int>{{1, 2}, {2, 3}}));
    home->removeShownFood(2);
    EXPECT_EQ(home->getFoodToShow(), (std::map<int, int>{{1, 2}, {2, 4}})) << "a type never shown goes below none";

    home->setZoomScale(2);
    home->setScrollOffset({-300, -700});
    home->resetHomeState();
    EXPECT_EQ(home->getZoomScale(), 1);
    // The offsets the pond takes in these tests are 0 or below, so 1, 1 cannot be mistaken for a
    // place it was scrolled to.
    EXPECT_EQ(home->getScrollOffset(), Vec2(1, 1)) << "until the pond first scrolls";
    EXPECT_EQ(home->getBramfinObject(), nullptr);
    // The count of shown pieces is forgotten but the stored food stays, so both types are back at
    // 3.
    EXPECT_EQ(home->getFoodToShow(), (std::map<int, int>{{1, 3}, {2, 3}}));
}

TEST_F(PondTest, TheLoadingScreenStaysHalfASecondEvenWhenThePicturesAreReadyEarlier) {
    // While the loading screen is being replaced, the running scene is the transition between the
    // two, so its type tells that the leaving has begun.
    const auto leaving = [] {
        return dynamic_cast<rill::TransitionScene*>(rill::Director::getInstance()->getRunningScene()) != nullptr;
    };
    for (const bool readyAtOnce : {true, false}) {
        SCOPED_TRACE(readyAtOnce ? "ready before it came" : "ready after a fifth of a second");
        HomeManager* home = HomeManager::getInstance();
        home->setPreloadFinished(readyAtOnce);
        runScene(HomeLoadingScene::createScene());
        advance(0.2f);
        home->setPreloadFinished(true);
        post(notif::kHomePreloadFinish);
        // This comes to 0.45 s, with the pictures ready in both cases, and the screen must still
        // stand. The next 0.1 s pass the half second and let it go.
        advance(0.25f);
        EXPECT_FALSE(leaving());
        advance(0.1f);
        EXPECT_TRUE(leaving());
        advance(1);
        EXPECT_NE(find<HomeScene>(), nullptr);
    }
}

TEST_F(PondTest, TheLoadingScreenWaitsForThePicturesAndLeavesOnce) {
    HomeManager* home = HomeManager::getInstance();
    home->setPreloadFinished(false);
    runScene(HomeLoadingScene::createScene());
    // Well beyond the half second, so it is the missing pictures that hold the screen here and not
    // the shortest stay.
    advance(2);
    EXPECT_NE(find<HomeLoadingScene>(), nullptr);

    home->setPreloadFinished(true);
    post(notif::kHomePreloadFinish);
    // The reference keeps this fish alive until the end. If the second event built another scene,
    // its fish could not take the same address, so equal pointers prove that there was just one.
    const RefPtr first = fish();
    post(notif::kHomePreloadFinish);
    advance(1);
    EXPECT_NE(find<HomeScene>(), nullptr);
    EXPECT_EQ(fish(), first);
}

} // namespace
} // namespace bramfin::test
