/*
 * Runs a decoder on its own thread and queues the frames for another thread to take by time. One
 * mutex guards the queue and the two times that pace the work: how far frames are decoded and how
 * far they are taken. Destroying the feed stops and joins the thread first, as it is the last
 * member.
 */
#include "engine/video/MovieFeed.h"

#include <algorithm>

namespace rill {

namespace {
constexpr double kDecodeAhead = 0.6;
constexpr double kSoundAhead = 0.25;
} // namespace

MovieFeed::MovieFeed(const std::string& location, bool streamed, double start)
    : takenUntil_(start),
      decodedUntil_(start),
      thread_([=, this](const std::stop_token& stop) { decode(stop, location, streamed, start); }) {}

void MovieFeed::decode(const std::stop_token& stop, const std::string& location, bool streamed, double start) {
    MovieDecoder decoder(stop);
    const bool opened = decoder.open(location, streamed);
    if (opened && start > 0)
        decoder.seek(start);

    while (auto frame = opened && !stop.stop_requested() ? decoder.next() : std::nullopt) {
        const double end = frame->time + frame->duration;
        if (end < start)
            continue;
        std::unique_lock lock(mutex_);
        decodedUntil_ = std::max(decodedUntil_, end);
        frames_.push_back(std::move(*frame));
        // With frames taken up to 2.0, the thread sleeps once it has decoded up to 2.6. A stop
        // request wakes it too.
        wanted_.wait(lock, stop, [this] { return decodedUntil_ < takenUntil_ + kDecodeAhead; });
    }
    const std::lock_guard lock(mutex_);
    finished_ = true;
}

std::vector<MovieFrame> MovieFeed::take(double time) {
    const std::lock_guard lock(mutex_);
    // The partition is stable, so both the due frames and those left behind stay in decoding
    // order.
    const auto later = std::ranges::stable_partition(
        frames_, [time](const MovieFrame& frame) { return frame.time <= time + (frame.isSound() ? kSoundAhead : 0); });
    std::vector<MovieFrame> due(std::make_move_iterator(frames_.begin()), std::make_move_iterator(later.begin()));
    frames_.erase(frames_.begin(), later.begin());
    takenUntil_ = time;
    wanted_.notify_one();
    return due;
}

bool MovieFeed::hasReached(double time) const {
    const std::lock_guard lock(mutex_);
    return finished_ || decodedUntil_ > time;
}

bool MovieFeed::hasEnded(double time) const {
    const std::lock_guard lock(mutex_);
    return finished_ && frames_.empty() && time >= decodedUntil_;
}

} // namespace rill
