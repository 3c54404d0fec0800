/*
 * Plays sounds through a fixed pool of OpenAL sources and a growing table of buffers indexed by
 * sound id. A load decodes a file and fills one buffer; playSound then picks a source from a
 * group, attaches the buffer and starts it, while soundSourceForSound reserves a source for a
 * handle instead. The buffer table is guarded by mutexBufferLoad_, since background loads write to
 * it while sounds are played. OpenAL holds an error until it is read, so a stale one is read away
 * before a call whose outcome is tested.
 */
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

constexpr int kInitialBuffers = 64;
constexpr int kBufferGrowth = 16;

// Shared by the class: the rate for the next engine, and whether one was given.
std::atomic<float> mixerSampleRate = 0;
std::atomic<bool> mixerSampleRateSet = false;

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

void SoundEngine::setMixerSampleRate(float rate) {
    // The rate is stored before the flag, so an engine that sees the flag set also sees the rate.
    mixerSampleRate = rate;
    mixerSampleRateSet = true;
}

SoundEngine::SoundEngine() {
    asynchLoadProgress_ = 0;
    bufferTotal_ = kInitialBuffers;
    // The table must have its slots before initOpenAL runs, because that fills slots 0 to 63 with
    // buffers.
    buffers_.resize(kInitialBuffers);
    if (!initOpenAL()) {
        functioning_ = false;
        return;
    }
    // At first one group, id 0, holds all the sources, so sounds can be played without defining
    // groups.
    const int all = sourceTotal_;
    setUpSourceGroups(&all, 1);
    functioning_ = true;
    preMuteGain_ = masterGain();
    mute_ = false;
    enabled_ = true;
    testGetGain();
}

// The device is opened at the mixer rate, where the phone set the rate of its mixer through an extension; it comes
// with its context made current, or not at all.
bool SoundEngine::initOpenAL() {
    const float rate = mixerSampleRateSet ? mixerSampleRate.load() : AudioDevice::kDefaultRate;
    device_ = AudioDevice::acquire(static_cast<int>(rate));
    if (!device_)
        return false;
    generateBuffers(0, bufferTotal_ - 1);
    generateSources();
    alGetError();
    return true;
}

// Makes sources until OpenAL refuses one; sourceTotal_ counts those that work, and they fill the
// front of the array. A source that was made but refused the empty buffer keeps its id, so the
// destructor, which goes by id and not by sourceTotal_, still deletes it.
void SoundEngine::generateSources() {
    int position = 0;
    for (; position < kMaxSources; ++position) {
        SourceInfo& source = sources_[position];
        alGetError();
        alGenSources(1, &source.sourceId);
        if (alGetError() != AL_NO_ERROR)
            break;
        alSourcei(source.sourceId, AL_BUFFER, AL_NONE);
        if (alGetError() != AL_NO_ERROR)
            break;
        source.usable = true;
        ++sourceTotal_;
    }
    for (; position < kMaxSources; ++position)
        sources_[position].usable = false;
}

SoundEngine::BufferInfo SoundEngine::generateBuffer() {
    BufferInfo buffer;
    alGetError();
    alGenBuffers(1, &buffer.bufferId);
    buffer.bufferState = succeeded() ? BufferState::EMPTY : BufferState::FAILED;
    return buffer;
}

void SoundEngine::generateBuffers(int first, int last) {
    for (int index = first; index <= last; ++index)
        buffers_[index] = generateBuffer();
}

/// Whether a source's gain reads back as it was set.
void SoundEngine::testGetGain() {
    constexpr float kProbe = 0.7f;
    const ALuint first = sources_.front().sourceId;
    // Zero goes in first, so that the probe can only be read back if the second write took effect.
    alSourcef(first, AL_GAIN, 0);
    alSourcef(first, AL_GAIN, kProbe);
    getGainWorks_ = sourceFloat(first, AL_GAIN) == kProbe;
}

// The device and its context go when the music channels let them go too.
SoundEngine::~SoundEngine() {
    // Destroying a load asks its thread to stop and waits for it. This comes first because the
    // loaders use this engine and its buffers; a file already being loaded is finished before the
    // thread ends.
    loads_.clear();
    if (!functioning_)
        return;
    stopAllSounds();
    freeSourceGroups();
    for (const SourceInfo& source : sources_) {
        if (source.sourceId == AL_NONE)
            continue;
        // OpenAL will not delete a buffer that is still attached to a source, so the sources let
        // go of theirs and are deleted before the buffers.
        alSourcei(source.sourceId, AL_BUFFER, AL_NONE);
        alDeleteSources(1, &source.sourceId);
        lastErrorCode_ = alGetError();
    }
    for (const BufferInfo& buffer : buffers_)
        alDeleteBuffers(1, &buffer.bufferId);
    buffers_.clear();
}

