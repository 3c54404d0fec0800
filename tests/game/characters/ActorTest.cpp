/*
 * Checks the animated figures in a running engine: animation callbacks, touches, shadows, and how
 * the hero holds a fish. A test puts a figure on the stage, plays a label and lets frames pass,
 * then looks at positions, scales, children or drawn pixels. The shadow tests build on one
 * another's rules: the layout gives its place for a label, while flip, size and a pinned ground
 * change it.
 */
#include "engine/scene/LayerColor.h"
#include "game/characters/BramfinForStartScene.h"
#include "game/characters/Creatures.h"
#include "game/characters/Hero.h"
#include "game/characters/HeroFishing.h"
#include "game/characters/People.h"
#include "tests/game/characters/CharacterTest.h"

namespace bramfin {
namespace {

using rill::Vec2;
using rill::test::isNear;
using ActorTest = test::CharacterTest;

TEST_F(ActorTest, AnswersTheRequestWhoseLabelEnded) {
    auto* fish = show(BramfinBase::create(false, GrowthType::Normal));
    std::string heard;
    fish->playAnimation("hop", [&] { heard += "hop "; });
    // This request replaces the hop before it ended, so the hop callback is dropped for good. The
    // next label starts from inside a callback, and the last callback removes the fish that is
    // calling it; both must work.
    fish->playAnimation("eat", [&] {
        heard += "eat ";
        fish->playAnimation("fly", [&] {
            heard += "fly";
            fish->removeFromParent();
        });
    });
    advance(2);
    EXPECT_EQ(heard, "eat fly");
}

TEST_F(ActorTest, BringingForwardMovesNothingAndWaitingForTheLabelWaitsForNothing) {
    auto* fish = show(BramfinBase::create(false, GrowthType::Normal));
    auto* other = show(BramfinBase::create(false, GrowthType::Normal));
    fish->playAnimation("hop", [] {});
    fish->bringForward();
    advance(0.1f);
    EXPECT_EQ(fish->getParent()->getChildren().back(), other);
    EXPECT_EQ(fish->getLocalZOrder(), other->getLocalZOrder());

    bool called = false;
    // The hop is still playing, yet the callback comes before the call returns. Code that needs
    // the end of a label has to pass its callback to playAnimation.
    fish->waitCurrentAnimation([&] { called = true; });
    EXPECT_TRUE(called);
    fish->waitCurrentAnimation(nullptr);
}

TEST_F(ActorTest, ATouchThatStraysIsNoTap) {
    auto* hero = show(Hero::create());
    hero->setPosition(400, 400);
    // A shift of (4, 5) is still a tap and one of (6, -6) is not. The third touch does not move
    // but begins outside the hero.
    for (const auto& [from, to, touched] : {std::tuple{Vec2{400, 400}, Vec2{404, 405}, true},
                                            {{400, 400}, {406, 394}, false},
                                            {{800, 900}, {800, 900}, false}}) {
        touchDown(from);
        touchMove(to);
        EXPECT_EQ(hero->isTouched(), touched);
        touchUp(to);
        EXPECT_FALSE(hero->isTouched());
    }
}

TEST_F(ActorTest, TheShadowFollowsLabelFlipAndGround) {
    auto* fish = show(BramfinBase::create(false, GrowthType::Normal));
    // "wait" has no entry and "eat" has one that is no object, so both take the default. The
    // vertical scale follows h / w: 30 / 120 = 0.25 and, for "hop", 20 / 100 = 0.2.
    fish->loadCharacterJson(writable().write("layout.json", R"({"shadow": {
        "default": {"x": 0, "y": -40, "w": 120, "h": 30}, "hop": {"x": 10.9, "y": -60, "w": 100, "h": 20},
        "eat": 7}})"));
    for (const char* label : {"wait", "eat"}) {
        fish->playAnimation(label, true);
        EXPECT_EQ(fish->getShadow()->getPosition(), Vec2(0, -40)) << label;
        EXPECT_FLOAT_EQ(fish->getShadow()->getScaleY(), 0.25f) << label;
    }
    fish->playAnimation("hop", true);
    fish->setFlipped(true);
    // The flip mirrors x, from 10.9 to 338, and leaves y alone.
    EXPECT_EQ(fish->getShadow()->getPosition(), Vec2(338, -60));
    EXPECT_FLOAT_EQ(fish->getShadow()->getScaleY(), 0.2f);

