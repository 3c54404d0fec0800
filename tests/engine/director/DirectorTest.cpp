/*
 * Pins the director's frame order, scene stack, transitions, timing and projections. Scenes and
 * events write what happens to them into one story, which a test compares and empties between
 * steps. Asking for a scene merely marks it as pending: the switch is made during a later frame,
 * after the update and before the drawing. Many tests therefore ask, step and then read the story.
 * Others read pixels, or the deltas that the scheduler hands out.
 */
#include "engine/actions/CompoundActions.h"
#include "engine/core/Scheduler.h"
#include "engine/events/ScopedListener.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/TransitionFade.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

namespace rill {
namespace {

using ::testing::ElementsAre;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

using Story = std::vector<std::string>;

// Tells its steps under its own name to a story it does not own. The destructor tells too, so the
// story must outlive the scene.
class TellingScene : public Scene {
public:
    TellingScene(std::string name, Story* story) : name_(std::move(name)), story_(story) {}
    ~TellingScene() override { tell("gone"); }

    void onEnter() override {
        Scene::onEnter();
        tell("enter");
    }
    void onExit() override {
        Scene::onExit();
        tell("exit");
        // The hook is emptied before it runs, so it runs once even if it causes the scene to leave
        // again.
        if (whenLeaving)
            std::exchange(whenLeaving, {})();
    }
    void cleanup() override {
        Scene::cleanup();
        tell("cleanup");
    }

    std::function<void()> whenLeaving;

private:
    void tell(const std::string& what) { story_->push_back(name_ + " " + what); }

    std::string name_;
    Story* story_;
};

class DirectorTest : public test::EngineTest {
protected:
    // Ends the director while story_ still exists: scenes released here write their last lines
    // into it.
    void TearDown() override { desktop().endDirector(); }

    Scene* sceneNamed(const char* name) { return make<TellingScene>(name, &story_); }
    // Hands over the story so far and starts an empty one, so an expectation covers what came
    // since the last call.
    Story told() { return std::exchange(story_, {}); }

