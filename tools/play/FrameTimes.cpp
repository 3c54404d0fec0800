/*
 * Gathers the time that each frame took and turns it into the text of a launch's figures. Until a
 * named screen runs outside a transition, `add` just stores times; after that it opens a change
 * when the screen differs from the settled one and closes it once the new screen has held. A
 * change still open when `report` is called is left out of its lines.
 */
#include "tools/play/FrameTimes.h"

#include "game/base/Text.h"

#include <algorithm>
#include <fstream>

namespace bramfin::play {
namespace {

/// A screen is built in the frame that asks for it, before it runs: those frames belong to the change too.
constexpr std::size_t kFramesBefore = 3;
/// A new screen loads and starts its animations in its first frames.
constexpr int kFramesAfter = 30;

double inMilliseconds(FrameTimes::Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Reads word by word up to the label, whose figure is in kB. Without the file or the label the
// result is 0.
long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (long kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    return 0;
}

} // namespace

void FrameTimes::add(Clock::duration took, const std::string& screen, bool isTransition) {
    const double milliseconds = inMilliseconds(took);
    all_.push_back(milliseconds);
    if (!firstScreen_) {
        if (!isTransition && !screen.empty()) {
            firstScreen_ = inMilliseconds(Clock::now() - start_);
            firstName_ = settled_ = screen;
        }
        return;
    }
    if (!change_ && screen != settled_) {
        // `recent_` does not hold the current frame yet, so this is the longest of the few before
        // it.
        change_ = Change{.from = settled_, .longest = recent_.empty() ? 0 : std::ranges::max(recent_)};
        framesSettling_ = 0;
    }
    recent_.push_back(milliseconds);
    if (recent_.size() > kFramesBefore)
        recent_.pop_front();
    if (!change_)
        return;

    change_->longest = std::max(change_->longest, milliseconds);
    // A transition or a new name starts the count again. The frame that sets the name is not
    // counted itself, so the change closes on the 31st frame in a row.
    if (isTransition || screen != change_->to) {
        change_->to = isTransition ? std::string() : screen;
        framesSettling_ = 0;
    } else if (++framesSettling_ == kFramesAfter) {
        settled_ = screen;
        // A screen that gives way and comes back before another settles makes no entry.
        if (change_->to != change_->from)
            changes_.push_back(*change_);
        change_.reset();
    }
}

std::string FrameTimes::report() const {
    std::string lines = firstScreen_ ? format("first screen %s after %.0f ms\n", firstName_, *firstScreen_)
                                     : std::string("no screen was shown\n");
    if (!all_.empty()) {
        std::vector<double> sorted = all_;
        std::ranges::sort(sorted);
        // For an even count this takes the upper of the two middle times: of 4 frames, the third.
        lines += format("%zu frames: half within %.1f ms, the longest %.1f ms\n", sorted.size(),
                        sorted[sorted.size() / 2], sorted.back());
    }
    for (const Change& change : changes_)
        lines += format("%s -> %s: longest frame %.1f ms\n", change.from, change.to, change.longest);
    return lines + format("peak memory %ld MB\n", peakMegabytes());
}

} // namespace bramfin::play
