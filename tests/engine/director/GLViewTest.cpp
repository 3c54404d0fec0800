#include "engine/director/GLView.h"

#include "engine/events/ScopedListener.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rill {
namespace {

using GLViewTest = test::EngineTest;

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.1);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.1);
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.1);
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.1);
}

TEST_F(GLViewTest, EachPolicyLaysTheDesignOntoTheFrame) {
    const struct {
        ResolutionPolicy policy;
        Rect viewPort;
        Rect visible;
    } cases[] = {
        {ResolutionPolicy::ExactFit, {0, 0, 640, 1136}, {0, 0, 640, 960}},
        {ResolutionPolicy::ShowAll, {0, 88, 640, 960}, {0, 0, 640, 960}},
        {ResolutionPolicy::NoBorder, {-58.7f, 0, 757.3f, 1136}, {49.6f, 0, 540.8f, 960}},
        {ResolutionPolicy::FixedWidth, {0, 0, 640, 1136}, {0, 0, 640, 1136}},
        {ResolutionPolicy::FixedHeight, {-0.1f, 0, 640.2f, 1136}, {0, 0, 541, 960}},
    };
    GLView& view = *director()->getGLView();
    view.setFrameSize(640, 1136);
    for (const auto& [policy, viewPort, visible] : cases) {
        SCOPED_TRACE(static_cast<int>(policy));
        view.setDesignResolutionSize(640, 960, policy);
        view.setDesignResolutionSize(0, 1, ResolutionPolicy::ExactFit);
        expectNear(view.getViewPortRect(), viewPort);
        expectNear({director()->getVisibleOrigin(), director()->getVisibleSize()}, visible);
        EXPECT_EQ(director()->getWinSize(), view.getDesignResolutionSize());
    }
}

TEST_F(GLViewTest, TheScissorBoxIsReadBackInPoints) {
    GLView& view = *director()->getGLView();
    view.setDesignResolutionSize(426, 400, ResolutionPolicy::ShowAll);
    view.setScissorInPoints(10, 20, 30, 40);
    expectNear(view.getScissorRect(), {10, 20, 30, 40});
}

TEST_F(GLViewTest, FifteenTouchesLiveAtOnceAndAFreedSlotIsReused) {
    std::vector<int> ids;
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = listener->onTouchesEnded = [&ids](const std::vector<Touch*>& touches, Event*) {
        for (const Touch* touch : touches)
            ids.push_back(touch->getId());
    };
    const ScopedListener handle(listener, 1);
    GLView& view = *director()->getGLView();
    std::vector<RawTouch> many;
    for (int id = 100; id < 120; ++id)
        many.push_back({id, {1, 2}});
    view.handleTouchesBegin(many);
    EXPECT_EQ(std::exchange(ids, {}).size(), 15u);

    view.handleTouchesEnd(std::array{many[19], many[3]});
    view.handleTouchesBegin(std::array{many[0], many[18]});
    EXPECT_THAT(ids, ::testing::ElementsAre(3, 3));
}

} // namespace
} // namespace rill
