#pragma once

#include "engine/audio/player/AudioProtocols.h"

#include <memory>
#include <string>

namespace rill {

class AudioDevice;
class LongAudioSource;
class SoundStream;

class LongAudioSourceDelegate {
public:
    virtual ~LongAudioSourceDelegate() = default;

    virtual void audioSourceDidFinishPlaying(LongAudioSource&) {}
    virtual void audioSourceFileDidChange(LongAudioSource&) {}
};

enum class LongAudioSourceState { UNINITIALISED, LOADED };

/// A channel that streams one long sound file. With a file that does not open, it does nothing.
class LongAudioSource : public AudioInterruptProtocol, public AudioTransportProtocol {
public:
    /// The device may be null.
    explicit LongAudioSource(std::shared_ptr<AudioDevice> device);
    ~LongAudioSource() override;

    /// Loading the same file again rewinds it. A file that does not open leaves no player, but counts as loaded.
    void load(const std::string& filePath);
    LongAudioSourceState state() const { return state_; }
    const std::string& audioSourceFilePath() const { return filePath_; }
    SoundStream* audioSourcePlayer() const { return player_.get(); }

    bool play() override;
    bool pause() override;

    /// Halts like `pause`, but `resume` does not undo it.
    bool stop() override;

    /// Goes back to the beginning and, if enabled, plays.
    bool rewind() override;
    /// Goes on after `pause`, but not after `stop`. Unlike `play`, it leaves the mark of a halt by the system.
    void resume();

    bool isPlaying() const;
    bool paused() const { return paused_; }

    /// Halted because the application stopped being active, to go on when it is active again. `play` clears it.
    bool systemPaused() const { return systemPaused_; }
    void setSystemPaused(bool paused) { systemPaused_ = paused; }
    /// Where the sound was, in seconds, when the system halted it.
    double systemPauseLocation() const { return systemPauseLocation_; }
    void setSystemPauseLocation(double seconds) { systemPauseLocation_ = seconds; }
    /// The place in the sound, in seconds; 0 without a player.
    double currentTime() const;

    /// Whether this is the manager's background-music channel.
    bool backgroundMusic() const { return backgroundMusic_; }
    void setBackgroundMusic(bool backgroundMusic) { backgroundMusic_ = backgroundMusic; }

    void setVolume(float volume);
    float volume() const { return volume_; }

    /// Muted, it keeps its volume for when it is heard again.
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    /// Disabling halts it and goes back to the beginning.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    /// The repeats after the first pass; -1 is for ever.
    void setNumberOfLoops(int loops);
    int numberOfLoops() const { return numberOfLoops_; }

    void setDelegate(LongAudioSourceDelegate* delegate) { delegate_ = delegate; }
    LongAudioSourceDelegate* delegate() const { return delegate_; }

    /// Tells the delegate if the sound has come to its end. Call it after the device's update.
    void update();

    /// An interruption holds the sound, and its end lets it go on if it had been playing.
    void audioPlayerBeginInterruption();
    void audioPlayerEndInterruption();

private:
    bool setRunning(bool running);

    LongAudioSourceState state_ = LongAudioSourceState::UNINITIALISED;
    float volume_ = 1;
    bool mute_ = false;
    bool enabled_ = true;
    bool paused_ = false;
    bool stopped_ = false;
    std::shared_ptr<AudioDevice> device_;
    std::unique_ptr<SoundStream> player_;
    std::string filePath_;
    LongAudioSourceDelegate* delegate_ = nullptr;
    int numberOfLoops_ = 0;
    bool systemPaused_ = false;
    bool backgroundMusic_ = false;
    double systemPauseLocation_ = 0;
    bool running_ = false;
    bool interrupted_ = false;
};

} // namespace rill
