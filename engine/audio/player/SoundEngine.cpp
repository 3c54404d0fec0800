#include "engine/audio/player/SoundEngine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAL.h"
#include "engine/audio/player/AudioUtilities.h"
#include "engine/audio/player/SoundSource.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

#include <algorithm>

namespace rill {

namespace {

constexpr std::size_t kInitialBuffers = 64;
constexpr std::size_t kBufferGrowth = 16;

std::atomic<int> mixerSampleRate = AudioDevice::kDefaultRate;

void announce(std::string_view event) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

/// Seconds per byte and hertz; 0 for a format of other samples.
float durationFactor(int format) {
    switch (format) {
    case AL_FORMAT_MONO8:
        return 1;
    case AL_FORMAT_MONO16:
    case AL_FORMAT_STEREO8:
        return 0.5f;
    case AL_FORMAT_STEREO16:
        return 0.25f;
    default:
        return 0;
    }
}

} // namespace

void SoundEngine::setMixerSampleRate(int rate) {
    mixerSampleRate = rate;
}

SoundEngine::SoundEngine() : device_(AudioDevice::acquire(mixerSampleRate)) {
    // The table is there even without a device, with entries that hold no buffer.
    buffers_.resize(kInitialBuffers);
    if (!device_)
        return;
    for (Buffer& buffer : buffers_)
        buffer = generateBuffer();
    generateSources();
    groups_.push_back({sources_});
    testGetGain();
}

/// Whether a source's gain reads back as it was set.
void SoundEngine::testGetGain() {
    if (sources_.empty())
        return;
    constexpr float kProbe = 0.7f;
    alSourcef(sources_.front().sourceId, AL_GAIN, 0);
    alSourcef(sources_.front().sourceId, AL_GAIN, kProbe);
    getGainWorks_ = sourceFloat(sources_.front().sourceId, AL_GAIN) == kProbe;
}

SoundEngine::~SoundEngine() {
    loader_ = {};
    if (!device_)
        return;
    for (const Source& source : sources_)
        alDeleteSources(1, &source.sourceId);
    for (const Buffer& buffer : buffers_)
        alDeleteBuffers(1, &buffer.bufferId);
}

ALCcontext* SoundEngine::openALContext() const {
    return device_ ? device_->context() : nullptr;
}

bool SoundEngine::succeeded() {
    return (lastErrorCode_ = alGetError()) == AL_NO_ERROR;
}

void SoundEngine::generateSources() {
    alGetError();
    while (sourceTotal() < kMaxSources) {
        Source source;
        alGenSources(1, &source.sourceId);
        if (alGetError() != AL_NO_ERROR)
            break;
        alSourcei(source.sourceId, AL_BUFFER, AL_NONE);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteSources(1, &source.sourceId);
            break;
        }
        sources_.push_back(source);
    }
}

SoundEngine::Buffer SoundEngine::generateBuffer() {
    Buffer buffer;
    alGetError();
    alGenBuffers(1, &buffer.bufferId);
    buffer.bufferState = succeeded() ? BufferState::EMPTY : BufferState::FAILED;
    return buffer;
}

void SoundEngine::generateBuffers(std::size_t total) {
    while (buffers_.size() < total)
        buffers_.push_back(generateBuffer());
}

int SoundEngine::bufferTotal() const {
    const std::lock_guard lock(mutexBufferLoad_);
    return static_cast<int>(buffers_.size());
}

std::optional<SoundEngine::Buffer> SoundEngine::loadedBuffer(int soundId) const {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || soundId >= bufferTotal() || buffers_[soundId].bufferState != BufferState::LOADED)
        return std::nullopt;
    return buffers_[soundId];
}

float SoundEngine::bufferDurationInSeconds(int soundId) const {
    const auto buffer = loadedBuffer(soundId);
    return buffer ? durationFactor(buffer->format) * static_cast<float>(buffer->sizeInBytes) /
                        static_cast<float>(buffer->frequencyInHertz)
                  : -1;
}

