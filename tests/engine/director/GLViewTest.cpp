/*
 * Checks how the director's view lays a design resolution onto a frame, turns platform touches in
 * pixels into numbered touches in points, and lets go of what it holds. The layout tests set the
 * frame size first and the design size second, because a new frame size replaces the design size.
 * The touch tests pass raw arrays of ids and coordinates to the view, and a listener writes what
 * comes out as compact text, so one string comparison covers content, order and silence.
 */
#include "engine/director/GLView.h"

#include "engine/core/RefPtr.h"
#include "engine/events/ScopedListener.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rill {
namespace {

using GLViewTest = test::EngineTest;

// The tolerance of 0.1 lets the expected values be rounded, such as -58.7 for an origin of -58.67.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.1);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.1);
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.1);
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.1);
}

// Most rows put a 640x960 design on a 640x1136 frame, so the width ratio is 1 and the height ratio
// is 1136 / 960 = 1.183. SHOW_ALL takes the smaller ratio and centres the view port: (1136 - 960)
// / 2 = 88. NO_BORDER takes the larger: the view port is 640 * 1.183 = 757.3 wide and starts at
// (640 - 757.3) / 2 = -58.7, which leaves 640 / 1.183 = 540.8 points of the width visible.
TEST_F(GLViewTest, EachPolicyLaysTheDesignOntoTheFrame) {
    const struct {
        Size frame;
        Size design;
        ResolutionPolicy policy;
        float scaleX;
        float scaleY;
        Size adjusted;
        Rect viewPort;
        Rect visible;
    } cases[] = {
        {{640, 1136},
         {640, 960},
         ResolutionPolicy::EXACT_FIT,
         1,
         1136 / 960.0f,
         {640, 960},
         {0, 0, 640, 1136},
         {0, 0, 640, 960}},
        {{640, 1136},
         {640, 960},
         ResolutionPolicy::UNSET,
         1,
         1136 / 960.0f,
         {640, 960},
         {0, 0, 640, 1136},
         {0, 0, 640, 960}},
        {{640, 1136}, {640, 960}, ResolutionPolicy::SHOW_ALL, 1, 1, {640, 960}, {0, 88, 640, 960}, {0, 0, 640, 960}},
        {{640, 1136},
         {640, 960},
         ResolutionPolicy::NO_BORDER,
         1136 / 960.0f,
         1136 / 960.0f,
         {640, 960},
         {-58.7f, 0, 757.3f, 1136},
         {49.6f, 0, 540.8f, 960}},
        {{640, 1136},
         {640, 960},
         ResolutionPolicy::FIXED_WIDTH,
         1,
         1,
         {640, 1136},
         {0, 0, 640, 1136},
         {0, 0, 640, 1136}},
        {{640, 1136},
         {640, 960},
         ResolutionPolicy::FIXED_HEIGHT,
         1136 / 960.0f,
         1136 / 960.0f,
         {541, 960},
         {-0.1f, 0, 640.2f, 1136},
         {0, 0, 541, 960}},
        {{750, 1334},
         {640, 1136},
         ResolutionPolicy::FIXED_HEIGHT,
         1334 / 1136.0f,
         1334 / 1136.0f,
         {639, 1136},
         {-0.2f, 0, 750.4f, 1334},
         {0, 0, 639, 1136}},
    };
    GLView& view = *director()->getGLView();
    for (const auto& [frame, design, policy, scaleX, scaleY, adjusted, viewPort, visible] : cases) {
        SCOPED_TRACE(static_cast<int>(policy));
        view.setFrameSize(frame.width, frame.height);
        view.setDesignResolutionSize(design.width, design.height, policy);
        // A design size with a zero side must be ignored. If either call took effect, the checks
        // below would see its size and policy instead of the row's.
        view.setDesignResolutionSize(0, 1, ResolutionPolicy::EXACT_FIT);
        view.setDesignResolutionSize(1, 0, ResolutionPolicy::SHOW_ALL);
        EXPECT_FLOAT_EQ(view.getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(view.getScaleY(), scaleY);
        EXPECT_EQ(view.getDesignResolutionSize(), adjusted);
        // FIXED_HEIGHT rounds the design width up to a whole number: 640 / 1.183 = 540.8 becomes
        // 541. The view port is then 541 * 1.183 = 640.2 wide and overhangs the frame by 0.1 on
        // each side.
        expectNear(view.getViewPortRect(), viewPort);
        expectNear(view.getVisibleRect(), visible);
        expectNear({director()->getVisibleOrigin(), director()->getVisibleSize()}, visible);
        EXPECT_EQ(director()->getWinSize(), adjusted);
    }
}

TEST_F(GLViewTest, ANewFrameSizeReplacesTheDesignSizeButNotTheScales) {
    GLView& view = *director()->getGLView();
    view.setFrameSize(640, 1136);
    view.setDesignResolutionSize(320, 568, ResolutionPolicy::SHOW_ALL);
    // The scales and the view port still describe the 640x1136 frame after this, where 640 / 320 =
    // 2. Only the design size follows the new frame, so callers set the design resolution again
    // after a resize.
    view.setFrameSize(750, 1334);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(750, 1334));
    EXPECT_EQ(view.getScaleX(), 2);
    EXPECT_EQ(view.getScaleY(), 2);
    EXPECT_EQ(view.getViewPortRect(), Rect(0, 0, 640, 1136));
}

