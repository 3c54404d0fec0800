/*
 * Runs an offscreen engine whose frames, clock and input are driven by the test. A new engine
 * first clears the director and the file singleton that an earlier one may have left, then sets
 * its folders, its clock and its view. Input goes in as simulated events that are pumped at once,
 * and pixels are read back from what the last frame drew.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Utils.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/io/WholeFile.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace rill {

// googletest finds this through the namespace of `Color4B`, so it has to stand in `rill` and not
// in `test`.
void PrintTo(const Color4B& color, std::ostream* out) {
    *out << StringUtils::format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

namespace test {
namespace {

/// The engine's clock while a test runs. It moves with the frames that the test runs and with nothing else, so that
/// the moves of a drag are as far apart on every run and on every machine.
std::atomic<std::int64_t> frameMicroseconds = 0;

// The sum is kept in microseconds so that rounding does not pile up: three frames of 16667 give 50
// ms, where 16 ms a frame would give 48.
std::int64_t frameMilliseconds() {
    return frameMicroseconds / 1000;
}

} // namespace

Desktop::Display offscreenDisplay() {
    // The zero leaves a variable alone if it is already set. The constructor calls this while it
    // initializes `desktop_`, so both are set before the desktop exists.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    return Desktop::Display::Offscreen;
}

Engine::Engine(Size windowSize) : desktop_(offscreenDisplay()) {
    desktop_.endDirector(); // A test without this fixture may have left one behind.
    FileUtils::destroyInstance();
    FileUtilsApple::setBundleRoot(resources_.path());
    FileUtilsApple::setDefaultWritablePath(writable_.path());
    utils::setTimeSource(frameMilliseconds);

    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    auto* view = GLViewImpl::create({.size = windowSize});
    director()->setGLView(view);
    view->setDesignResolutionSize(windowSize.width, windowSize.height, ResolutionPolicy::NO_BORDER);
    director()->runWithScene(Scene::create());
    step();
}

Engine::~Engine() {
    // `frameMicroseconds` is not reset, so the next engine's clock goes on from here.
    utils::setTimeSource(nullptr);
}

bool Engine::runFrame(float seconds, FrameOutput output) {
    const bool running = desktop_.step(seconds, output);
    frameMicroseconds += std::llround(seconds * 1e6);
    return running;
}

void Engine::writeImage(std::string_view logicalName, int width, int height, Color4B color) const {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    const TempFolder scratch;
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, width, height) && image.saveToFile(scratch.path("image.png"), false));
    resources_.writeResource(logicalName, asText(readWholeFile(scratch.path("image.png"))));
}

void Engine::step(int frames, float seconds) {
    // With three frames, two are blind and the third is a picture; with none, nothing runs.
    for (int left = frames; left > 0; --left)
        runFrame(seconds, left == 1 ? FrameOutput::Picture : FrameOutput::Blind);
}

void Engine::advance(float seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.008 s, under half a frame, is none.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Engine::stepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // The deadline is in real time, unlike the engine's clock. The condition is tested before the
    // first frame, so one that already holds runs none. The frames here are all blind, so a test
    // that wants a picture has to call `step` afterwards.
    for (const auto deadline = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > deadline)
            return false;
        runFrame(kFrame, FrameOutput::Blind);
    }
    return true;
}

void Engine::touchDown(Vec2 point, int finger) {
    simulate::touchDown(point, finger);
    desktop_.pumpEvents();
}

void Engine::touchMove(Vec2 point, int finger) {
    simulate::touchMove(point, finger);
    desktop_.pumpEvents();
}

void Engine::touchUp(Vec2 point, int finger) {
    simulate::touchUp(point, finger);
    desktop_.pumpEvents();
}

void Engine::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Engine::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    for (int move = 1; move <= moves; ++move) {
        // With eight moves, the second is a quarter of the way and the eighth is at `to`. The
        // frame after each one moves the clock, which sets them apart in time.
        touchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        runFrame(kFrame, FrameOutput::Blind);
    }
    touchUp(to);
}

void Engine::scroll(Vec2 point, float notches) {
    simulate::scroll(point, notches);
    desktop_.pumpEvents();
}

void Engine::pressKey(EventKeyboard::KeyCode key) {
    simulate::pressKey(key);
    desktop_.pumpEvents();
}

void Engine::pressBackspace() {
    simulate::pressBackspace();
    desktop_.pumpEvents();
}

void Engine::typeText(std::string_view text) {
    simulate::typeText(text);
    desktop_.pumpEvents();
}

Color4B Engine::pixelAt(Vec2 point) const {
    const Vec2 pixel = director()->getGLView()->convertToPixels({point, {}}).origin;
    std::uint8_t rgba[4] = {};
    glReadPixels(static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool Engine::savePicture(const std::string& path) const {
    Image image;
    return director()->getGLView()->readFrame(image) && image.saveToFile(path);
}

::testing::AssertionResult isNear(Color4B actual, Color4B expected, int tolerance) {
    // The channels are promoted to int before the subtraction, so 0 - 255 is -255 and does not
    // wrap. Alpha counts like the colours.
    if (std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                  std::abs(actual.a - expected.a)}) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not near "
                                         << ::testing::PrintToString(expected);
}

} // namespace test
} // namespace rill
