#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace bramfin::play {

/// The figures of a launch whose frames are all drawn: how long it took to the first screen, the longest frame of each
/// change of screen, and the peak of resident memory.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    FrameTimes() = default;

    /// After each frame, with the screen that runs after it; a screen's name changes only where the screen does.
    void add(Clock::duration took, const std::string& screen, bool isTransition);

    std::string report() const;

private:
    struct Change {
        std::string from;
        std::string to;
        double longest = 0;
    };

    Clock::time_point start_ = Clock::now();
    std::optional<double> firstScreen_;
    std::string firstName_;
    std::string settled_;
    std::optional<Change> change_;
    int framesSettling_ = 0;
    std::deque<double> recent_;
    std::vector<Change> changes_;
    std::vector<double> all_;
};

} // namespace bramfin::play
