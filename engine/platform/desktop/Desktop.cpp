/*
 * Starts SDL, installs the desktop's services and drives the director until it ends. runLoop()
 * paces itself by the frame clock, while step() advances one frame with a time given by the
 * caller; both pump SDL's events first. Each event passes through handleEvent(), which feeds the
 * view, accelerometer and controllers before it acts on quitting, low memory and window changes.
 * Any event may end the director, so the loops keep asking whether it still exists.
 */
#include "engine/platform/desktop/Desktop.h"

#include "engine/director/Application.h"
#include "engine/platform/Service.h"
#include "engine/platform/desktop/AccelerometerDispatcher.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/platform/desktop/DirectorCaller.h"
#include "engine/platform/desktop/GCControllerConnectionEventHandler.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "engine/platform/desktop/SystemText.h"
#include "engine/renderer/TextureCache.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace rill {
namespace {

constexpr int kBackgroundTickMilliseconds = 250;

/// Installs a service and returns the implementation, which the service owns.
template <class Interface, class Implementation, class... Args>
Implementation* install(Args... args) {
    Service<Interface>::install(std::make_unique<Implementation>(args...));
    // The cast holds because the line above has just installed an object of exactly this type.
    return static_cast<Implementation*>(Service<Interface>::get());
}

void startVideo(Desktop::Display display) {
    // These hints are set before SDL_Init(), which reads several of them as the video driver
    // starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // A finger would otherwise count twice.
    // The click that gives the window focus also reaches the game instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1"); // Through EGL, whose GL ES library the engine links.
    const bool offscreen = display == Desktop::Display::Offscreen;
    if (offscreen) {
        // The override priority wins over a driver named in the environment, which an ordinary
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // An interrupt signal then keeps its usual effect on the process instead of arriving as
        // SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    // Left to itself SDL falls back to drawing offscreen, where a player would wait for a window in vain.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        // The constructor is left by this exception, so ~Desktop() will not run and SDL has to be
        // shut down here.
        SDL_Quit();
        throw std::runtime_error("Cannot open the display: neither X11 nor Wayland is running");
    }
}

} // namespace

Desktop::Desktop(Display display) : controllers_(std::make_unique<GCControllerConnectionEventHandler>()) {
    // Comes first, so that a display that cannot be opened throws before any service is installed.
    startVideo(display);
    install<Shell, DesktopShell>(display == Display::Window);
    install<TextRasterizer, SystemText>();
    // The shared accessor installs the service itself, so install() is not used here.
    accelerometer_ = AccelerometerDispatcher::sharedAccelerometerDispatcher();
    caller_ = install<FrameClock, DirectorCaller>();
}

Desktop::~Desktop() {
    // The director goes first, while the services it may call are still there. SDL_Quit() comes
    // last, after the accelerometer's removal has closed its sensor.
    endDirector();
    Service<FrameClock>::install(nullptr);
    Service<Accelerometer>::install(nullptr);
    Service<TextRasterizer>::install(nullptr);
    Service<Shell>::install(nullptr);
    SDL_Quit();
}

void Desktop::runLoop() {
    // Events are pumped before each test of the condition, so a quit among them ends the loop
    // without another frame.
    for (pumpEvents(); caller_->isRunning() && Director::findInstance(); pumpEvents()) {
        if (caller_->isAppActive()) {
            caller_->doCaller();
            caller_->waitForNextFrame();
            continue;
        }
        if (backgroundHandler_)
            backgroundHandler_();
        // A null event leaves whatever arrives in the queue for pumpEvents(). The wait ends early
        // on an event; otherwise the background handler runs about four times a second.
        SDL_WaitEventTimeout(nullptr, kBackgroundTickMilliseconds);
    }
}

// Returns false once the director has ended, which tells the caller to stop stepping.
bool Desktop::step(float seconds, FrameOutput output) {
    pumpEvents();
    if (Director* director = Director::findInstance(); director && caller_->isAppActive())
        director->stepFrame(seconds, output);
    return Director::findInstance() != nullptr;
}

void Desktop::pumpEvents() {
    // The director is checked before each poll, so events queued behind a quit are not handled.
    for (SDL_Event event; Director::findInstance() && SDL_PollEvent(&event);)
        handleEvent(event);
}

void Desktop::endDirector() {
    if (Director* director = Director::findInstance()) {
        // The live touches are shared by every view: none is left behind for the next engine.
        if (GLView* view = director->getGLView())
            view->cancelAllTouches();
        director->end();
        // Called directly because the loop that normally drives frames may not run again after
        // end().
        director->mainLoop();
    }
}

void Desktop::handleEvent(const SDL_Event& event) {
    if (GLViewImpl* view = GLViewImpl::findInstalled())
        view->handleEvent(event);
    accelerometer_->handleEvent(event);
    controllers_->handleEvent(event);

    if (event.type == SDL_QUIT) {
        // Must come before endDirector(), as it reaches the view through the director. The
        // application thus hears that it is leaving the foreground before everything is torn down.
        setInForeground(false);
        endDirector();
    } else if (event.type == SDL_APP_LOWMEMORY) {
        Director::getInstance()->getTextureCache()->removeUnusedTextures();
    } else if (event.type == SDL_WINDOWEVENT) {
        const auto change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED)
            setInForeground(false);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            setInForeground(true);
    }
}

void Desktop::setInForeground(bool foreground) {
    // Restoring a window can bring several of these events in a row; only a real change is passed
    // on, so the application is told once.
    if (foreground == caller_->isAppActive())
        return;
    Application* application = Application::getInstance();
    if (foreground) {
        caller_->appDidBecomeActive();
        if (application)
            application->applicationWillEnterForeground();
        return;
    }
    // Touches are cancelled before the clock goes inactive, since the end of a touch may never
    // reach a minimised window.
    if (GLView* view = Director::getInstance()->getGLView())
        view->cancelAllTouches();
    caller_->appDidBecomeInactive();
    if (application)
        application->applicationDidEnterBackground();
}

} // namespace rill
