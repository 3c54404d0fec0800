#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

struct AVFormatContext;

namespace rill {

/// A picture or a stretch of sound from a movie.
struct MovieFrame {
    static constexpr int kSampleRate = 44100;

    bool isSound() const { return width == 0; }

    double time = 0; ///< In seconds from the start.
    double duration = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; ///< RGBA8888 rows from the top, or 16-bit stereo samples.
};

/// Reads a movie through FFmpeg. Its calls wait for the file or the network, so it belongs on a thread of its own.
class MovieDecoder {
public:
    /// A stop request cuts short whatever call is waiting.
    explicit MovieDecoder(std::stop_token stop);
    ~MovieDecoder();

    /// A stream may use only http and https, with its certificate checked, and a file only files.
    bool open(const std::string& location, bool streamed);

    /// What `next` gives afterwards starts at or a little before that time.
    void seek(double seconds);

    /// Nothing at the end.
    std::optional<MovieFrame> next();

private:
    class Track;

    bool feed();

    std::stop_token stop_;
    AVFormatContext* container_ = nullptr;
    std::vector<std::unique_ptr<Track>> tracks_;
    bool drained_ = false;
};

} // namespace rill
