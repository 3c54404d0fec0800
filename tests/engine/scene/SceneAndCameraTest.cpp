#include "engine/events/EventDispatcher.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraBackgroundBrush.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/scene/SceneTest.h"

namespace rill::test {
namespace {

using CameraTest = SceneTest;
using TransitionTest = SceneTest;

// The flag must match the mask of the nodes this camera is to draw. The scene holds the camera, so
// the returned pointer is good only while it stays there.
Camera* addCamera(Scene* scene, std::uint16_t flag, std::int8_t depth) {
    Camera* camera = Camera::create();
    camera->setCameraFlag(flag);
    camera->setDepth(depth);
    scene->addChild(camera);
    return camera;
}

// The default camera has depth 0, like the second, and entered earlier, so "a" comes before "b".
// The third starts below both at -1, which puts "c" first, and ends above them at 1.
TEST_F(CameraTest, EachCameraDrawsItsNodesByDepthThenByEntry) {
    witness("a", stage);
    witness("b", stage)->setCameraMask(2);
    witness("c", stage)->setCameraMask(4);
    Camera* second = addCamera(stage, 2, 0);
    Camera* third = addCamera(stage, 4, -1);
    EXPECT_EQ(drawingOrder(), "cab");
    third->setDepth(1);
    EXPECT_EQ(drawingOrder(), "abc");
    second->setVisible(false);
    EXPECT_EQ(drawingOrder(), "ac");
    EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
}

TEST_F(CameraTest, ACameraMadeByCreateStandsAtDepthZeroAndOneMadeOtherwiseBelowIt) {
    const RefPtr<Camera> made = make<Camera>();
    EXPECT_EQ(made->getDepth(), -1);
    const RefPtr<Camera> created = Camera::create();
    EXPECT_EQ(created->getDepth(), 0);
    EXPECT_EQ(created->getRenderOrder(), 127 * 256);
}

TEST_F(CameraTest, EveryCameraOfAFrameTakesTheSceneWhereItStoodWhenTheFrameBegan) {
    struct Mover : Node {
        void draw(Renderer*, const Mat4& transform, std::uint32_t) override {
            seen.push_back(transform.m[12]);
            // Calling an empty std::function would throw, and the second node has none.
            if (onDraw)
                onDraw();
        }
        std::vector<float> seen;
        std::function<void()> onDraw;
    };
    Mover* first = make<Mover>();
    Mover* second = make<Mover>();
    second->setCameraMask(2);
    stage->addChild(first);
    stage->addChild(second);
    addCamera(stage, 2, 1);
    // The first node moves the scene in the middle of the frame, before the second camera's turn.
    // That camera then meets the scene's new position, 50, on top of the parent transform kept
    // from the start, 0. Taking the parent transform anew would give 100.
    first->onDraw = [this] { stage->setPosition(50, 0); };
    step();
    // The scene's transform is given as the parent's to its own visit, so it counts twice.
    EXPECT_EQ(first->seen, std::vector{0.0f});
    EXPECT_EQ(second->seen, std::vector{50.0f});
}

TEST_F(CameraTest, OnlyRemovalWithCleanupNamedTakesTheDefaultCamera) {
    Camera* camera = stage->getDefaultCamera();
    witness("a", stage);
    stage->removeAllChildren();
    EXPECT_EQ(stage->getChildrenCount(), 1U);
    EXPECT_EQ(stage->getCameras(), std::vector{camera});

    // This call removes the default camera too. Drawing, changing the projection and clearing the
    // children must all still work without one.
    stage->removeAllChildrenWithCleanup(true);
    witness("b", stage);
    EXPECT_EQ(drawingOrder(), "");
    EXPECT_EQ(stage->getDefaultCamera(), nullptr);
    director()->setProjection(Director::Projection::Orthographic);
    stage->removeAllChildren();
    EXPECT_EQ(stage->getChildrenCount(), 0U);
}

TEST_F(CameraTest, TheDefaultCameraShowsTheWindowUnderEitherProjection) {
    const Camera* camera = stage->getDefaultCamera();
    Node* node = witness("n", stage);
    node->setPosition(30, 40);
    node->setScale(2);
    for (const auto projection : {Director::Projection::Orthographic, Director::Projection::Perspective}) {
        director()->setProjection(projection);
        EXPECT_EQ(camera->getPositionZ() > 0, projection == Director::Projection::Perspective);
        EXPECT_NEAR(camera->getDepthInView(Mat4::IDENTITY), camera->getPositionZ(), 0.01);
        EXPECT_TRUE(near(camera->projectGL({30, 40, 0}), {30, 40}, 1));

        Vec3 hit;
        const Rect rect(0, 0, 10, 10);
        // The node stands at (30, 40) at double size, so (46, 44) becomes (16 / 2, 4 / 2) = (8,
        // 2). An x of 53 becomes 11.5, past the width of 10.
        EXPECT_TRUE(isScreenPointInRect({46, 44}, camera, node->getWorldToNodeTransform(), rect, &hit));
        EXPECT_TRUE(near({hit.x, hit.y}, {8, 2}, 0.5));
        EXPECT_FALSE(isScreenPointInRect({53, 44}, camera, node->getWorldToNodeTransform(), rect));

        // A width lost against the origin leaves the rectangle no plane to be met in.
        Mat4 faraway;
        // Near 1e8 neighbouring floats are 8 apart. A width of 8 therefore still gives a separate
        // right edge, while 1e8 + 1 rounds back to 1e8 and both edges coincide.
        Mat4::createTranslation(1e8f - 46, -39, 0, &faraway);
        EXPECT_TRUE(isScreenPointInRect({46, 44}, camera, faraway, Rect(1e8f, 0, 8, 10)));
        EXPECT_FALSE(isScreenPointInRect({46, 44}, camera, faraway, Rect(1e8f, 0, 1, 10)));
    }
}

TEST_F(CameraTest, TheDepthBrushLetsALaterCameraDrawOverNearerThings) {
    director()->getRenderer()->setDepthTest(true);
    // The red layer is nearer and drawn first, so its depth would reject the blue one. The later
    // camera's brush resets the depth before blue is drawn; without a brush red stays in front.
    // Blue is 64 wide, so x = 100 shows red either way.
    Node* nearer = show(LayerColor::create(Color4B::RED));
    nearer->setPositionZ(10);
    show(LayerColor::create(Color4B::BLUE, 64, 128))->setCameraMask(2);
    Camera* later = addCamera(stage, 2, 1);
    step();
    EXPECT_TRUE(shows({30, 64}, Color4B::BLUE));
    EXPECT_TRUE(shows({100, 64}, Color4B::RED));

    later->setBackgroundBrush(nullptr);
    step();
    EXPECT_TRUE(shows({30, 64}, Color4B::RED));
}

// The depth switches that the brush changes are read from the driver, so that those set behind the engine's back are
// the ones given back.
TEST_F(CameraTest, TheDepthBrushGivesBackTheDepthSwitchesTheDriverHad) {
    const auto depthFunction = [] {
        GLint function = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &function);
        return function;
    };
    const auto depthWrite = [] {
        GLboolean writable = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writable);
        return writable == GL_TRUE;
    };
    RefPtr<CameraBackgroundBrush> brush(CameraBackgroundBrush::createDepthBrush(0.5f));
    // Both settings of each switch are tried, since a brush that left a switch at one fixed value
    // would pass one of the rounds. Neither depth function is GL's default, GL_LESS.
    for (const bool switchedOn : {false, true}) {
        SCOPED_TRACE(switchedOn);
        if (switchedOn)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthMask(switchedOn ? GL_TRUE : GL_FALSE);
        glDepthFunc(switchedOn ? GL_GREATER : GL_NOTEQUAL);
        brush->drawBackground(Camera::getDefaultCamera());
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, switchedOn);
        EXPECT_EQ(depthWrite(), switchedOn);
        EXPECT_EQ(depthFunction(), switchedOn ? GL_GREATER : GL_NOTEQUAL);
    }
    // These calls bypass the engine, so the state is put back by hand for whatever draws next.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
}

