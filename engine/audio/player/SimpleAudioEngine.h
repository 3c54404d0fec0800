#pragma once

#include "engine/audio/player/AudioManager.h"
#include "engine/audio/player/SoundSource.h"

#include <unordered_map>

namespace rill {

/// Gives sound files their buffer ids, by the name as it was written, and uses freed ids again.
class BufferManager {
public:
    static constexpr int kNoBuffer = -1;

    explicit BufferManager(SoundEngine& engine) : engine_(engine) {}

    /// With `create`, a file that has no buffer yet is loaded.
    int bufferForFile(const std::string& file, bool create);
    void releaseBufferForFile(const std::string& file);

private:
    SoundEngine& engine_;
    std::unordered_map<std::string, int> loadedBuffers_;
    std::vector<int> freedBuffers_;
    int nextBufferId_ = 0;
};

/// The whole sound player behind one object, with music and effects named by their files. Main thread only.
class SimpleAudioEngine : public AudioInterruptProtocol {
public:
    static SimpleAudioEngine& sharedEngine();

    /// Ends the audio manager too.
    static void end();

    void preloadBackgroundMusic(const std::string& file) { manager_.preloadBackgroundMusic(file); }
    void playBackgroundMusic(const std::string& file, bool loop = true) { manager_.playBackgroundMusic(file, loop); }
    void stopBackgroundMusic() { manager_.stopBackgroundMusic(); }
    void pauseBackgroundMusic() { manager_.pauseBackgroundMusic(); }
    void resumeBackgroundMusic() { manager_.resumeBackgroundMusic(); }
    void rewindBackgroundMusic() { manager_.rewindBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const { return manager_.isBackgroundMusicPlaying(); }
    bool willPlayBackgroundMusic() const { return manager_.willPlayBackgroundMusic(); }
    float backgroundMusicVolume() const { return manager_.backgroundMusic().volume(); }
    void setBackgroundMusicVolume(float volume) { manager_.backgroundMusic().setVolume(volume); }

    /// Gives what `SoundEngine::playSound` gives, which the next three take.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned source) { effects_.stopSound(source); }
    void pauseEffect(unsigned source) { effects_.pauseSound(source); }
    void resumeEffect(unsigned source) { effects_.resumeSound(source); }
    void stopAllEffects() { effects_.stopAllSounds(); }
    void pauseAllEffects() { effects_.pauseAllSounds(); }
    void resumeAllEffects() { effects_.resumeAllSounds(); }
    void preloadEffect(const std::string& file) { buffers_.bufferForFile(file, true); }
    void unloadEffect(const std::string& file) { buffers_.releaseBufferForFile(file); }
    std::unique_ptr<SoundSource> soundSourceForFile(const std::string& file);
    float effectsVolume() const { return effects_.masterGain(); }
    void setEffectsVolume(float volume) { effects_.setMasterGain(volume); }

private:
    SimpleAudioEngine() = default;

    /// Each switch goes to the manager when it changes here, and not before: making this object leaves the manager's
    /// switches as they are.
    void onMuteChanged() override { manager_.setMute(mute()); }
    void onEnabledChanged() override { manager_.setEnabled(enabled()); }

    AudioManager& manager_ = AudioManager::sharedManager();
    SoundEngine& effects_ = manager_.soundEngine();
    BufferManager buffers_{effects_};
};

} // namespace rill
