#pragma once

#include <string_view>
#include <vector>

namespace rill {

/// The custom events of the sound player. All arrive on the main thread.
inline constexpr std::string_view kAudioNotif_BadAlContext = "kAudioNotif_BadAlContext";
inline constexpr std::string_view kAudioNotif_AsynchLoadComplete = "kAudioNotif_AsynchLoadComplete";
inline constexpr std::string_view kAudioNotif_AudioManagerInitialised = "kAudioNotif_AudioManagerInitialised";

/// The two switches of everything that makes sound. What is muted plays on unheard; what is disabled does not play.
/// Each setter acts only on a change.
class AudioInterruptProtocol {
public:
    virtual ~AudioInterruptProtocol() = default;

    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

/// What can be played. Each operation answers whether it worked.
class AudioTransportProtocol {
public:
    virtual ~AudioTransportProtocol() = default;

    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;
};

/// Passes its two switches on to its members, which it does not own.
class AudioInterruptTargetGroup : public AudioInterruptProtocol {
public:
    AudioInterruptTargetGroup() { children_.reserve(32); }

    /// The member takes on the group's switches at once.
    void addAudioInterruptTarget(AudioInterruptProtocol& member);
    void removeAudioInterruptTarget(const AudioInterruptProtocol& member);

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

private:
    std::vector<AudioInterruptProtocol*> children_;
    bool enabled_ = true;
    bool mute_ = false;
};

} // namespace rill