ALCcontext* SoundEngine::openALContext() const {
    return device_ ? device_->context() : nullptr;
}

// Reading the error also clears it, so this can be asked only once per call; the code stays in
// lastErrorCode_.
bool SoundEngine::succeeded() {
    return (lastErrorCode_ = alGetError()) == AL_NO_ERROR;
}

// Hands out the sources in order, giving each group a range of its own. A size is cut to what is
// left, and a negative one counts as 0: with 8 sources, sizes 5, 6 and 2 give groups of 5, 3 and
// 0.
void SoundEngine::setUpSourceGroups(const int* sizes, int total) {
    sourceGroups_.assign(std::max(total, 0), SourceGroup());
    sourceGroupTotal_ = sourceGroups_.size();
    int first = 0;
    for (int i = 0; i < total; ++i) {
        SourceGroup& group = sourceGroups_[i];
        group.totalSources = std::clamp(sizes[i], 0, sourceTotal_ - first);
        // A status is the source's index shifted left by one, with the lowest bit set while a
        // handle holds it: source 3 is 6 when free and 7 when held.
        for (int j = 0; j < group.totalSources; ++j)
            group.sourceStatuses.push_back((first + j) << 1);
        first += group.totalSources;
    }
}

// A source that a handle holds stays held through a new division, so that no sound is started on it under the
// handle.
void SoundEngine::redefineSourceGroups(const int* sizes, int total) {
    std::vector<int> held;
    if (sourceGroupTotal_ > 0) {
        stopAllSounds();
        for (const SourceGroup& group : sourceGroups_)
            for (const int status : group.sourceStatuses)
                if (status & 1)
                    held.push_back(status >> 1);
        // The groups are made anew, so their blocked and nonInterruptible settings and their
        // search positions do not survive the division.
        freeSourceGroups();
    }
    setUpSourceGroups(sizes, total);
    // A held source that falls in no new group needs no mark, since only sources in a group are
    // ever picked.
    for (const int index : held)
        lockSource(index, true);
}

void SoundEngine::freeSourceGroups() {
    sourceGroups_.clear();
    sourceGroupTotal_ = 0;
}

void SoundEngine::defineSourceGroups(const ValueVector& sizes) {
    std::vector<int> numbers;
    for (const Value& size : sizes) {
        const Value::Type type = size.getType();
        // A value that is not a number becomes an empty group and is not skipped, so the groups
        // after it keep their ids.
        const bool number = type == Value::Type::BYTE || type == Value::Type::INTEGER || type == Value::Type::FLOAT ||
                            type == Value::Type::DOUBLE;
        numbers.push_back(number ? size.asInt() : 0);
    }
    redefineSourceGroups(numbers.data(), static_cast<int>(numbers.size()));
}

void SoundEngine::defineSourceGroups(const int* sizes, int total) {
    redefineSourceGroups(sizes, total);
}

// Searches the group in a circle from startIndex, passing over held sources and, in a
// non-interruptible group, playing ones. Elsewhere a playing source may be returned, and the
// caller has to stop it. In a group of 4 with startIndex 2 and positions 2 and 3 held, the search
// visits 2, 3 and 0, returns the source at 0 and leaves startIndex at 1.
int SoundEngine::getSourceIndexForSourceGroup(int sourceGroupId) {
    constexpr int kNone = static_cast<int>(kNoSource);
    if (!hasGroup(sourceGroupId))
        return kNone;
    SourceGroup& group = sourceGroups_[sourceGroupId];
    if (group.totalSources == 0)
        return kNone;
    int position = group.currentIndex = group.startIndex;
    for (;;) {
        const int status = group.sourceStatuses[position];
        const int index = status >> 1;
        const bool free = (status & 1) == 0 && (!group.nonInterruptible ||
                                                sourceInteger(sources_[index].sourceId, AL_SOURCE_STATE) != AL_PLAYING);
        if (free) {
            group.startIndex = position + 1 == group.totalSources ? 0 : position + 1;
            return index;
        }
        position = group.currentIndex = position + 1 == group.totalSources ? 0 : position + 1;
        // Back at the start, every position has been tried.
        if (position == group.startIndex)
            return kNone;
    }
}

