/*
 * Runs the game frame by frame and moves its wall clock along with the frames. Commands act by
 * sending simulated input and then calling `step`, which after each frame also waits, in real
 * time, for downloads and textures. Handlers set in the constructor feed `report`, and `serve`
 * collects the problems after each line. Once the director's instance is gone the game counts as
 * quit, so code that needs it has to ask `hasQuit` first.
 */
#include "tools/play/Player.h"

#include "engine/audio/AudioDevice.h"
#include "engine/director/GLView.h"
#include "engine/director/Utils.h"
#include "engine/io/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Service.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "engine/platform/desktop/SimulatedInput.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "game/base/Localization.h"
#include "game/base/RandManager.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"
#include "game/flipbook/FlipbookNode.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/platform/notifications/Notifier.h"
#include "tools/play/Screen.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace bramfin::play {
namespace {

using rill::Director;
using rill::FrameOutput;

constexpr float kFrame = 1.0f / Player::kFramesPerSecond;
constexpr UnixTime kFirstLaunch = 1'592'222'400; // Noon, 15 June 2020.

// Puts the game's notifications into the tray that scripts look at, and reports them as available
// or not as the script has set it.
class TrayNotifier : public Notifier {
public:
    bool isAvailable() override { return notificationTray().available; }
    void show(const std::string& text) override { notificationTray().shown.push_back(text); }
};

// False after a quit and while the director is not animating, so work under way at such times is
// not waited for.
bool isWaitingForWorkers() {
    const Director* director = Director::findInstance();
    return director && director->isAnimating() &&
           (!rill::network::HttpClient::getInstance()->isIdle() || director->getTextureCache()->isLoading());
}

} // namespace

NotificationTray& notificationTray() {
    static NotificationTray tray;
    return tray;
}

Player::Player(const Options& options)
    : clockPath_(options.home + "clock.txt"),
      dice_(options.seed),
      times_(options.measure ? std::make_optional<FrameTimes>() : std::nullopt) {
    UnixTime time = 0;
    // A missing or unreadable file makes the extraction fail, and the launch then starts at the
    // fixed time.
    WallClock::set(std::ifstream(clockPath_) >> time ? time : kFirstLaunch);
    // The engine reads the same clock, so that the moves of a scripted drag are as far apart as their frames.
    rill::utils::setTimeSource([] { return WallClock::nowMicroseconds() / 1000; });
    // The same seed goes to two separate generators, this one and `dice_`, so a script's draws do
    // not shift the game's.
    RandManager::getInstance()->seed(options.seed);
    rill::AudioDevice::setOutput(rill::AudioDevice::Output::None);
    rill::Service<Notifier>::install(std::make_unique<TrayNotifier>());
    // The handlers are in place before the app is built, so that problems of the start are caught
    // too. They hold `this`, so a `Player` must stay where it was constructed.
    rill::FileUtils::setMissingResourceHandler([this](auto name) { report(format("missing resource %s", name)); });
    Localization::setMissingKeyHandler([this](auto key) { report(format("missing text key %s", key)); });
    Flipbook::FlipbookNode::setMissingLabelHandler(
        [this](auto file, auto label) { report(format("missing label %s in %s", label, file)); });

    if (options.empty) {
        Director::getInstance()->setGLView(rill::GLViewImpl::create({.title = "Empty", .size = options.window}));
        Director::getInstance()->runWithScene(rill::Scene::create());
    } else {
        app_.emplace(AppController::Places{options.home + "settings.json", options.home}, options.window);
    }
    step();
}

Player::~Player() {
    // Printed before the teardown, which therefore adds nothing to the peak of memory.
    if (times_)
        std::cout << times_->report() << std::flush;
    // The app goes first, while the handlers and the time source still stand. These are then taken
    // away, because the handlers would point to a dead `Player`.
    app_.reset();
    rill::FileUtils::setMissingResourceHandler({});
    Localization::setMissingKeyHandler({});
    Flipbook::FlipbookNode::setMissingLabelHandler({});
    rill::utils::setTimeSource(nullptr);
}

// `reported_` is never emptied, so a resource missed in each of 100 frames is passed on once per
// launch, even after `takeProblems` has cleared the list.
void Player::report(std::string problem) {
    if (reported_.insert(problem).second)
        problems_.push_back(std::move(problem));
}

bool Player::hasQuit() const {
    return !Director::findInstance();
}