TEST_F(GLViewTest, TheScissorBoxIsReadBackInPoints) {
    GLView& view = *director()->getGLView();
    view.setDesignResolutionSize(426, 400, ResolutionPolicy::SHOW_ALL);
    // The box goes in and comes out in design points, so the scale and offset applied on setting
    // must be undone on reading.
    view.setScissorInPoints(10, 20, 30, 40);
    expectNear(view.getScissorRect(), {10, 20, 30, 40});
}

/// Records each touch event as its code, then each touch as id@x,y and, on moves, its force.
class TouchLog {
public:
    // The callbacks capture this, so a log must stay at its address while its listener is
    // registered.
    TouchLog() {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        handle_ = ScopedListener(listener, 1);
    }

    // Empties the text but not kept, so the references outlive a call.
    std::string take() { return std::exchange(log_, {}); }
    // Gains one strong reference per touch and event, so a touch that begins and ends is in here
    // twice.
    std::vector<RefPtr<Touch>> kept;

private:
    // The code is captured as a bare pointer, which holds because the constructor passes string
    // literals.
    EventListenerTouchAllAtOnce::Callback record(const char* code) {
        return [this, code](const std::vector<Touch*>& touches, Event*) {
            log_ += code;
            for (Touch* touch : touches) {
                const Vec2 at = touch->getLocationInView();
                log_ += " " + std::to_string(touch->getId()) + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y));
                if (touch->getCurrentForce() != 0 || touch->getMaxForce() != 0)
                    log_ += "/" + std::to_string(static_cast<int>(touch->getCurrentForce())) + "," +
                            std::to_string(static_cast<int>(touch->getMaxForce()));
                kept.emplace_back(touch);
            }
            log_ += "; ";
        };
    }

    std::string log_;
    // Declared last and so destroyed first: the listener is removed before the text and the list
    // its callbacks write to.
    ScopedListener handle_;
};

