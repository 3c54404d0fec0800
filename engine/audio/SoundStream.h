#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace rill {

class AudioDevice;
class SoundDecoder;

/// Plays one sound, decoding it a little ahead of the mixer as `AudioDevice::update` feeds it. Main thread only.
class SoundStream {
public:
    static constexpr int kForever = -1;

    SoundStream(std::shared_ptr<AudioDevice> device, std::unique_ptr<SoundDecoder> decoder);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    /// Starts, or goes on from where it was paused.
    void play();
    void pause();

    /// Falls silent and goes back to the beginning.
    void stop();

    /// True from `play` until it is paused, stopped or has been heard to its end.
    bool isPlaying() const { return playing_; }

    /// The place in the file that is being heard, in seconds.
    double position() const;

    void setVolume(float volume);

    /// How many times the loop region is repeated after the first pass, or `kForever`.
    void setLoopCount(int count) { loopCount_ = count; }

    /// Repeats the frames from `start` up to `end` instead of the whole sound.
    void setLoopRegion(std::int64_t start, std::int64_t end);

private:
    friend AudioDevice;

    // About a second and a half in all, which outlasts the loading of any scene.
    static constexpr std::size_t kBufferCount = 8;
    static constexpr std::int64_t kBufferFrames = 8192;

    struct Chunk {
        unsigned buffer;
        std::int64_t firstFrame;
    };

    void feed();
    void reclaimHeardBuffers();
    bool queueNextChunk();

    std::shared_ptr<AudioDevice> device_;
    std::unique_ptr<SoundDecoder> decoder_;
    unsigned source_ = 0;
    std::array<unsigned, kBufferCount> buffers_{};
    std::size_t nextBuffer_ = 0;
    std::deque<Chunk> queued_;
    std::vector<std::int16_t> samples_;
    std::int64_t decodedFrame_ = 0;
    std::int64_t loopStart_ = 0;
    std::int64_t loopEnd_;
    int loopCount_ = 0;
    int loopsDone_ = 0;
    bool playing_ = false;
};

} // namespace rill
