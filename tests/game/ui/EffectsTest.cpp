#include "engine/scene/SpriteBatchNode.h"
#include "game/ui/effects/BramfinLevelupEffect.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/Shake.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/effects/Whiteout.h"
#include "tests/support/ScreenTest.h"

#include <set>

namespace bramfin::test {
namespace {

using EffectsTest = ScreenTest;

TEST_F(EffectsTest, AShakeJumpsAsOftenAsAskedAndLeavesNoOffset) {
    Node* node = place(screen(), Node::create(), {100, 100});
    node->runAction(Shake::create(1, {30, 50}, false, 5));
    std::set<float> places;
    for (int frame = 0; frame < 55; ++frame) {
        step();
        places.insert(node->getPositionX());
        EXPECT_LE(std::abs(node->getPositionX() - 100), 30);
    }
    EXPECT_EQ(places.size(), 5);
    settle();
    EXPECT_LT(node->getPosition().distance({100, 100}), 0.01f);
}

TEST_F(EffectsTest, BurstsLeaveNothingOnTheirTarget) {
    Node* target = place(screen(), Node::create(), kScreenCenter);
    Smoke::playBurst(target);
    BramfinLevelupEffect::create(target, false)->startEffect();
    BramfinLevelupEffect::create(target, true, 0.5f)->startEffect();
    advance(1);
    EXPECT_TRUE(shows("LEVEL UP!"));
    advance(0.8f);
    EXPECT_EQ(target->getChildrenCount(), 0);
}

TEST_F(EffectsTest, CloudsNeitherPileUpNorVanishInView) {
    place(screen(), CloudLayer::create({852, 400}), {});
    const auto* batch = find<rill::SpriteBatchNode>();
    const Node* cloud = batch->getChildren().front();
    for (int second = 0; second < 200; ++second) {
        const Rect before = cloud->getBoundingBox();
        step(1, 1);
        if (cloud->getPositionX() > before.origin.x) {
            EXPECT_LT(before.getMaxX(), 20);
        }
    }
    step(1000, 10);
    EXPECT_EQ(batch->getChildrenCount(), 29);
}

TEST_F(EffectsTest, ANewCreatureCannotBeSkippedAndIsClosedOnce) {
    allowMissingResources();
    int closed = 0;
    place(screen(), SupportZelkieGetCutin::create(1), {})->startAnimation([&] { ++closed; });
    advance(10);
    tap(kScreenCenter);
    pressBack();
    advance(1);
    EXPECT_TRUE(shows("Zapling has"));
    EXPECT_EQ(closed, 0);

    pressBack();
    tap(kScreenCenter);
    advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find<SupportZelkieGetCutin>(), nullptr);
}

TEST_F(EffectsTest, AWhiteoutCountsFromTheMomentItIsMade) {
    advance(5);
    Sprite* picture = place(screen(), sprite("images/fullscreen_getzelkie_black_lower.png"), kScreenCenter);
    picture->setGLProgramState(makeWhiteout(2));
    advance(1);
    EXPECT_TRUE(isNear(pixelAt(kScreenCenter), {149, 142, 138, 255}, 5));
    advance(1.1f);
    EXPECT_TRUE(isNear(pixelAt(kScreenCenter), {255, 255, 255, 255}));
}

} // namespace
} // namespace bramfin::test
