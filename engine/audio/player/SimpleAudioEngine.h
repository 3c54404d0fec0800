#pragma once

#include "engine/audio/player/AudioManager.h"
#include "engine/audio/player/SoundSource.h"

#include <mutex>
#include <unordered_map>

namespace rill {

/// Gives sound files their buffer ids, by the name as it was written, and uses freed ids again.
class BufferManager {
public:
    static constexpr int kNoBuffer = -1;

    explicit BufferManager(SoundEngine& engine) : engine_(engine) { loadedBuffers_.reserve(64); }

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

    void preloadBackgroundMusic(const std::string& file) { audioManager_->preloadBackgroundMusic(file); }
    void playBackgroundMusic(const std::string& file, bool loop = true) {
        audioManager_->playBackgroundMusic(file, loop);
    }
    void stopBackgroundMusic() { audioManager_->stopBackgroundMusic(); }
    void pauseBackgroundMusic() { audioManager_->pauseBackgroundMusic(); }
    void resumeBackgroundMusic() { audioManager_->resumeBackgroundMusic(); }
    void rewindBackgroundMusic() { audioManager_->rewindBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const { return audioManager_->isBackgroundMusicPlaying(); }
    bool willPlayBackgroundMusic() const { return audioManager_->willPlayBackgroundMusic(); }
    float backgroundMusicVolume() const { return audioManager_->backgroundMusic().volume(); }
    void setBackgroundMusicVolume(float volume) { audioManager_->backgroundMusic().setVolume(volume); }

    /// Gives what `SoundEngine::playSound` gives, which the next three take.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned source) { soundEngine_->stopSound(source); }
    void pauseEffect(unsigned source) { soundEngine_->pauseSound(source); }
    void resumeEffect(unsigned source) { soundEngine_->resumeSound(source); }
    void stopAllEffects() { soundEngine_->stopAllSounds(); }
    void pauseAllEffects() { soundEngine_->pauseAllSounds(); }
    void resumeAllEffects() { soundEngine_->resumeAllSounds(); }
    void preloadEffect(const std::string& file) { bufferManager_->bufferForFile(file, true); }
    void unloadEffect(const std::string& file) { bufferManager_->releaseBufferForFile(file); }
    std::unique_ptr<SoundSource> soundSourceForFile(const std::string& file);
    float effectsVolume() const { return soundEngine_->masterGain(); }
    void setEffectsVolume(float volume) { soundEngine_->setMasterGain(volume); }

    /// Each switch goes to the manager when it changes here, and not before: making this object leaves the manager's
    /// switches as they are.
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

private:
    /// Only `sharedEngine` makes one, so there is never a second.
    SimpleAudioEngine();
    ~SimpleAudioEngine() override;
    friend struct std::default_delete<SimpleAudioEngine>;

    bool mute_ = false;
    bool enabled_ = true;

    // Shared by the class, set when the shared engine is made and forgotten when it goes.
    static AudioManager* audioManager_;
    static SoundEngine* soundEngine_;
    static BufferManager* bufferManager_;
};

} // namespace rill
