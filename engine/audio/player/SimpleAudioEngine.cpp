#include "engine/audio/player/SimpleAudioEngine.h"

namespace rill {

namespace {
std::unique_ptr<SimpleAudioEngine> shared;
} // namespace

int BufferManager::bufferForFile(const std::string& file, bool create) {
    if (const auto found = loadedBuffers_.find(file); found != loadedBuffers_.end())
        return found->second;
    if (!create)
        return kNoBuffer;

    if (freedBuffers_.empty())
        freedBuffers_.push_back(nextBufferId_++);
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

SimpleAudioEngine& SimpleAudioEngine::sharedEngine() {
    if (!shared)
        shared.reset(new SimpleAudioEngine);
    return *shared;
}

void SimpleAudioEngine::end() {
    shared.reset();
    AudioManager::end();
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return effects_.playSound(buffers_.bufferForFile(file, true), 0, pitch, pan, gain, loop);
}

std::unique_ptr<SoundSource> SimpleAudioEngine::soundSourceForFile(const std::string& file) {
    const int id = buffers_.bufferForFile(file, true);
    return id != BufferManager::kNoBuffer ? effects_.soundSourceForSound(id, 0) : nullptr;
}

} // namespace rill
