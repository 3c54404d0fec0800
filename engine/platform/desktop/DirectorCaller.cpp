/*
 * Paces frames against a steady clock and runs each in the GL context of the director's view.
 * doCaller draws and waitForNextFrame sleeps, with due_ carrying the schedule from one wait to the
 * next.
 */
#include "engine/platform/desktop/DirectorCaller.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/math/Scalar.h"
#include "engine/platform/desktop/EAGLView.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace rill {
namespace {

constexpr int kTicksPerSecond = 60;
constexpr std::chrono::nanoseconds kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;

} // namespace

void DirectorCaller::startMainLoop() {
    running_ = true;
    due_ = std::chrono::steady_clock::now();
}

void DirectorCaller::setAnimationInterval(double seconds) {
    // Truncated, and at least one tick: a display refreshes at most 60 times a second, and 0 would never wait.
    interval_ = std::max(1, saturate<int>(seconds * kTicksPerSecond));
    startMainLoop();
}

void DirectorCaller::doCaller() const {
    if (!appActive_)
        return;
    Director* director = Director::getInstance();
    if (const GLView* glView = director->getGLView())
        if (const EAGLView* view = glView->getEAGLView())
            SDL_GL_MakeCurrent(view->getWindow(), view->getContext());
    director->mainLoop();
}

void DirectorCaller::waitForNextFrame() {
    // A punctual frame moves due_ by exactly one interval, so late wake-ups do not add up. With an
    // interval of 2, a frame due at 100 ms is followed by one at 133.3 ms, or at once if it is
    // already 150.
    due_ = std::max(due_ + interval_ * kTick, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
}

} // namespace rill