    Story story_;
};

TEST_F(DirectorTest, DrawsTheSceneWhereItLiesUnderBothProjections) {
    // The layer covers x 200 to 300 and y 300 to 350. The samples lie at least two pixels inside
    // its edges or three outside, which leaves room for rounding under the perspective projection.
    show(LayerColor::create(kRed, 100, 50))->setPosition(200, 300);
    for (const auto projection : {Director::Projection::Perspective, Director::Projection::Orthographic}) {
        director()->setProjection(projection);
        step();
        EXPECT_EQ(pixelAt({202, 302}), kRed);
        EXPECT_EQ(pixelAt({297, 347}), kRed);
        EXPECT_EQ(pixelAt({197, 302}), kBlack);
        EXPECT_EQ(pixelAt({297, 353}), kBlack);
        // The view counts y down from the top and GL up from the bottom, so the view's origin
        // becomes (0, 1136).
        EXPECT_LT((director()->convertToGL({0, 0}) - Vec2(0, 1136)).length(), 1.5f);
        EXPECT_LT((director()->convertToGL({852, 1136}) - Vec2(852, 0)).length(), 1.5f);
    }
}

TEST_F(DirectorTest, TheStacksWorkOnTheirTopsAndTheTwoDimensionalProjectionSpansTheWindow) {
    director()->setProjection(Director::Projection::Orthographic);
    Mat4 clip;
    director()->getClipTransform(&clip);
    // Opposite corners of the 852 x 1136 window must land on opposite corners of clip space, after
    // the division by w.
    for (const auto& [world, expected] : {std::pair(Vec4(0, 0, 0, 1), Vec2(-1, -1)), {{852, 1136, 0, 1}, {1, 1}}}) {
        const Vec4 mapped = clip * world;
        EXPECT_LT((Vec2(mapped.x, mapped.y) / mapped.w - expected).length(), 1e-5f) << world.x;
    }
    // A null target is allowed; the call just has to return.
    director()->getClipTransform(nullptr);

    Mat4 shift;
    Mat4::createTranslation(10, 0, 0, &shift);
    Mat4 half = Mat4::IDENTITY;
    half.m[0] = half.m[5] = 0.5f;
    director()->pushMatrix(MatrixStack::Texture);
    director()->loadMatrix(MatrixStack::Texture, shift);
    director()->multiplyMatrix(MatrixStack::Texture, half);
    // The new matrix is multiplied on the right, so a point is halved first and then moved by 10.
    // The other order would move it by 5.
    EXPECT_EQ(director()->getMatrix(MatrixStack::Texture), shift * half);
    director()->popMatrix(MatrixStack::Texture);
    // The pop brings back the identity that lay there before the push.
    EXPECT_EQ(director()->getMatrix(MatrixStack::Texture), Mat4::IDENTITY);

    // A kind that names no stack changes nothing, and reads the model-view stack.
    const auto unknown = static_cast<MatrixStack>(3);
    director()->loadMatrix(MatrixStack::ModelView, shift);
    director()->pushMatrix(unknown);
    director()->loadMatrix(unknown, half);
    director()->multiplyMatrix(unknown, half);
    director()->popMatrix(unknown);
    EXPECT_EQ(director()->getMatrix(unknown), shift);
    director()->initMatrixStack();
    EXPECT_EQ(director()->getMatrix(MatrixStack::ModelView), Mat4::IDENTITY);
}

TEST_F(DirectorTest, AFrameUpdatesThenSwitchesThenDraws) {
    std::vector<ScopedListener> listeners;
    // Registered in the reverse of the order expected below, so that the story's order comes from
    // the frame and not from the registration.
    for (const auto name : {Director::kEventAfterDraw, Director::kEventAfterVisit, Director::kEventAfterUpdate,
                            Director::kEventBeforeUpdate})
        listeners.emplace_back(name, [this](EventCustom* event) { story_.push_back(event->getEventName()); });
    director()->getScheduler()->performOnMainThread([this] { story_.emplace_back("posted"); });
    director()->replaceScene(sceneNamed("a"));
    step();
    // The posted function runs within the update, and the new scene enters after it but in time to
    // be visited and drawn in the same frame.
    EXPECT_THAT(told(), ElementsAre("director_before_update", "posted", "director_after_update", "a enter",
                                    "director_after_visit", "director_after_draw"));
}

TEST_F(DirectorTest, TheResetIsHeardOnceTheRunningSceneHasLeftAndCarriesNoDirector) {
    const auto tellWho = [this](EventCustom* event) {
        // Tells whether the event carries the director as its user data.
        story_.push_back(event->getEventName() + (event->getUserData() == director() ? " by director" : " alone"));
    };
    const ScopedListener projection(Director::kEventProjectionChanged, tellWho);
    const ScopedListener reset(Director::kEventReset, tellWho);
    director()->replaceScene(sceneNamed("a"));
    step();
    director()->setProjection(Director::Projection::Orthographic);
    // This only asks for the end; the next loop carries it out. The scene has left and been
    // cleaned up when the reset is heard, but it is freed after that.
    director()->end();
    director()->mainLoop();
    EXPECT_THAT(told(), ElementsAre("a enter", "director_projection_changed by director", "a exit", "a cleanup",
                                    "director_reset alone", "a gone"));
}

TEST_F(DirectorTest, TheEndLetsGoOfANodeThatStillHasActionsToRun) {
    Scene* idle = sceneNamed("idle");
    // The action has no end and the scene is never shown, so neither finishing nor leaving can
    // release the node. The director's end has to.
    idle->runAction(RepeatForever::create(DelayTime::create(1)));
    director()->replaceScene(sceneNamed("a"));
    step();
    director()->end();
    director()->mainLoop();
    EXPECT_THAT(told(), ::testing::Contains("idle gone"));
}

TEST_F(DirectorTest, APushedSceneLeavesTheOneBelowAliveAndPoppingTheLastEndsTheDirector) {
    Scene* first = sceneNamed("a");
    director()->replaceScene(first);
    step();
    director()->pushScene(sceneNamed("b"));
    step();
    // The scene below exits but is neither cleaned up nor freed, since it is to come back.
    EXPECT_THAT(told(), ElementsAre("a enter", "a exit", "b enter"));
    EXPECT_EQ(director()->getPreviousScene(), first);
    director()->popScene();
    step();
    // The popped scene is gone before the one below enters again.
    EXPECT_THAT(told(), ElementsAre("b exit", "b cleanup", "b gone", "a enter"));
    EXPECT_EQ(director()->getPreviousScene(), nullptr);
    director()->popScene();
    // The step reports false because no scene is left to run.
    EXPECT_FALSE(desktop().step(kFrame));
    EXPECT_THAT(told(), ElementsAre("a exit", "a cleanup", "a gone"));
}

TEST_F(DirectorTest, PoppingTheLastSceneThroughATransitionEndsTheDirector) {
    director()->replaceScene(sceneNamed("a"));
    step();
    EXPECT_EQ(director()->getPreviousScene(), nullptr);
    // With one scene on the stack there is nothing to return to, so the scene offered as the
    // transition is not entered.
    director()->popSceneWithTransition(sceneNamed("never"));
    EXPECT_FALSE(desktop().step(kFrame));
    EXPECT_THAT(told(), ::testing::Not(::testing::Contains("never enter")));
}

TEST_F(DirectorTest, APendingSceneThatIsReplacedNeverEnters) {
    Scene* second = sceneNamed("b");
    director()->pushScene(sceneNamed("a"));
    director()->replaceScene(second);
    // Asking again for the scene that is already pending changes nothing: "b" enters once.
    director()->replaceScene(second);
    step();
    // The replaced scene is cleaned up although it never entered, so it tells of no enter or exit.
    EXPECT_THAT(told(), ElementsAre("a cleanup", "b enter", "a gone"));
}

TEST_F(DirectorTest, ASceneAskedForAsTheOldOneExitsComesInInsteadOfThePendingOne) {
    auto* first = static_cast<TellingScene*>(sceneNamed("a"));
    director()->replaceScene(first);
    step();
    told();
    // Runs in the middle of the switch, when "a" has exited and "b" is about to come in. "b" is
    // then dropped with a cleanup and no enter, and "c" enters in the same frame.
    first->whenLeaving = [this] { director()->replaceScene(sceneNamed("c")); };
    director()->replaceScene(sceneNamed("b"));
    step();
    EXPECT_THAT(told(), ElementsAre("a exit", "b cleanup", "a cleanup", "a gone", "c enter", "b gone"));
    // A further frame must find no switch left over.
    step();
    EXPECT_THAT(told(), ElementsAre());
}

TEST_F(DirectorTest, APendingTransitionSurvivesThePoolAndDoesTheSwitchItself) {
    director()->replaceScene(sceneNamed("a"));
    step();
    director()->pushScene(sceneNamed("b"));
    step();
    told();

    // Asked for after this frame's switch, so the pool is drained before the director comes to it.
    ScopedListener late(Director::kEventAfterDraw, [&](EventCustom*) {
        director()->popSceneWithTransition(TransitionFade::create(0.2f, director()->getPreviousScene(), {0, 0, 0}));
        // Lets go of the listener from within its own call, so that it asks for a single pop.
        late.reset();
    });
    // The first step ends with the request, the second makes the switch. Inside the transition "a"
    // has entered while "b" has not yet exited.
    step(2);
    EXPECT_THAT(told(), ElementsAre("a enter"));
    // Twice the fade's 0.2 seconds, so the transition has finished and "b" has been let go.
    advance(0.4f);
    EXPECT_THAT(told(), ElementsAre("b exit", "b cleanup", "b gone"));
    EXPECT_TRUE(scene()->isRunning());
}

TEST_F(DirectorTest, ASceneAskedForDuringATransitionCutsItShort) {
    const auto fadeTo = [this](const char* name) { return TransitionFade::create(0.2f, sceneNamed(name), {0, 0, 0}); };
    director()->replaceScene(sceneNamed("a"));
    step();
    director()->replaceScene(fadeTo("b"));
    step(3);
    told();
    // The fade from "a" to "b" is still running, so both its scenes have to leave before "c"
    // enters.
    director()->replaceScene(sceneNamed("c"));
    step();
    EXPECT_THAT(told(), ElementsAre("a exit", "a cleanup", "a gone", "b exit", "b cleanup", "b gone", "c enter"));

    director()->replaceScene(fadeTo("d"));
    step(3);
    told();
    // A pushed transition cuts the running one short. "c", which was on its way out, is freed at
    // once, while "d" stays on the stack: it exits without a cleanup and enters again after the
    // pop.
    director()->pushScene(fadeTo("e"));
    advance(0.4f);
    director()->popScene();
    step();
    EXPECT_THAT(told(), ElementsAre("c exit", "c cleanup", "c gone", "e enter", "d exit", "e exit", "e cleanup",
                                    "e gone", "d enter"));
    // Whatever the shortened transition had hidden or switched off must be back to normal.
    EXPECT_TRUE(scene()->isVisible());
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}

TEST_F(DirectorTest, TimeSpentPausedOrStoppedIsNotCaughtUp) {
    std::vector<float> deltas;
    director()->getScheduler()->schedulePerFrame([&](float delta) { deltas.push_back(delta); }, this, 0, false);
    // The main loop measures real time itself, so the test has to let some pass.
    const auto waitAndLoop = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        director()->mainLoop();
    };
    director()->pause();
    waitAndLoop();
    EXPECT_EQ(director()->getAnimationInterval(), 0.25f);
    director()->resume();
    waitAndLoop();
    director()->stopAnimation();
    waitAndLoop();
    director()->startAnimation();
    waitAndLoop();
    waitAndLoop();
    // Five loops give three updates: none while paused or stopped, a delta of 0 right after
    // resuming and again after starting, and then one with the real wait in it.
    EXPECT_THAT(deltas, ElementsAre(0, 0, ::testing::Ge(0.005f)));
    EXPECT_EQ(director()->getAnimationInterval(), kFrame);
}

TEST_F(DirectorTest, AStoppedDisplayLinkDirectorTakesANewIntervalButDrawsNothingUntilStarted) {
    // The rest relies on the behaviour of this kind of director.
    ASSERT_NE(dynamic_cast<DisplayLinkDirector*>(director()), nullptr);
    step();
    const unsigned frames = director()->getTotalFrames();
    director()->stopAnimation();
    director()->setAnimationInterval(0.5f);
    director()->mainLoop();
    // While stopped, neither the loop nor an explicit step runs a frame.
    director()->stepFrame(0.5f);
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(director()->getTotalFrames(), frames);
    EXPECT_EQ(director()->getAnimationInterval(), 0.5f);

    // The stepped frame that did not run leaves its delta to no later frame.
    director()->drawScene();
    EXPECT_LT(director()->getDeltaTime(), 0.5f);
    director()->startAnimation();
    director()->mainLoop();
    EXPECT_TRUE(director()->isAnimating());
    // The two frames are the direct drawScene, which runs even while stopped, and the first loop
    // after the start.
    EXPECT_EQ(director()->getTotalFrames(), frames + 2);
    EXPECT_EQ(director()->getDeltaTime(), 0);
    director()->setAnimationInterval(kFrame);
}

TEST_F(DirectorTest, ABlindFrameRunsButLeavesThePictureAlone) {
    auto* layer = show(LayerColor::create(kRed, 100, 100));
    step();
    layer->setPosition(400, 400);
    const unsigned frames = director()->getTotalFrames();
    // The layer has moved, and the blind frame counts and takes its delta, but the window still
    // shows the old place. The next ordinary step shows the new one.
    director()->stepFrame(0.5f, FrameOutput::Blind);
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
    EXPECT_EQ(director()->getDeltaTime(), 0.5f);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    EXPECT_EQ(pixelAt({450, 450}), kBlack);
    step();
    EXPECT_EQ(pixelAt({50, 50}), kBlack);
    EXPECT_EQ(pixelAt({450, 450}), kRed);
}

TEST_F(DirectorTest, ABlindFrameStillDrawsIntoTextures) {
    auto* canvas = show(RenderTexture::create(100, 100));
    canvas->setPosition(200, 200);
    canvas->beginWithClear(0, 0, 1, 1);
    // The canvas is centred on (200, 200) and spans 150 to 250. Red fills its left half, and the
    // blue of the clear stays on the right, hence the samples at 175 and 225.
    LayerColor::create(kRed, 50, 100)->visit();
    canvas->end();
    director()->stepFrame(kFrame, FrameOutput::Blind);
    // The window shows no canvas yet. The drawing into it was asked for once, before the blind
    // frame, so the red and blue found after the next step show that the blind frame did not drop
    // it.
    EXPECT_EQ(pixelAt({175, 200}), kBlack);
    step();
    EXPECT_EQ(pixelAt({175, 200}), kRed);
    EXPECT_EQ(pixelAt({225, 200}), Color4B(0, 0, 255, 255));
}

} // namespace
} // namespace rill
