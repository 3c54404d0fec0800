/*
 * Plays sounds by file name: the name is turned into a buffer id, loading the file on first use,
 * and the id is handed to the sound engine. The static pointers are set by the constructor, which
 * sharedEngine runs, and cleared by end, so whatever uses them needs a live shared engine. The
 * mute and enabled switches are passed to the audio manager only when they change.
 */
#include "engine/audio/player/SimpleAudioEngine.h"

#include <utility>

namespace rill {

namespace {
std::unique_ptr<SimpleAudioEngine> shared;
std::mutex sharedLock;
} // namespace

AudioManager* SimpleAudioEngine::audioManager_ = nullptr;
SoundEngine* SimpleAudioEngine::soundEngine_ = nullptr;
BufferManager* SimpleAudioEngine::bufferManager_ = nullptr;

int BufferManager::bufferForFile(const std::string& file, bool create) {
    if (const auto found = loadedBuffers_.find(file); found != loadedBuffers_.end())
        return found->second;
    if (!create)
        return kNoBuffer;

    if (freedBuffers_.empty())
        freedBuffers_.push_back(nextBufferId_++);
    // The id leaves the freed list only once its load succeeds: if the very first file fails, id 0
    // stays there for the next one.
    const int id = freedBuffers_.back();
    if (!engine_.loadBuffer(id, file))
        return kNoBuffer;
    freedBuffers_.pop_back();
    return loadedBuffers_[file] = id;
}

void BufferManager::releaseBufferForFile(const std::string& file) {
    if (const auto entry = loadedBuffers_.extract(file)) {
        engine_.unloadBuffer(entry.mapped());
        freedBuffers_.push_back(entry.mapped());
    }
}

SimpleAudioEngine::SimpleAudioEngine() {
    audioManager_ = &AudioManager::sharedManager();
    soundEngine_ = &audioManager_->soundEngine();
    bufferManager_ = new BufferManager(*soundEngine_);
}

SimpleAudioEngine::~SimpleAudioEngine() {
    audioManager_ = nullptr;
    soundEngine_ = nullptr;
    bufferManager_ = nullptr;
}

void SimpleAudioEngine::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    audioManager_->setMute(mute);
}

void SimpleAudioEngine::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    audioManager_->setEnabled(enabled);
}

SimpleAudioEngine& SimpleAudioEngine::sharedEngine() {
    const std::lock_guard lock(sharedLock);
    if (!shared)
        shared.reset(new SimpleAudioEngine);
    return *shared;
}

void SimpleAudioEngine::end() {
    audioManager_ = nullptr;
    AudioManager::end();
    // The constructor made this with new and the destructor only forgets the pointer, so it has to
    // be deleted before the reset.
    delete std::exchange(bufferManager_, nullptr);
    shared.reset();
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const int id = bufferManager_->bufferForFile(file, true);
    // A file that cannot be loaded gets the same answer as a muted sound.
    if (id == BufferManager::kNoBuffer)
        return SoundEngine::kMuted;
    return soundEngine_->playSound(id, 0, pitch, pan, gain, loop);
}

std::unique_ptr<SoundSource> SimpleAudioEngine::soundSourceForFile(const std::string& file) {
    const int id = bufferManager_->bufferForFile(file, true);
    return id != BufferManager::kNoBuffer ? soundEngine_->soundSourceForSound(id, 0) : nullptr;
}

} // namespace rill
