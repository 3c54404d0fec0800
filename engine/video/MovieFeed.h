#pragma once

#include "engine/video/MovieDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace rill {

/// A movie being decoded on a thread of its own, from a given time on and a little ahead of whoever takes the frames.
class MovieFeed {
public:
    MovieFeed(const std::string& location, bool streamed, double start);

    /// Takes the frames that are due by `time`, and the sound for a little longer.
    std::vector<MovieFrame> take(double time);

    /// Whether everything up to `time` has been decoded.
    bool hasReached(double time) const;

    /// Whether the movie is over by `time`. One that cannot be opened is over at once.
    bool hasEnded(double time) const;

private:
    void decode(const std::stop_token& stop, const std::string& location, bool streamed, double start);

    mutable std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::deque<MovieFrame> frames_;
    double takenUntil_;
    double decodedUntil_;
    bool finished_ = false;
    std::jthread thread_;
};

} // namespace rill
