#pragma once

#include <string_view>
#include <vector>

namespace rill {

/// The custom events of the sound player. All arrive on the main thread.
inline constexpr std::string_view kAudioNotif_BadAlContext = "kAudioNotif_BadAlContext";
inline constexpr std::string_view kAudioNotif_AsynchLoadComplete = "kAudioNotif_AsynchLoadComplete";
inline constexpr std::string_view kAudioNotif_AudioManagerInitialised = "kAudioNotif_AudioManagerInitialised";

/// The two switches of everything that makes sound. What is muted plays on unheard; what is disabled does not play.
class AudioInterruptProtocol {
public:
    virtual ~AudioInterruptProtocol() = default;

    bool mute() const { return mute_; }
    void setMute(bool mute);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    /// Called after a switch has really changed.
    virtual void onMuteChanged() = 0;
    virtual void onEnabledChanged() = 0;

private:
    bool mute_ = false;
    bool enabled_ = true;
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

private:
    void onMuteChanged() override;
    void onEnabledChanged() override;

    std::vector<AudioInterruptProtocol*> children_;
};

} // namespace rill