void SoundEngine::lockSource(int sourceIndex, bool lock) {
    for (SourceGroup& group : sourceGroups_) {
        for (int& status : group.sourceStatuses) {
            if (status >> 1 != sourceIndex)
                continue;
            status = lock ? status | 1 : status & ~1;
            // Groups never share a source, so the first match is the only one.
            return;
        }
    }
}

int SoundEngine::bufferTotal() const {
    const std::lock_guard lock(mutexBufferLoad_);
    return bufferTotal_;
}

// Gives a copy made under the lock, so the caller can go on using it even if a background load
// then resizes the table.
std::optional<SoundEngine::BufferInfo> SoundEngine::loadedBuffer(int soundId) const {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || soundId >= bufferTotal_ || buffers_[soundId].bufferState != BufferState::LOADED)
        return std::nullopt;
    return buffers_[soundId];
}

// The factor is one over the bytes that one moment of sound takes: 176400 bytes of 16-bit stereo
// at 44100 Hz last 0.25 * 176400 / 44100 = 1 second. A sound that is not loaded gives -1.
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
    // Decoding happens before the lock is taken, so a slow file does not hold up other users of
    // the table. A file that gives no samples is passed on as null, which marks the slot FAILED.
    const AudioSamples samples =
        GetAudioDataForOpenAL(AudioUtilities::fullPathFromRelativePath(filePath), size, format, rate);
    return loadBufferFromData(soundId, samples.get(), format, size, rate);
}

// The caller must hold mutexBufferLoad_. bufferTotal_ is raised last, and if memory runs out the
// table and its total stay as they were.
bool SoundEngine::resizeBuffers(int increment) {
    try {
        buffers_.resize(bufferTotal_ + increment);
    } catch (const std::bad_alloc&) {
        return false;
    }
    generateBuffers(bufferTotal_, bufferTotal_ + increment - 1);
    bufferTotal_ += increment;
    return true;
}

bool SoundEngine::loadBufferFromData(int soundId, const void* soundData, int format, int size, int freq) {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || !functioning_)
        return false;
    // The table grows in whole steps of 16, far enough to include the id: with 64 slots, id 64
    // adds 16, and id 85 adds (21 / 16 + 1) * 16 = 32.
    if (soundId >= bufferTotal_ && !resizeBuffers(((soundId - bufferTotal_) / kBufferGrowth + 1) * kBufferGrowth))
        return false;
    if (!soundData) {
        buffers_[soundId].bufferState = BufferState::FAILED;
        return false;
    }
    // A slot that is loaded or has failed gets a new buffer first, so a failed id can be tried
    // again. unloadBuffer takes mutexBufferLoad_ a second time on this thread, so the mutex has to
    // be a recursive one.
    if (buffers_[soundId].bufferState != BufferState::EMPTY && !unloadBuffer(soundId))
        return false;

    // The error state is the context's, which the main thread shares with a background load: what is left over is
    // not this load's.
    BufferInfo& buffer = buffers_[soundId];
    alGetError();
    alBufferData(buffer.bufferId, format, soundData, size, freq);
    if (!succeeded()) {
        buffer.bufferState = BufferState::FAILED;
        return false;
    }
    buffer.format = format;
    buffer.sizeInBytes = size;
    buffer.frequencyInHertz = freq;
    buffer.bufferState = BufferState::LOADED;
    return true;
}

// A load starts at once, beside any still running; the threads of those that are over are given back first. The
// event that a load is complete is sent on the main thread, as all the player's events are.
void SoundEngine::loadBuffersAsynchronously(std::vector<BufferLoadRequest> requests) {
    const std::lock_guard lock(loaderLock_);
    asynchLoadProgress_ = 0;
    std::erase_if(loads_, [](const BackgroundLoad& load) { return load.finished->load(); });
    BackgroundLoad& load = loads_.emplace_back();
    // The thread gets its own copy of the finished flag and owns its loader, so it never refers to
    // the entry in loads_.
    load.thread = std::jthread([loader = AsynchBufferLoader(std::move(requests), *this),
                                finished = load.finished](const std::stop_token& stop) mutable {
        loader.main(stop);
        *finished = true;
    });
}

// The scheduler is fetched here, on the thread that asks for the load, so the loading thread need
// not go through the Director.
AsynchBufferLoader::AsynchBufferLoader(std::vector<BufferLoadRequest> loadRequests, SoundEngine& soundEngine)
    : loadRequests_(std::move(loadRequests)),
      soundEngine_(soundEngine),
      mainThread_(Director::getInstance()->getScheduler()) {}