/// Worlds that write what is asked of them into a log: a small letter for a step, a capital for a debug view.
struct FlatWorld : ScenePhysicsWorld {
    // The string is kept by reference and must outlive the world. The tests pass the one the
    // witnesses write to, so all marks fall into one sequence.
    explicit FlatWorld(std::string* log) : log(*log) {}
    bool isAutoStep() const override { return autoStep; }
    // The capital here means a step marked as the user's own call, not a debug view.
    void update(float, bool userCall) override { log += userCall ? "F" : "f"; }
    std::string& log;
    bool autoStep = true;
};

struct SolidWorld : ScenePhysics3DWorld {
    explicit SolidWorld(std::string* log) : log(*log) {}
    void stepSimulate(float) override { log += "p"; }
    bool isDebugDrawEnabled() const override { return shown; }
    void debugDraw(Renderer*) override { log += "P"; }
    std::string& log;
    bool shown = true;
};

struct Ground : SceneNavMesh {
    explicit Ground(std::string* log) : log(*log) {}
    void update(float) override { log += "n"; }
    void debugDraw(Renderer*) override { log += "N"; }
    std::string& log;
};

TEST_F(CameraTest, WorldsAreSteppedFirstAndShownInTheirOwnPasses) {
    witness("1", stage);
    witness("2", stage)->setCameraMask(2);
    addCamera(stage, 2, 1);
    auto* flat = make<FlatWorld>(&drawn);
    auto* solid = make<SolidWorld>(&drawn);
    stage->setPhysicsWorld(flat);
    stage->setPhysics3DWorld(solid);
    stage->setNavMesh(make<Ground>(&drawn));
    stage->setNavMeshDebugCamera(stage->getDefaultCamera());
    // All three worlds step before any drawing. The navigation mesh's view follows the nodes of
    // its debug camera, here the default one, and the 3D physics view comes after the last camera.
    EXPECT_EQ(drawingOrder(), "fpn1N2P");

    flat->autoStep = false;
    solid->shown = false;
    stage->setNavMeshDebugCamera(nullptr);
    EXPECT_EQ(drawingOrder(), "pn12");
    stage->setNavMesh(nullptr);
    stage->setPhysics3DWorld(nullptr);
    EXPECT_EQ(drawingOrder(), "12");
}

