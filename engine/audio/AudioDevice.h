#pragma once

#include <cstddef>
#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace rill {

class SoundStream;

/// The process's one OpenAL device and context, open for as long as anything holds it. Main thread only.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< Mixed only when `render` asks, for tests.
        None,     ///< As on a machine without a sound card.
    };

    static constexpr int kDefaultRate = 44100;

    /// Chooses where the device sends its sound from the next time it is opened.
    static void setOutput(Output output);

    /// The device, opened at `rate` hertz if nobody holds it yet. Null where there is none. Any thread may ask.
    static std::shared_ptr<AudioDevice> acquire(int rate = kDefaultRate);

    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    ALCcontext_struct* context() const { return context_; }

    /// Feeds every stream. Streams run dry unless this is called about once a second or more.
    void update();

    /// Halts or continues the mixer; every sound keeps its place.
    void setSuspended(bool suspended);

    /// Mixes the next `frames` frames of a loopback device, as left and right samples from -1 to 1.
    std::vector<float> render(std::size_t frames);

private:
    friend SoundStream;

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::vector<SoundStream*> streams_;
    bool suspended_ = false;
};

} // namespace rill
