#pragma once

#include "engine/audio/AudioSession.h"
#include "engine/audio/player/LongAudioSource.h"
#include "engine/audio/player/SoundEngine.h"
#include "engine/events/ScopedListener.h"

#include <array>
#include <functional>
#include <optional>

namespace rill {

enum class AudioManagerMode {
    EFFECTS_ONLY,
    EFFECTS_AND_MUSIC,
    EFFECTS_AND_MUSIC_IF_NO_OTHER_AUDIO,
    MEDIA_PLAYBACK,
    PLAY_AND_RECORD,
};

enum class AudioManagerState { UNINITIALISED, INITIALISING, INITIALISED };

/// What becomes of the long channels while the application is not active.
enum class ResignBehavior { NONE, AUTO_RESUME, STOP_ALL };

/// The owner of the sound player: the effects engine and two long channels, the first of which is the background
/// music. It keeps them in step with the audio session. Main thread only.
class AudioManager : public AudioInterruptProtocol, private LongAudioSourceDelegate {
public:
    static constexpr int kChannelCount = 2;

    /// Made on first use, in the mode given to `configure`.
    static AudioManager& sharedManager();
    static AudioManagerState sharedManagerState();
    static void configure(AudioManagerMode mode);

    /// Opens the device on another thread, and makes the manager in a later frame or when it is first asked for.
    static void initAsynchronously(AudioManagerMode mode);
    static void end();

    ~AudioManager() override;

    void setMode(AudioManagerMode mode);
    AudioSession::Category audioSessionCategory() const { return audioSessionCategory_; }
    bool audioSessionActive() const { return audioSessionActive_; }
    bool willPlayBackgroundMusic() const { return willPlayBackgroundMusic_; }

    /// Records the new state only when the session took it.
    bool audioSessionSetActive(bool active);
    bool audioSessionSetCategory(AudioSession::Category kind) { return AudioSession::shared().setCategory(kind); }
    bool isOtherAudioPlaying() const { return AudioSession::shared().conditions.otherAudioPlaying; }
    bool isDeviceMuted() const { return !AudioSession::shared().conditions.hasOutputRoute; }

    SoundEngine& soundEngine() { return *soundEngine_; }
    LongAudioSource& audioSourceForChannel(int channel) { return audioSourceChannels_.at(channel); }
    LongAudioSource& audioSourceLoad(const std::string& filePath, int channel);

    /// Passed on, on a change, to the engine and both channels.
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    LongAudioSource& backgroundMusic() { return *backgroundMusic_; }
    void preloadBackgroundMusic(const std::string& filePath) { backgroundMusic().load(filePath); }

    /// Loads the file in any case, and plays it unless the mode or the mute switch forbids it.
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic() { backgroundMusic().stop(); }
    void pauseBackgroundMusic() { backgroundMusic().pause(); }
    void resumeBackgroundMusic();
    void rewindBackgroundMusic() { backgroundMusic().rewind(); }
    bool isBackgroundMusicPlaying() { return backgroundMusic().isPlaying(); }
    void setBackgroundMusicCompletionListener(std::function<void()> listener) {
        backgroundMusicCompletionListener_ = std::move(listener);
    }

    /// With `autoHandle`, the manager hears of the application's state from the session; without, the application
    /// calls the next three itself.
    void setResignBehavior(ResignBehavior behavior, bool autoHandle);
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate() { stopBackgroundMusic(); }

private:
    /// Without an engine opened beforehand, it opens one itself.
    AudioManager(AudioManagerMode mode, std::unique_ptr<SoundEngine> engine);

    void update();
    void onSessionEvent(AudioSession::Event event);
    void audioSourceDidFinishPlaying(LongAudioSource& source) override;
    void audioSessionInterrupted();
    void audioSessionResumed();
    void badAlContextHandler();

    // The session's observer comes first: the manager hears of the session from the start.
    std::optional<AudioSession::Observer> sessionObserver_;
    bool audioSessionActive_ = false;
    AudioManagerMode mode_;
    AudioSession::Category audioSessionCategory_ = AudioSession::Category::SoloAmbient;
    bool willPlayBackgroundMusic_ = false;
    bool interrupted_ = false;
    bool isObservingAppEvents_ = false;
    bool mute_ = false;
    bool resigned_ = false;
    bool enabled_ = true;
    std::unique_ptr<SoundEngine> soundEngine_;
    std::array<LongAudioSource, kChannelCount> audioSourceChannels_;
    LongAudioSource* backgroundMusic_;
    /// The listener and what it does in one: set, it is called when the music comes to its end.
    std::function<void()> backgroundMusicCompletionListener_;
    ResignBehavior resignBehavior_ = ResignBehavior::NONE;
    [[maybe_unused]] bool audioWasPlayingAtStartup_ = false; ///< Not read.
    RefPtr<Scheduler> scheduler_;
    ScopedListener badContextListener_;
};

} // namespace rill