TEST_F(TransitionTest, FadesThroughTheColourWithEventsOffAndHandsOver) {
    stage->addChild(LayerColor::create(Color4B::RED));
    witness("old", stage);
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B::BLUE));
    witness("new", next);
    takeEvents();

    // Held here so that its children can still be asked for after the director has let it go.
    const RefPtr<TransitionFade> fade(TransitionFade::create(1, next, Color3B::WHITE));
    director()->replaceScene(fade);
    step();
    const Node* veil = fade->getChildByTag(static_cast<int>(0xFADEFADE));
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getLocalZOrder(), 2);
    EXPECT_EQ(takeEvents(), "old.leaving new.enter ");
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    step(); // An action's first step takes no time.
    // Each half of the one-second fade takes 0.5 s. At 0.25 s white covers half of the red, at 0.5
    // s all of it, and at 0.75 s half of the blue.
    for (const Color4B expected : {Color4B(255, 127, 127, 255), Color4B::WHITE, Color4B(127, 127, 255, 255)}) {
        step(1, 0.25f);
        EXPECT_TRUE(shows({5, 5}, expected));
    }
    for (int i = 0; i < 4; ++i)
        step(1, 0.25f);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(takeEvents(), "old.exit new.entered old.cleanup ");
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(shows({5, 5}, Color4B::BLUE));
    EXPECT_EQ(fade->getChildByTag(static_cast<int>(0xFADEFADE)), nullptr);
}

TEST_F(TransitionTest, ASceneThatIsPushedAsideIsNotCleanedUp) {
    witness("old", stage);
    takeEvents();
    // A pushed-aside scene stays on the stack to be returned to, so unlike a replaced one it logs
    // no cleanup, and it must be visible again. Eight steps of 0.1 s outlast the fade.
    director()->pushScene(TransitionFade::create(0.1f, Scene::create(), Color3B::BLACK));
    for (int i = 0; i < 8; ++i)
        step(1, 0.1f);
    EXPECT_EQ(takeEvents(), "old.leaving old.exit ");
    EXPECT_TRUE(stage->isVisible());
}

TEST_F(TransitionTest, NeedsAnotherSceneToLeadTo) {
    EXPECT_EQ(TransitionFade::create(1, nullptr, Color3B::BLACK), nullptr);
    // The stage is the scene already running, so a transition to it is refused just like one to
    // null.
    EXPECT_EQ(TransitionFade::create(1, stage, Color3B::BLACK), nullptr);
}

} // namespace
} // namespace rill::test