// Each file adds an equal share, whether or not it loads: with 4 files the progress goes up by
// 0.25. An empty list skips the loop, and so the division, and is complete at once. A load that is
// told to stop returns without the event.
void AsynchBufferLoader::main(const std::stop_token& stop) {
    soundEngine_.setAsynchLoadProgress(0);
    for (const BufferLoadRequest& request : loadRequests_) {
        if (stop.stop_requested())
            return;
        soundEngine_.loadBuffer(request.soundId, request.filePath);
        soundEngine_.setAsynchLoadProgress(soundEngine_.asynchLoadProgress() +
                                           1.0f / static_cast<float>(loadRequests_.size()));
    }
    // The added shares may not come to exactly 1 after rounding, so the end is set outright.
    soundEngine_.setAsynchLoadProgress(1);
    mainThread_->performOnMainThread([] { announce(kAudioNotif_AsynchLoadComplete); });
}

// Empties a slot but keeps its id in use, by deleting the buffer and putting a new one in its
// place. True means that the slot is ready for another load.
bool SoundEngine::unloadBuffer(int soundId) {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || soundId >= bufferTotal_)
        return false;

    BufferInfo& buffer = buffers_[soundId];
    for (SourceInfo& source : sources_) {
        if (source.attachedBufferId != buffer.bufferId)
            continue;
        // A playing source refuses a change of buffer, and an attached buffer cannot be deleted,
        // so each user is stopped and detached first.
        alSourceStop(source.sourceId);
        alGetError();
        alSourcei(source.sourceId, AL_BUFFER, AL_NONE);
        if (succeeded())
            source.attachedBufferId = AL_NONE;
    }
    alGetError();
    alDeleteBuffers(1, &buffer.bufferId);
    if (!succeeded()) {
        buffer.bufferState = BufferState::FAILED;
        return false;
    }
    buffer = generateBuffer();
    return buffer.bufferState == BufferState::EMPTY;
}

void SoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible) {
    if (hasGroup(sourceGroupId))
        sourceGroups_[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void SoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled) {
    if (!hasGroup(sourceGroupId))
        return;
    // True blocks the group: its sounds are stopped here, and playSound answers kMuted for it
    // until false is passed. Passing false does not start the stopped sounds again.
    sourceGroups_[sourceGroupId].blocked = enabled;
    if (enabled)
        stopSourceGroup(sourceGroupId);
}

bool SoundEngine::sourceGroupEnabled(int sourceGroupId) const {
    return hasGroup(sourceGroupId) && sourceGroups_[sourceGroupId].blocked;
}

// Only an id inside the table names a buffer.
bool SoundEngine::soundSourceAttachToBuffer(SoundSource& soundSource, int soundId) {
    const std::lock_guard lock(mutexBufferLoad_);
    if (soundId < 0 || soundId >= bufferTotal_)
        return false;
    SourceInfo& source = sources_[soundSource.sourceIndex_];
    const ALuint buffer = buffers_[soundId].bufferId;
    if (sourceInteger(source.sourceId, AL_SOURCE_STATE) == AL_PLAYING)
        alSourceStop(source.sourceId);
    alGetError();
    alSourcei(source.sourceId, AL_BUFFER, static_cast<ALint>(buffer));
    if (!succeeded())
        return false;
    // Recorded only once OpenAL has accepted the buffer; unloadBuffer finds the sources it must
    // detach by this id.
    source.attachedBufferId = buffer;
    soundSource.soundId_ = soundId;
    return true;
}

void SoundEngine::soundSourcePreRelease(SoundSource& soundSource) {
    lockSource(static_cast<int>(soundSource.sourceIndex_), false);
}

// Gives the OpenAL source id, which stopSound, pauseSound and resumeSound take. kMuted means the
// sound was not tried, because the engine is off, the buffer is not loaded or the group is
// blocked; kNoSource means that no source was free or OpenAL refused.
unsigned SoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop) {
    const auto buffer = loadedBuffer(soundId);
    if (!enabled_ || !functioning_ || !buffer || sourceGroupEnabled(sourceGroupId))
        return kMuted;
    const int index = getSourceIndexForSourceGroup(sourceGroupId);
    if (index == static_cast<int>(kNoSource))
        return kNoSource;

    const std::lock_guard lock(mutexBufferLoad_);
    SourceInfo& source = sources_[index];
    alGetError();
    if (sourceInteger(source.sourceId, AL_SOURCE_STATE) == AL_PLAYING)
        alSourceStop(source.sourceId);
    alSourcei(source.sourceId, AL_BUFFER, static_cast<ALint>(buffer->bufferId));
    // With a context, a buffer that cannot be attached refuses the sound, so that the source does not play what it
    // held before; without one all of this fails, and the start below reports the loss. The buffer is recorded as
    // soon as it is attached, played or not, so that unloading it always detaches it first.
    const bool attached = succeeded();
    if (!attached && alcGetCurrentContext())
        return kNoSource;
    if (attached)
        source.attachedBufferId = buffer->bufferId;
    alSourcef(source.sourceId, AL_PITCH, pitch);
    alSourcei(source.sourceId, AL_LOOPING, loop);
    setGain(index, gain);
    // Panning is done by placing the source to the left or right on the x axis.
    alSource3f(source.sourceId, AL_POSITION, pan, 0, 0);
    // Errors from the settings above are dropped, so only the start itself decides the result.
    alGetError();
    alSourcePlay(source.sourceId);

    if (succeeded())
        return source.sourceId;
    if (!alcGetCurrentContext())
        announce(kAudioNotif_BadAlContext);
    return kNoSource;
}

