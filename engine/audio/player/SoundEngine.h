#pragma once

#include "engine/audio/player/AudioProtocols.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Value.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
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
    static void setMixerSampleRate(float rate);

    SoundEngine();
    ~SoundEngine() override;

    /// Gives the name of the source that plays the sound. `pan` runs from -1, left, to 1.
    unsigned playSound(int soundId, int sourceGroupId, float pitch = 1, float pan = 0, float gain = 1,
                       bool loop = false);

    /// Takes a source out of its group's rotation for as long as the handle lives, which the engine must outlive.
    std::unique_ptr<SoundSource> soundSourceForSound(int soundId, int sourceGroupId);

    bool loadBuffer(int soundId, const std::string& filePath);
    /// `size` bytes of samples; null data marks the entry failed.
    bool loadBufferFromData(int soundId, const void* soundData, int format, int size, int freq);

    /// Loads on a thread of its own, and then has `kAudioNotif_AsynchLoadComplete` sent.
    void loadBuffersAsynchronously(std::vector<BufferLoadRequest> requests);

    bool unloadBuffer(int soundId);
    bool validateBufferId(int soundId) const { return loadedBuffer(soundId).has_value(); }
    int bufferTotal() const;

    /// Each is -1 for a sound that is not loaded.
    float bufferDurationInSeconds(int soundId) const;
    int bufferSizeInBytes(int soundId) const { return loadedBuffer(soundId).value_or(BufferInfo()).sizeInBytes; }
    int bufferFrequencyInHertz(int soundId) const {
        return loadedBuffer(soundId).value_or(BufferInfo()).frequencyInHertz;
    }

    /// Stops all sounds and deals the sources out anew, by the sizes given; an entry that is not a number counts as 0.
    /// Groups for which none are left stay short.
    void defineSourceGroups(const ValueVector& sizes);
    void defineSourceGroups(const int* sizes, int total);

    void stopSound(unsigned source);
    void pauseSound(unsigned source);
    void resumeSound(unsigned source);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    void stopSourceGroup(int sourceGroupId);

    /// A group that is not interruptible refuses a sound rather than cut one off.
    void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);

    /// Mind the sense: what is enabled is the group's block. True stops the group and refuses its sounds.
    void setSourceGroupEnabled(int sourceGroupId, bool enabled);
    bool sourceGroupEnabled(int sourceGroupId) const;

    /// The gain over all effects. While the engine is muted it is kept for later, and reported.
    float masterGain() const { return mute_ ? preMuteGain_ : listenerGain_; }
    void setMasterGain(float gain);
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    /// Disabling stops all sounds, and new ones are refused until it is enabled.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    int lastErrorCode() const { return lastErrorCode_; }
    /// False where there is no device or no context: the device that the music shares opens with its context or not
    /// at all. Such an engine refuses everything, harmlessly.
    bool functioning() const { return functioning_; }
    float asynchLoadProgress() const { return asynchLoadProgress_; }
    void setAsynchLoadProgress(float progress) { asynchLoadProgress_ = progress; }
    bool getGainWorks() const { return getGainWorks_; }
    int sourceTotal() const { return sourceTotal_; }
    int sourceGroupTotal() const { return static_cast<int>(sourceGroupTotal_); }
    ALCcontext_struct* openALContext() const;
    const std::shared_ptr<AudioDevice>& device() const { return device_; }

private:
    friend SoundSource;

    enum class BufferState { EMPTY, LOADED, FAILED };

    struct SourceInfo {
        bool usable = false;
        unsigned sourceId = 0;
        unsigned attachedBufferId = 0;
        /// The source's own gain, before the master gain; see `setGain`.
        float gain = 1;
    };

    struct BufferInfo {
        unsigned bufferId = 0;
        BufferState bufferState = BufferState::EMPTY;
        const void* bufferData = nullptr; ///< Never set: OpenAL keeps its own copy of the samples.
        int format = 0;
        int sizeInBytes = -1;
        int frequencyInHertz = -1;
    };

    /// Each status is an engine source index shifted left by one, with bit 0 set while a handle holds that source.
    struct SourceGroup {
        int startIndex = 0; ///< Where the next search for a source starts.
        int currentIndex = 0;
        int totalSources = 0;
        bool blocked = false;
        bool nonInterruptible = false;
        std::vector<int> sourceStatuses;
    };

    bool initOpenAL();
    void generateSources();
    void generateBuffers(int first, int last);
    void testGetGain();
    void setUpSourceGroups(const int* sizes, int total);
    void redefineSourceGroups(const int* sizes, int total);
    void freeSourceGroups();
    bool resizeBuffers(int increment);
    /// An engine source index, or `kNoSource`.
    int getSourceIndexForSourceGroup(int sourceGroupId);
    void lockSource(int sourceIndex, bool lock);
    bool soundSourceAttachToBuffer(SoundSource& soundSource, int soundId);
    void soundSourcePreRelease(SoundSource& soundSource);
    void dumpSourceGroupsInfo() const {}

    BufferInfo generateBuffer();
    std::optional<BufferInfo> loadedBuffer(int soundId) const;
    /// An id that names no group changes nothing, and reads as not blocked.
    bool hasGroup(int id) const { return id >= 0 && id < sourceGroupTotal(); }
    void setGain(int sourceIndex, float gain);
    void setListenerGain(float gain);

    /// Records OpenAL's error, and answers whether there was none.
    bool succeeded();

    std::array<SourceInfo, kMaxSources> sources_;
    bool getGainWorks_ = false;
    int sourceTotal_ = 0;
    std::vector<BufferInfo> buffers_;
    /// The device and its context, which the music channels share.
    std::shared_ptr<AudioDevice> device_;
    int bufferTotal_ = 0;
    std::atomic<int> lastErrorCode_ = 0;
    mutable std::recursive_mutex mutexBufferLoad_; ///< Guards the table, and which buffer each source has.
    unsigned sourceGroupTotal_ = 0;
    std::vector<SourceGroup> sourceGroups_;
    std::atomic<float> asynchLoadProgress_ = 0;
    bool functioning_ = false;
    float preMuteGain_ = 1;
    bool mute_ = false;
    bool enabled_ = true;
    [[maybe_unused]] unsigned audioSessionCategory_ = 0; ///< Not used.
    [[maybe_unused]] bool handleAudioSession_ = false;   ///< Not used.

    /// The master gain as heard, 0 while muted. The device also carries the music, whose streams share its listener,
    /// so this goes into each source's gain instead of the listener's.
    float listenerGain_ = 1;
    /// One background load, and whether it has run its course.
    struct BackgroundLoad {
        std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread;
    };
    std::mutex loaderLock_; ///< Held while a background load is set up.
    /// Each load runs on a thread of its own; the engine ends those still running before it goes.
    std::vector<BackgroundLoad> loads_;
};

/// Loads sounds into an engine's buffers, on the thread that runs `main`, and keeps the engine's progress.
class AsynchBufferLoader {
public:
    AsynchBufferLoader(std::vector<BufferLoadRequest> loadRequests, SoundEngine& soundEngine);

    /// Then has `kAudioNotif_AsynchLoadComplete` sent on the main thread, unless asked to stop on the way.
    void main(const std::stop_token& stop);

private:
    std::vector<BufferLoadRequest> loadRequests_;
    /// Not shared: the engine ends its loader's thread before it goes.
    SoundEngine& soundEngine_;
    RefPtr<Scheduler> mainThread_;
};

} // namespace rill
