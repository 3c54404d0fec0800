#pragma once

#include "engine/director/Director.h"

#include <functional>
#include <memory>

union SDL_Event;

namespace rill {

class AccelerometerDispatcher;
class DirectorCaller;
class GCControllerConnectionEventHandler;

/// The engine's home on a Linux desktop. While it lives, SDL is up and the platform's services are installed.
///
///     Desktop desktop;
///     Game game; // an Application
///     game.initGLContextAttrs();
///     Director::getInstance()->setGLView(GLViewImpl::create({.title = "Game", .size = {640, 1136}}));
///     game.run();
///     desktop.runLoop();
///     desktop.endDirector();
///
/// Minimising the window sends the application to the background, and restoring brings it back. Closing passes
/// through the background and then ends the director.
class Desktop {
public:
    enum class Display {
        Window,
        Offscreen, ///< Needs no display server. Alerts and addresses to open are only logged.
    };

    /// Throws `std::runtime_error` where there is no such display.
    explicit Desktop(Display display = Display::Window);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Delivers input and runs frames at the clock's pace, until the director has ended or the clock is stopped.
    void runLoop();

    /// One turn of the loop for a program that keeps its own time: delivers input, then runs a frame of `seconds`
    /// unless the application is in the background. False once the director has ended.
    bool step(float seconds, FrameOutput output = FrameOutput::Picture);

    /// Delivers the input that is waiting.
    void pumpEvents();

    /// Tears the director down now, with its scenes and its window, if there still is one.
    void endDirector();

    /// Names a function that `runLoop` calls a few times a second in the background, where no frames run.
    void setBackgroundHandler(std::function<void()> handler) { backgroundHandler_ = std::move(handler); }

    DirectorCaller& getDirectorCaller() const { return *caller_; }

private:
    void handleEvent(const SDL_Event& event);
    void setInForeground(bool foreground);

    DirectorCaller* caller_ = nullptr;
    AccelerometerDispatcher* accelerometer_ = nullptr;
    std::unique_ptr<GCControllerConnectionEventHandler> controllers_;
    std::function<void()> backgroundHandler_;
};

} // namespace rill
