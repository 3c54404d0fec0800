#pragma once

#include "engine/platform/desktop/Desktop.h"
#include "game/app/AppController.h"
#include "tools/play/Command.h"
#include "tools/play/FrameTimes.h"

#include <random>
#include <set>

namespace bramfin::play {

struct Options {
    std::string home; ///< Ends with a slash.
    bool homeIsScratch = false;
    std::uint32_t seed = 1;
    rill::Size window{640, 1136};
    /// Draws every frame, and at the end prints the figures of `FrameTimes`.
    bool measure = false;
    /// Opens only a window with an empty scene, the figures' baseline, in place of the game.
    bool empty = false;
};

/// One launch of the real game, offscreen and on a clock of its own.
///
/// A frame lasts 1/60 s and the wall clock follows the frames. No time passes while a request or a texture is under
/// way, so a script takes the same course on a slow machine and on a fast one.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Player(const Options& options);
    ~Player();

    void step(int frames = 1);
    void wait(float seconds);

    /// Throws a `Failure` when the condition has not come true in that much game time.
    void waitUntil(const std::function<bool()>& condition, int seconds = 60);
    void waitOutTransition();

    void tap(rill::Vec2 point);
    void drag(rill::Vec2 from, rill::Vec2 to, int frames = 12);
    void saveShot(const std::string& path);

    bool hasQuit() const;

    /// For the script's own draws, which leave the game's alone.
    std::mt19937& getDice() { return dice_; }

    /// The missing resources, missing text keys and GL errors that are new since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

    /// Lets the next launch go on from this one's time.
    void saveClock() const;

private:
    void report(std::string problem);
    void awaitBackgroundWork();
    bool runFrame(float seconds);

    std::string clockPath_;
    std::mt19937 dice_;
    int framesIntoSecond_ = 0;
    std::vector<std::string> problems_;
    std::set<std::string> reported_;
    std::optional<FrameTimes> times_;
    const rill::Scene* timedScene_ = nullptr;
    std::string timedScreen_;
    rill::Desktop desktop_{rill::Desktop::Display::Offscreen};
    std::optional<AppController> app_;
};

/// The desktop's notifications, as a script meets them.
struct NotificationTray {
    bool available = true;
    std::vector<std::string> shown;
};
NotificationTray& notificationTray();

} // namespace bramfin::play
