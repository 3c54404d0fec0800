#pragma once

#include "engine/audio/player/SoundEngine.h"

namespace rill {

/// Sole control of one source of a `SoundEngine`, from `soundSourceForSound`.
class SoundSource : public AudioInterruptProtocol, public AudioTransportProtocol {
public:
    SoundSource(SoundEngine& engine, SoundEngine::Source& source);
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    ~SoundSource() override { source_.locked = false; }

    bool play() override;
    bool pause() override;
    bool stop() override;
    bool rewind() override;
    bool isPlaying() const;

    /// Stops, and takes on another loaded sound.
    bool setSoundId(int soundId);
    int soundId() const { return soundId_; }
    float durationInSeconds() const { return engine_.bufferDurationInSeconds(soundId_); }

    void setPitch(float pitch);
    float pitch() const;

    /// It keeps its value while the source is muted.
    void setGain(float gain);
    float gain() const { return gain_; }

    /// From -1, left, to 1.
    void setPan(float pan);
    float pan() const;

    void setLooping(bool looping);
    bool looping() const;

    /// Muted, it keeps its gain for when it is heard again.
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    /// Disabling stops it, and it does not play until enabled.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    /// OpenAL's error in the last operation.
    int lastError() const { return lastError_; }

private:
    /// Calls OpenAL on the source, and answers whether that worked.
    template <class Function, class... Args>
    bool call(Function function, Args... args);

    SoundEngine& engine_;
    SoundEngine::Source& source_;
    int soundId_ = -1;
    bool enabled_ = true;
    bool mute_ = false;
    float gain_ = 1;
    int lastError_ = 0;
};

} // namespace rill