bool SoundEngine::loadBuffer(int soundId, const std::string& filePath) {
    ALsizei size = 0;
    ALenum format = 0;
    ALsizei rate = 0;
    const AudioSamples samples =
        GetAudioDataForOpenAL(AudioUtilities::fullPathFromRelativePath(filePath), size, format, rate);
    return loadBufferFromData(soundId, std::span<const std::uint8_t>(samples.get(), samples ? size : 0), format, rate);
}

bool SoundEngine::loadBufferFromData(int soundId, std::span<const std::uint8_t> samples, int format, int frequency) {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || !functioning())
        return false;
    generateBuffers((soundId / kBufferGrowth + 1) * kBufferGrowth);

    Buffer& buffer = buffers_[soundId];
    if (samples.empty()) {
        buffer.bufferState = BufferState::FAILED;
        return false;
    }
    if (buffer.bufferState != BufferState::EMPTY && !unloadBuffer(soundId))
        return false;

    const auto size = static_cast<int>(samples.size());
    alGetError();
    alBufferData(buffer.bufferId, format, samples.data(), size, frequency);
    buffer = {buffer.bufferId, succeeded() ? BufferState::LOADED : BufferState::FAILED, format, size, frequency};
    return buffer.bufferState == BufferState::LOADED;
}

// A load waits for the one before it to end, so that the progress is of one load only, and the event that it is
// complete is sent on the main thread, as all the player's events are.
void SoundEngine::loadBuffersAsynchronously(std::vector<BufferLoadRequest> requests) {
    if (loader_.joinable())
        loader_.join();
    asynchLoadProgress_ = 0;
    loaderScheduler_ = Director::getInstance()->getScheduler();
    loader_ = std::jthread([this, requests = std::move(requests)](const std::stop_token& stop) {
        for (const auto& request : requests) {
            if (stop.stop_requested())
                return;
            loadBuffer(request.soundId, request.filePath);
            asynchLoadProgress_ += 1.0f / requests.size();
        }
        asynchLoadProgress_ = 1;
        loaderScheduler_->performOnMainThread([] { announce(kAudioNotif_AsynchLoadComplete); });
    });
}

bool SoundEngine::unloadBuffer(int soundId) {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || soundId >= bufferTotal())
        return false;

    Buffer& buffer = buffers_[soundId];
    alGetError();
    for (Source& source : sources_) {
        if (source.attachedBufferId != buffer.bufferId)
            continue;
        alSourceStop(source.sourceId);
        alSourcei(source.sourceId, AL_BUFFER, AL_NONE);
        if (succeeded())
            source.attachedBufferId = AL_NONE;
    }
    alDeleteBuffers(1, &buffer.bufferId);
    buffer = succeeded() ? generateBuffer() : Buffer{buffer.bufferId, BufferState::FAILED};
    return buffer.bufferState == BufferState::EMPTY;
}

// A source that a handle holds stays held through a new division.
void SoundEngine::defineSourceGroups(std::span<const int> sizes) {
    stopAllSounds();
    groups_.clear();
    std::span<Source> left = sources_;
    for (const int size : sizes) {
        groups_.push_back({left.first(std::clamp<std::ptrdiff_t>(size, 0, std::ssize(left)))});
        left = left.subspan(groups_.back().sources.size());
    }
}

void SoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool nonInterruptible) {
    if (hasGroup(sourceGroupId))
        groups_[sourceGroupId].nonInterruptible = nonInterruptible;
}

void SoundEngine::setSourceGroupEnabled(int sourceGroupId, bool blocked) {
    if (hasGroup(sourceGroupId))
        groups_[sourceGroupId].blocked = blocked;
    if (blocked)
        stopSourceGroup(sourceGroupId);
}

bool SoundEngine::sourceGroupEnabled(int sourceGroupId) const {
    return hasGroup(sourceGroupId) && groups_[sourceGroupId].blocked;
}

