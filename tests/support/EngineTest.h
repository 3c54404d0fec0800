#pragma once

#include "engine/director/Director.h"
#include "engine/events/EventKeyboard.h"
#include "engine/math/Color.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/SimulatedInput.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>

namespace rill {

void PrintTo(const Color4B& color, std::ostream* out);

namespace test {

/// The display for a test's `Desktop`. Asking for it keeps the GL driver out of the user's folders, and off the cores
/// that other tests are using.
Desktop::Display offscreenDisplay();

/// A fresh engine drawing offscreen, with an empty scene running, and with resources and writable files in folders of
/// its own. One point is one pixel. Benchmarks use it as it is; tests derive from `EngineTest`.
class Engine {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Engine(Size windowSize = {852, 1136});
    ~Engine();

    static Director* director() { return Director::getInstance(); }
    static Scene* scene() { return director()->getRunningScene(); }
    Desktop& desktop() { return desktop_; }

    /// The bundle's root: `resources().writeResource(name, bytes)` makes a file that the engine finds by that name.
    const TempFolder& resources() const { return resources_; }
    const TempFolder& writable() const { return writable_; }
    /// Makes a resource that is a PNG of one colour.
    void writeImage(std::string_view logicalName, int width, int height, Color4B color) const;

    /// Adds a node to the running scene, which keeps it alive through frames, and returns it.
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    /// Delivers waiting input and runs frames, each of which drains the autorelease pool. The last one is a picture.
    void step(int frames = 1, float seconds = kFrame);
    /// Runs as many frames as make up the time.
    void advance(float seconds);
    /// Runs frames, giving other threads time between them, until the condition holds. False after thirty seconds,
    /// a bound for a hang and no measure of speed: a loaded machine may take long over an answer from loopback.
    bool stepUntil(const std::function<bool()>& condition);

    // Input is delivered at once, without a frame, at points in world coordinates. `rill::simulate` has more.

    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// Unlike the others, this runs a frame after each move.
    void drag(Vec2 from, Vec2 to, int moves = 8);
    void scroll(Vec2 point, float notches);
    void pressKey(EventKeyboard::KeyCode key);
    void pressBackspace();
    void typeText(std::string_view text);

    /// The colour that the last frame left at a point of the design area.
    Color4B pixelAt(Vec2 point) const;
    /// Writes the last frame to a PNG file.
    bool savePicture(const std::string& path) const;

private:
    /// One frame of the desktop, after which the engine's clock has moved on by its time.
    bool runFrame(float seconds, FrameOutput output);

    TempFolder resources_;
    TempFolder writable_;
    Desktop desktop_;
};

/// The fixture of every test that needs the engine.
class EngineTest : public ::testing::Test, public Engine {
public:
    using Engine::Engine;
};

/// Whether no channel differs by more than `tolerance`: `EXPECT_TRUE(isNear(pixelAt(p), {255, 0, 0, 255}))`.
::testing::AssertionResult isNear(Color4B actual, Color4B expected, int tolerance = 2);

} // namespace test
} // namespace rill