    fish->setScale(2);
    // Pins the shadow where "hop" has it: -60 at scale 2 is 120 below the parent's zero. With the
    // fish raised to 50 that is (-120 - 50) / 2 = -85 in its own units, and the -40 of "wait" no
    // longer counts.
    fish->pinShadowToGround();
    fish->setPositionY(50);
    fish->playAnimation("wait", true);
    EXPECT_EQ(fish->getShadow()->getPositionY(), -85);

    fish->removeShadow();
    fish->setPositionY(0);
    // A new label must not bring a removed shadow back.
    fish->playAnimation("hop", true);
    EXPECT_EQ(fish->getChildrenCount(), 0u);
}

TEST_F(ActorTest, TheShadowTakesTheFishsOwnOpacityNotThatOfAFadingParent) {
    // The shadow is black, so it needs a white ground to be measured against.
    show(rill::LayerColor::create({255, 255, 255, 255}));
    auto* pond = show(rill::Node::create());
    pond->setCascadeOpacityEnabled(true);
    pond->setOpacity(128);
    auto* fish = BramfinBase::create(false, GrowthType::Normal);
    pond->addChild(fish);
    fish->setPosition(400, 600);
    fish->loadCharacterJson(writable().write("layout.json", R"({"shadow": {
        "default": {"x": 0, "y": -200, "w": 120, "h": 120}}})"));
    fish->setCascadeOpacityEnabled(true);
    // Plays the label while the parent is still at half opacity. If the shadow took the shown
    // opacity now, it would stay too pale after the parent is back at 255.
    fish->playAnimation("wait", true);
    fish->setOpacity(255);
    pond->setOpacity(255);
    step();
    // Black at a tenth over white, as for a fish in full view, not a twentieth left from the fade.
    EXPECT_TRUE(isNear(pixelAt(fish->convertToWorldSpace({0, -200})), {229, 229, 229, 255}, 3));
}

TEST_F(ActorTest, AFishKeepsTheGrowthTypeOfItsSlotAndOnlyTheSmallOnesShrinkTheirShadow) {
    const std::pair<PatternSlot, int> cases[] = {
        {PatternSlot::Mine, 1}, {PatternSlot::Child1, 2}, {PatternSlot::Child2, 3}, {PatternSlot::Prev, 4}};
    const auto* reference = show(BramfinBase::create(false, GrowthType::Normal));
    ASSERT_NE(reference->getShadow(), nullptr);
    for (const auto& [slot, growthType] : cases) {
        SCOPED_TRACE(growthType);
        auto* fish = show(BramfinBase::create(false, slot));
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(static_cast<int>(fish->getGrowthType()), growthType);
        ASSERT_NE(fish->getShadow(), nullptr);
        // Growth types 2 and 3 shrink the shadow; type 4, the previous fish, keeps the full width
        // like type 1.
        const float shrink = growthType == 2 ? 0.85f : growthType == 3 ? 0.7f : 1;
        EXPECT_FLOAT_EQ(fish->getShadow()->getScaleX(), reference->getShadow()->getScaleX() * shrink);
    }
}

TEST_F(ActorTest, FishOfEverySizeHopOnOneGround) {
    std::vector<float> grounds;
    for (const GrowthType size : {GrowthType::Normal, GrowthType::Mini, GrowthType::Micro}) {
        auto* fish = show(BramfinBase::create(false, size));
        fish->setScale(0.5f);
        fish->playAnimation("hop", true);
        fish->alignToJumpShadow();
        // The shadow's position is in the fish's own space. World height makes fish of different
        // sizes comparable.
        grounds.push_back(fish->convertToWorldSpace(fish->getShadow()->getPosition()).y);
        // The full-sized fish is not moved below zero, while the smaller ones are lowered until
        // their shadows lie at its height.
        EXPECT_EQ(fish->getPositionY() < 0, size != GrowthType::Normal);
    }
    EXPECT_NEAR(grounds[1], grounds[0], 0.01);
    EXPECT_NEAR(grounds[2], grounds[0], 0.01);
}

TEST_F(ActorTest, TheStartFishEndsAtTheWaterLineAndAColourMakesASilhouette) {
    auto* fish = show(BramfinForStartScene::create());
    fish->setPosition(400, 208);
    fish->setColor({255, 0, 255});
    step(2);
    // Reads one column of pixels above, at and below the height 208 where the fish stands: its
    // flat colour, the white line, and black, where nothing of the fish may show.
    EXPECT_TRUE(isNear(pixelAt({430, 240}), {255, 0, 255, 255}));
    EXPECT_TRUE(isNear(pixelAt({430, 208}), {255, 255, 255, 255}));
    EXPECT_TRUE(isNear(pixelAt({430, 180}), {0, 0, 0, 255}));
}