TEST_F(GLViewTest, TouchesAreTakenFromPixelsIntoTheViewAndFollowedByTheirPlatformIds) {
    GLView& view = *director()->getGLView();
    view.setFrameSize(640, 1136);
    // The scale is 1 and the view port starts 88 pixels down, so a touch at pixel y 200 lies at
    // 200 - 88 = 112 in the view.
    view.setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    TouchLog log;
    // The third id repeats the first, so beginning all three yields just two touches, numbered 0
    // and 1.
    const std::intptr_t ids[] = {7001, 7002, 7001};
    const float xs[] = {100, 300, 5};
    const float ys[] = {200, 400, 5};
    const float forces[] = {3, 4};
    const float most[] = {6, 8};

    view.handleTouchesBegin(3, ids, xs, ys);
    view.handleTouchesBegin(1, ids, xs, ys);
    view.handleTouchesMove(2, ids, xs, ys, forces, most);
    // Without force arrays the force falls back to zero, and the log leaves out its "/" part.
    view.handleTouchesMove(1, &ids[1], &xs[1], &ys[1]);
    const std::intptr_t unknown = 7999;
    view.handleTouchesMove(1, &unknown, xs, ys);
    view.handleTouchesEnd(1, &unknown, xs, ys);
    view.handleTouchesEnd(1, &ids[1], &xs[0], &ys[0]);
    // 7002 has already ended, so this cancels touch 0 alone, and the repeated call finds nothing
    // left to cancel.
    view.handleTouchesCancel(2, ids, xs, ys);
    view.handleTouchesCancel(2, ids, xs, ys);
    EXPECT_EQ(log.take(), "began 0@100,112 1@300,312; "
                          "moved 0@100,112/3,6 1@300,312/4,8; "
                          "moved 1@300,312; "
                          "ended 1@100,112; "
                          "cancelled 0@100,112; ");
}

TEST_F(GLViewTest, FifteenTouchesLiveAtOnceAndAFreedSlotIsReused) {
    TouchLog log;
    GLView& view = *director()->getGLView();
    std::vector<std::intptr_t> ids;
    // Twenty ids compete for fifteen slots: 100 to 114 take slots 0 to 14, and 115 to 119 get
    // none.
    for (std::intptr_t id = 100; id < 120; ++id)
        ids.push_back(id);
    const std::vector<float> xs(ids.size(), 0);
    view.handleTouchesBegin(static_cast<int>(ids.size()), ids.data(), xs.data(), xs.data());
    EXPECT_EQ(log.kept.size(), 15u);
    EXPECT_EQ(log.kept.back()->getId(), 14);
    log.take();

    // No slot is free for 115, and 119 never had one, so neither call may add to the log.
    view.handleTouchesBegin(1, &ids[15], xs.data(), xs.data());
    view.handleTouchesEnd(1, &ids[19], xs.data(), xs.data());
    const std::intptr_t endAndReturn[] = {ids[3], ids[0]};
    view.handleTouchesEnd(2, endAndReturn, xs.data(), xs.data());
    // The lowest free slot goes first: 118 gets 0 and 119 gets 3, although 3 was freed before 0.
    view.handleTouchesBegin(2, &ids[18], xs.data(), xs.data());
    EXPECT_EQ(log.take(), "ended 3@0,0 0@0,0; began 0@0,0 3@0,0; ");
}

TEST_F(GLViewTest, AnEndedTouchLivesOnOnlyWhereAListenerKeptIt) {
    TouchLog log;
    GLView& view = *director()->getGLView();
    const std::intptr_t ids[] = {1, 2};
    const float xs[] = {0, 0};
    view.handleTouchesBegin(2, ids, xs, xs);
    for (const RefPtr<Touch>& touch : log.kept)
        EXPECT_EQ(touch->getReferenceCount(), 2u); // Its slot's and the log's.
    // Ending and cancelling must both empty the slot. Each event also logs its touch again, so
    // kept becomes first, second, first, second.
    view.handleTouchesEnd(1, ids, xs, xs);
    view.handleTouchesCancel(1, &ids[1], xs, xs);
    for (const RefPtr<Touch>& touch : log.kept)
        EXPECT_EQ(touch->getReferenceCount(), 2u); // The log's two, the slot's being given up.
    EXPECT_EQ(log.kept[0], log.kept[2]);
}

TEST_F(GLViewTest, EndingTheDirectorClosesItsViewAndGivesUpItsReference) {
    // This second reference keeps the view alive after the director drops its own, so the checks
    // can still query it.
    const RefPtr<GLView> view = director()->getGLView();
    EXPECT_EQ(view->getReferenceCount(), 2u);
    desktop().endDirector();
    EXPECT_FALSE(view->isOpenGLReady());
    EXPECT_EQ(view->getReferenceCount(), 1u);
}

} // namespace
} // namespace rill