std::unique_ptr<SoundSource> SoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
    if (!functioning_)
        return nullptr;
    const int index = getSourceIndexForSourceGroup(sourceGroupId);
    if (index == static_cast<int>(kNoSource))
        return nullptr;
    auto handle = std::make_unique<SoundSource>(sources_[index].sourceId, index, *this);
    // From here on neither playSound nor another handle can pick this source, until
    // soundSourcePreRelease clears the mark.
    lockSource(index, true);
    if (!soundSourceAttachToBuffer(*handle, soundId))
        return nullptr;
    // The source may still carry the settings of an earlier sound, so they are put back to plain
    // ones.
    handle->setPitch(1);
    handle->setPan(0);
    handle->setGain(1);
    handle->setLooping(false);
    return handle;
}

// Each leaves no error behind.
void SoundEngine::stopSound(unsigned source) {
    if (!functioning_)
        return;
    alSourceStop(source);
    alGetError();
}

void SoundEngine::pauseSound(unsigned source) {
    if (!functioning_)
        return;
    alSourcePause(source);
    alGetError();
}

void SoundEngine::resumeSound(unsigned source) {
    if (!functioning_)
        return;
    // Starting a source that is playing or stopped would play it from the beginning, so only a
    // paused one is started.
    if (sourceInteger(source, AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(source);
    alGetError();
}

void SoundEngine::stopAllSounds() {
    for (int index = 0; index < sourceTotal_; ++index)
        stopSound(sources_[index].sourceId);
}

void SoundEngine::pauseAllSounds() {
    for (int index = 0; index < sourceTotal_; ++index)
        pauseSound(sources_[index].sourceId);
}

void SoundEngine::resumeAllSounds() {
    for (int index = 0; index < sourceTotal_; ++index)
        resumeSound(sources_[index].sourceId);
}

void SoundEngine::stopSourceGroup(int sourceGroupId) {
    if (!functioning_ || !hasGroup(sourceGroupId))
        return;
    for (const int status : sourceGroups_[sourceGroupId].sourceStatuses)
        stopSound(sources_[status >> 1].sourceId);
}

// Keeps the sound's own gain apart from the scaled one that OpenAL gets, so that setListenerGain
// can work it out afresh: 0.5 under a listener gain of 0.4 plays at 0.2, and at 0.5 once the
// listener gain is 1.
void SoundEngine::setGain(int sourceIndex, float gain) {
    SourceInfo& source = sources_[sourceIndex];
    source.gain = gain;
    alSourcef(source.sourceId, AL_GAIN, gain * listenerGain_);
}

void SoundEngine::setListenerGain(float gain) {
    listenerGain_ = gain;
    for (int index = 0; index < sourceTotal_; ++index)
        setGain(index, sources_[index].gain);
}

void SoundEngine::setMasterGain(float gain) {
    // While muted, the new gain is only remembered, and it takes effect when the mute ends.
    if (mute_)
        preMuteGain_ = gain;
    else
        setListenerGain(gain);
}

void SoundEngine::setMute(bool mute) {
    if (mute == mute_)
        return;
    if (mute) {
        // The gain must be saved before setListenerGain overwrites it with 0. The sounds go on
        // playing silently and are heard again, further along, after the mute.
        preMuteGain_ = listenerGain_;
        mute_ = true;
        setListenerGain(0);
    } else {
        mute_ = false;
        setListenerGain(preMuteGain_);
    }
}

void SoundEngine::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Switching off stops the sounds for good; switching on only lets new ones start.
    if (!enabled)
        stopAllSounds();
}

} // namespace rill
