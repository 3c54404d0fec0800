#pragma once

#include "engine/audio/player/SoundEngine.h"

namespace rill {

/// Sole control of one source of a `SoundEngine`, from `soundSourceForSound`.
class SoundSource : public AudioInterruptProtocol, public AudioTransportProtocol {
public:
    /// `sourceIndex` is the source's place among the engine's sources, `sourceId` its OpenAL name.
    SoundSource(unsigned sourceId, unsigned sourceIndex, SoundEngine& engine);
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    /// Gives the source back to its group's rotation.
    ~SoundSource() override { engine_.soundSourcePreRelease(*this); }

    /// Each answers whether OpenAL reported no error. Disabled, it does not play.
    bool play() override;
    bool pause() override;
    bool stop() override;
    bool rewind() override;
    bool isPlaying() const;

    /// Stops, and takes on another sound.
    bool setSoundId(int soundId);
    int soundId() const { return soundId_; }
    float durationInSeconds() const { return engine_.bufferDurationInSeconds(soundId_); }

    void setPitch(float pitch);
    float pitch() const;

    /// Muted, it only keeps the gain for when it is heard again, and reports it.
    void setGain(float gain);
    float gain() const;

    /// From -1, left, to 1.
    void setPan(float pan);
    float pan() const;

    void setLooping(bool looping);
    bool looping() const;

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    /// Disabling stops it.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    /// OpenAL's error in the last operation.
    int lastError() const { return lastError_; }

private:
    friend SoundEngine;

    /// Calls OpenAL on the source, and answers whether that worked.
    template <class Function, class... Args>
    bool call(Function function, Args... args);

    unsigned sourceId_;
    unsigned sourceIndex_;
    int soundId_ = -1;
    SoundEngine& engine_;
    bool enabled_ = true;
    bool mute_ = false;
    float preMuteGain_;
    int lastError_ = 0;
};

} // namespace rill
