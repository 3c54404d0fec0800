#pragma once

#include "engine/audio/player/AudioProtocols.h"
#include "engine/core/RefPtr.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct ALCcontext_struct;

namespace rill {

class AudioDevice;
class Scheduler;
class SoundSource;

struct BufferLoadRequest {
    int soundId;
    std::string filePath;
};

/// Plays short effects: a table of buffers by sound id, heard through a fixed set of sources.
///
/// The sources are divided into groups, at first one. A group hands out its sources in rotation, so that the oldest
/// sound is cut off first. Buffers may be loaded from any thread; all else belongs to the main thread.
class SoundEngine : public AudioInterruptProtocol {
public:
    /// What `playSound` gives in place of a source name.
    static constexpr unsigned kMuted = 0xFEEDBAB;
    static constexpr unsigned kNoSource = 0xFEEDFAC;

    static constexpr int kMaxSources = 32;

    /// The rate that the next engine asks of the device, in hertz.
    static void setMixerSampleRate(int rate);

    SoundEngine();
    ~SoundEngine() override;

    /// False where there is no device or no context: the device that the music shares opens with its context or not
    /// at all. Such an engine refuses everything, harmlessly.
    bool functioning() const { return device_ != nullptr; }

    /// Gives the name of the source that plays the sound. `pan` runs from -1, left, to 1.
    unsigned playSound(int soundId, int sourceGroupId, float pitch = 1, float pan = 0, float gain = 1,
                       bool loop = false);

    /// Takes a source out of its group's rotation for as long as the handle lives, which the engine must outlive.
    std::unique_ptr<SoundSource> soundSourceForSound(int soundId, int sourceGroupId);

    bool loadBuffer(int soundId, const std::string& filePath);
    bool loadBufferFromData(int soundId, std::span<const std::uint8_t> samples, int format, int frequency);

    /// Loads on a thread of its own, and then has `kAudioNotif_AsynchLoadComplete` sent.
    void loadBuffersAsynchronously(std::vector<BufferLoadRequest> requests);
    float asynchLoadProgress() const { return asynchLoadProgress_; }

    bool unloadBuffer(int soundId);
    bool validateBufferId(int soundId) const { return loadedBuffer(soundId).has_value(); }
    int bufferTotal() const;

    /// Each is -1 for a sound that is not loaded.
    float bufferDurationInSeconds(int soundId) const;
    int bufferSizeInBytes(int soundId) const { return loadedBuffer(soundId).value_or(Buffer()).sizeInBytes; }
    int bufferFrequencyInHertz(int soundId) const { return loadedBuffer(soundId).value_or(Buffer()).frequencyInHertz; }

    /// Stops all sounds and deals the sources out anew. Groups for which none are left stay short.
    void defineSourceGroups(std::span<const int> sizes);
    int sourceGroupTotal() const { return static_cast<int>(groups_.size()); }
    int sourceTotal() const { return static_cast<int>(sources_.size()); }

    /// A group that is not interruptible refuses a sound rather than cut one off.
    void setSourceGroupNonInterruptible(int sourceGroupId, bool nonInterruptible);

    /// Mind the sense: what is enabled is the group's block. True stops the group and refuses its sounds.
    void setSourceGroupEnabled(int sourceGroupId, bool blocked);
    bool sourceGroupEnabled(int sourceGroupId) const;

    void stopSound(unsigned source);
    void pauseSound(unsigned source);
    void resumeSound(unsigned source);
    void stopAllSounds() { forEverySource(&SoundEngine::stopSound); }
    void pauseAllSounds() { forEverySource(&SoundEngine::pauseSound); }
    void resumeAllSounds() { forEverySource(&SoundEngine::resumeSound); }
    void stopSourceGroup(int sourceGroupId);

    /// The gain over all effects. It keeps its value while the engine is muted.
    float masterGain() const { return masterGain_; }
    void setMasterGain(float gain);
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    /// Disabling stops all sounds, and new ones are refused until it is enabled.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    int lastErrorCode() const { return lastErrorCode_; }
    bool getGainWorks() const { return getGainWorks_; }
    const std::shared_ptr<AudioDevice>& device() const { return device_; }
    ALCcontext_struct* openALContext() const;

private:
    friend SoundSource;

    enum class BufferState { EMPTY, LOADED, FAILED };

    struct Buffer {
        unsigned bufferId = 0;
        BufferState bufferState = BufferState::EMPTY;
        int format = 0;
        int sizeInBytes = -1;
        int frequencyInHertz = -1;
    };

    struct Source {
        unsigned sourceId = 0;
        unsigned attachedBufferId = 0;
        float gain = 1;
        bool locked = false;
    };

    struct Group {
        std::span<Source> sources;
        std::size_t next = 0;
        bool blocked = false;
        bool nonInterruptible = false;
    };

    void generateSources();
    void testGetGain();
    void generateBuffers(std::size_t total);
    Buffer generateBuffer();
    std::optional<Buffer> loadedBuffer(int soundId) const;
    bool hasGroup(int id) const { return id >= 0 && id < sourceGroupTotal(); }
    Source* chooseSource(int sourceGroupId);
    bool soundSourceAttachToBuffer(Source& source, int soundId);
    void setGain(Source& source, float gain);
    bool start(const Source& source);
    void forEverySource(void (SoundEngine::*operation)(unsigned));

    /// Records OpenAL's error, and answers whether there was none.
    bool succeeded();

    std::shared_ptr<AudioDevice> device_;
    std::vector<Source> sources_;
    std::vector<Group> groups_;
    float masterGain_ = 1;
    bool mute_ = false;
    bool enabled_ = true;
    bool getGainWorks_ = false;
    std::atomic<int> lastErrorCode_ = 0;
    std::atomic<float> asynchLoadProgress_ = 0;

    mutable std::recursive_mutex mutexBufferLoad_; ///< Guards the table, and which buffer each source has.
    std::vector<Buffer> buffers_;
    RefPtr<Scheduler> loaderScheduler_;
    std::jthread loader_;
};

} // namespace rill