TEST_F(ActorTest, TheHeroTakesAFishThatOnlyItsParentHolds) {
    auto* hero = show(Hero::create());
    auto* fish = show(BramfinBase::create(false, GrowthType::Micro));
    hero->playHold();
    step();
    // The fish changes parents here. Its old parent holds the last reference, so the hero has to
    // take hold of the fish before removing it there.
    hero->holdBramfin(fish);
    hero->playHoldRun();
    step();
    EXPECT_EQ(fish->getParent(), hero);
    EXPECT_EQ(fish->getPosition(), Vec2(167, 153));
    // The arm is an actor of its own and the hero's last child, so it is drawn over the fish. It
    // must follow the hero from label to label.
    const auto* arm = dynamic_cast<ActorBase*>(hero->getChildren().back());
    ASSERT_TRUE(arm && arm != fish);
    EXPECT_EQ(arm->getCurrentLabel(), "hold-run");
}

TEST_F(ActorTest, TheHeroHoldsEachSizeWhereItsHandIs) {
    // A fish that reports a size of its own, unknown ones too.
    struct SizedFish : BramfinBase {
        GrowthType size = GrowthType::Normal;
        GrowthType getGrowthType() const override { return size; }
    };
    const struct {
        GrowthType size;
        Vec2 held;
    } cases[] = {{GrowthType::Normal, {157, 184}},
                 {GrowthType::Mini, {163, 170}},
                 {GrowthType::Micro, {167, 153}},
                 {static_cast<GrowthType>(0), {0, 0}}};
    for (const auto& [size, held] : cases) {
        auto* hero = show(Hero::create());
        auto* fish = rill::make<SizedFish>(false, PatternSlot::Mine);
        ASSERT_TRUE(fish);
        // The size is changed after creation, so holdBramfin has to ask getGrowthType() for it. An
        // unknown size stays at (0, 0) but is still turned and animated.
        fish->size = size;
        hero->holdBramfin(fish);
        EXPECT_EQ(fish->getPosition(), held) << static_cast<int>(size);
        EXPECT_EQ(fish->getRotation(), -28);
        EXPECT_EQ(fish->getCurrentLabel(), "hop-plain");
    }
}

TEST_F(ActorTest, TheFishingHerosMarksPopUpOverItsParentAndGo) {
    auto* scene = show(rill::Node::create());
    auto* hero = HeroFishing::create();
    ASSERT_TRUE(hero);
    scene->addChild(hero);
    hero->hideHitPopup(); // never shown: nothing happens
    ASSERT_EQ(scene->getChildrenCount(), 1);

    // Both marks become children of the hero's parent, in the order of these calls, which the
    // indexes below rely on.
    hero->showHitPopup();
    hero->showHurryPopup();
    ASSERT_EQ(scene->getChildrenCount(), 3);
    rill::Node* hit = scene->getChildren().at(1);
    rill::Node* hurry = scene->getChildren().at(2);
    EXPECT_EQ(hit->getPosition(), Vec2(396, 682));
    EXPECT_EQ(hurry->getPosition(), Vec2(288, 712));
    // Anchored at the middle of its lower edge and starting at scale 0, the mark grows upwards
    // from its foot.
    EXPECT_EQ(hit->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(hit->getScale(), 0);
    advance(0.35f);
    EXPECT_FLOAT_EQ(hit->getScale(), 1);

    hero->pulseHurryPopupMore();
    advance(0.25f);
    EXPECT_LT(hurry->getScale(), 0.5f) << "shrinks before it grows";
    advance(0.45f);
    EXPECT_FLOAT_EQ(hurry->getScale(), 1.4f);

    // Hiding is an animation too: the marks leave the scene when it ends, and the pointers to them
    // must not be used after that.
    hero->hideHitPopup();
    hero->hideHurryPopup();
    advance(0.35f);
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(ActorTest, TheWholeCastHasShadows) {
    Skeel* skeel = Skeel::create();
    // The shadow of this one is loaded by a separate call; the others get theirs without one.
    skeel->loadShadow();
    std::vector<ActorBase*> cast{Hero::create(),       HeroEnemy::create(1), Mayor::create(),
                                 MayorIntro::create(), Drakkow::create(),    skeel};
    for (int id = 1; id <= 8; ++id)
        cast.push_back(Character::create(id));
    for (ActorBase* actor : cast) {
        ASSERT_TRUE(actor);
        actor->playAnimation("wait", true);
        EXPECT_TRUE(actor->getShadow());
    }
}

} // namespace
} // namespace bramfin