SoundEngine::Source* SoundEngine::chooseSource(int sourceGroupId) {
    if (!hasGroup(sourceGroupId))
        return nullptr;
    Group& group = groups_[sourceGroupId];
    for (std::size_t step = 0; step < group.sources.size(); ++step) {
        const std::size_t index = (group.next + step) % group.sources.size();
        Source& source = group.sources[index];
        if (source.locked || (group.nonInterruptible && sourceInteger(source.sourceId, AL_SOURCE_STATE) == AL_PLAYING))
            continue;
        group.next = index + 1;
        return &source;
    }
    return nullptr;
}

// Only a loaded sound is attached: an id outside the table names no buffer. The buffer is recorded as soon as it is
// attached, played or not, so that unloading it always detaches it first.
bool SoundEngine::soundSourceAttachToBuffer(Source& source, int soundId) {
    const std::lock_guard lock(mutexBufferLoad_);
    const auto buffer = loadedBuffer(soundId);
    if (!buffer)
        return false;
    alSourceStop(source.sourceId);
    alGetError();
    alSourcei(source.sourceId, AL_BUFFER, static_cast<ALint>(buffer->bufferId));
    if (!succeeded())
        return false;
    source.attachedBufferId = buffer->bufferId;
    return true;
}

bool SoundEngine::start(const Source& source) {
    alGetError();
    alSourcePlay(source.sourceId);
    if (succeeded())
        return true;
    if (!alcGetCurrentContext())
        announce(kAudioNotif_BadAlContext);
    return false;
}

unsigned SoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop) {
    if (!enabled() || !validateBufferId(soundId) || sourceGroupEnabled(sourceGroupId))
        return kMuted;
    Source* source = chooseSource(sourceGroupId);
    if (!source)
        return kNoSource;

    // Without a context all of this fails, and it is `start` that reports the loss. With one, a buffer that cannot be
    // attached refuses the sound, so that the source does not play what it held before.
    if (!soundSourceAttachToBuffer(*source, soundId) && alcGetCurrentContext())
        return kNoSource;
    alSourcef(source->sourceId, AL_PITCH, pitch);
    alSourcei(source->sourceId, AL_LOOPING, loop);
    alSource3f(source->sourceId, AL_POSITION, pan, 0, 0);
    setGain(*source, gain);
    return start(*source) ? source->sourceId : kNoSource;
}

std::unique_ptr<SoundSource> SoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
    Source* source = chooseSource(sourceGroupId);
    auto handle = source ? std::make_unique<SoundSource>(*this, *source) : nullptr;
    return handle && handle->setSoundId(soundId) ? std::move(handle) : nullptr;
}

// Each leaves no error behind.
void SoundEngine::stopSound(unsigned source) {
    if (!functioning())
        return;
    alSourceStop(source);
    alGetError();
}

void SoundEngine::pauseSound(unsigned source) {
    if (!functioning())
        return;
    alSourcePause(source);
    alGetError();
}

void SoundEngine::resumeSound(unsigned source) {
    if (!functioning())
        return;
    if (sourceInteger(source, AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(source);
    alGetError();
}

void SoundEngine::forEverySource(void (SoundEngine::*operation)(unsigned)) {
    for (const Source& source : sources_)
        (this->*operation)(source.sourceId);
}

void SoundEngine::stopSourceGroup(int sourceGroupId) {
    if (!hasGroup(sourceGroupId))
        return;
    for (const Source& source : groups_[sourceGroupId].sources)
        stopSound(source.sourceId);
}

// The device also carries the music, so the master gain goes into each source instead of the shared listener.
void SoundEngine::setGain(Source& source, float gain) {
    source.gain = gain;
    alSourcef(source.sourceId, AL_GAIN, mute() ? 0 : gain * masterGain_);
}

void SoundEngine::setMasterGain(float gain) {
    masterGain_ = gain;
    for (Source& source : sources_)
        setGain(source, source.gain);
}

void SoundEngine::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    setMasterGain(masterGain_);
}

void SoundEngine::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        stopAllSounds();
}

} // namespace rill