void Player::step(int frames) {
    for (int frame = 0; frame < frames && runFrame(kFrame); ++frame) {
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            report(format("GL error 0x%x", error));
        // Each frame moves the clock by its share of the second, so that what times touches to the microsecond
        // sees them as far apart as the frames; the whole seconds still turn at every 60th frame.
        const auto microsecondsInto = [](int count) { return std::int64_t{count} * 1'000'000 / kFramesPerSecond; };
        // The difference of two rounded totals keeps the rounding from adding up: the first three
        // frames take 16666, 16667 and 16667 µs, and 60 of them make exactly 1,000,000.
        WallClock::advanceMicroseconds(microsecondsInto(framesIntoSecond_ + 1) - microsecondsInto(framesIntoSecond_));
        if (++framesIntoSecond_ == kFramesPerSecond) {
            framesIntoSecond_ = 0;
            // Due notifications are delivered once per game second, and only while the director is
            // not animating.
            if (!Director::getInstance()->isAnimating())
                LocalNotificationIOS::deliverDue();
        }
        awaitBackgroundWork();
    }
}

void Player::awaitBackgroundWork() {
    using namespace std::chrono_literals;
    // The deadline is in real time, since game time stands still in this loop.
    for (const auto deadline = std::chrono::steady_clock::now() + 2min; isWaitingForWorkers();) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure("the game never stops loading");
        std::this_thread::sleep_for(1ms);
        // A frame of zero length lets the main thread take in finished work without moving the
        // animations or the wall clock. When measuring, such frames are counted too.
        runFrame(0);
    }
}

bool Player::runFrame(float seconds) {
    if (!times_)
        return desktop_.step(seconds, FrameOutput::Blind);
    const auto begun = FrameTimes::Clock::now();
    if (!desktop_.step(seconds, FrameOutput::Picture))
        return false;
    // Taken before the screen's name is looked up, so that the look is not part of the figure.
    const auto took = FrameTimes::Clock::now() - begun;
    const rill::Scene* scene = Director::getInstance()->getRunningScene();
    // The name is looked up only when the scene's pointer changes. `timedScene_` may point to a
    // scene that is gone, so it is only ever compared.
    if (std::exchange(timedScene_, scene) != scene)
        timedScreen_ = scene ? Screen().getSceneName() : std::string();
    times_->add(took, timedScreen_, dynamic_cast<const rill::TransitionScene*>(scene) != nullptr);
    return true;
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.008 s is none.
void Player::wait(float seconds) {
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Player::waitUntil(const std::function<bool()>& condition, int seconds) {
    constexpr int kFramesPerLook = 3;
    // The condition comes before the other checks, so one that already holds costs no frame, one
    // about a quit can come true, and the last look falls right at the limit. For 60 s that limit
    // is 3600 frames.
    for (int frames = 0; !condition(); frames += kFramesPerLook) {
        if (hasQuit())
            throw Failure("the game has quit");
        if (frames >= seconds * kFramesPerSecond)
            throw Failure(format("waited %d s in vain", seconds));
        step(kFramesPerLook);
    }
}

void Player::waitOutTransition() {
    waitUntil([this] {
        // A quit counts as the end of the transition; it keeps `waitUntil` from throwing and the
        // director from being asked for.
        return hasQuit() || !dynamic_cast<rill::TransitionScene*>(Director::getInstance()->getRunningScene());
    });
}

void Player::tap(rill::Vec2 point) {
    if (hasQuit())
        throw Failure("the game has quit");
    // A finger, unlike the mouse, lands exactly. Within one frame it also hits what moves.
    rill::simulate::touchDown(point, 1);
    rill::simulate::touchUp(point, 1);
    step(2);
}

void Player::drag(rill::Vec2 from, rill::Vec2 to, int frames) {
    if (hasQuit())
        throw Failure("the game has quit");
    rill::simulate::touchDown(from);
    for (int frame = 1; frame <= frames && !hasQuit(); ++frame) {
        // The last move lands on `to` itself, as the share is then 1; with 12 frames the third
        // move is a quarter of the way. With no frames the finger goes down and up without a move.
        rill::simulate::touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    if (!hasQuit())
        rill::simulate::touchUp(to);
    step(2);
}

void Player::saveShot(const std::string& path) {
    rill::Image image;
    // Other frames are drawn only when measuring, so a picture is made here, with no game time
    // passing. It bypasses `runFrame` and stays out of the figures. A quit stops the chain before
    // the view is asked for.
    if (!desktop_.step(0, FrameOutput::Picture) || !Director::getInstance()->getGLView()->readFrame(image) ||
        !image.saveToFile(std::filesystem::absolute(path).string()))
        throw Failure(format("cannot write %s", path));
}

void Player::saveClock() const {
    std::ofstream(clockPath_) << WallClock::now() << '\n';
}

} // namespace bramfin::play
