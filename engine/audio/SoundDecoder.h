#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace rill {

/// The bytes of a sound file, wherever they are kept.
class SoundInput {
public:
    virtual ~SoundInput() = default;

    /// Reads up to `bytes` bytes from the current position and gives how many there were.
    virtual int read(void* buffer, int bytes) = 0;
    virtual int getSize() const = 0;
    virtual void setPos(int offset) = 0;
    virtual int getPos() const = 0;
};

/// Turns a mono or stereo sound file, of any kind that libsndfile knows, into 16-bit samples.
class SoundDecoder {
public:
    /// Null where the file cannot be read or has more than two channels.
    static std::unique_ptr<SoundDecoder> open(const std::string& fullPath);
    static std::unique_ptr<SoundDecoder> open(std::unique_ptr<SoundInput> input);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frameCount() const { return frameCount_; }

    /// The bits in a stored sample where the file is plain little-endian PCM of 8 or 16 bits, else 0.
    int plainPcmBits() const;

    /// Fills `samples` with whole frames, channels interleaved, and gives how many frames there were.
    std::int64_t read(std::span<std::int16_t> samples);
    bool seek(std::int64_t frame);
    /// Whether the file has given an error since it was opened.
    bool failed() const;

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    template <class Opener>
    static std::unique_ptr<SoundDecoder> openWith(std::unique_ptr<SoundInput> input, Opener opener);

    std::unique_ptr<SoundInput> input_;
    std::unique_ptr<sf_private_tag, Closer> file_;
    std::int64_t frameCount_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    int format_ = 0;
};

} // namespace rill
