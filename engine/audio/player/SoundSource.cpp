/*
 * Controls one OpenAL source by its name and keeps its mute and enabled state. Playback, pitch,
 * pan and looping commands run through `call`, which records OpenAL's error for `lastError`, while
 * queries read OpenAL directly and leave that error alone. Gain and the attached sound go through
 * the engine, which keeps its own record for each source index.
 */
#include "engine/audio/player/SoundSource.h"

#include "engine/audio/OpenAL.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace rill {

template <class Function, class... Args>
bool SoundSource::call(Function function, Args... args) {
    // OpenAL holds an error until it is read, so this drops one left by an earlier call; otherwise
    // it would be blamed on `function`.
    alGetError();
    function(sourceId_, args...);
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

SoundSource::SoundSource(unsigned sourceId, unsigned sourceIndex, SoundEngine& engine)
    : sourceId_(sourceId), sourceIndex_(sourceIndex), engine_(engine) {
    enabled_ = true;
    mute_ = false;
    preMuteGain_ = gain();
}

bool SoundSource::play() {
    if (!enabled_)
        return false;
    if (call(alSourcePlay))
        return true;
    // Looked at only after a failure: with no current context, listeners are told through an
    // event.
    if (!alcGetCurrentContext())
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kAudioNotif_BadAlContext);
    return false;
}

bool SoundSource::pause() {
    return call(alSourcePause);
}

bool SoundSource::stop() {
    return call(alSourceStop);
}

bool SoundSource::rewind() {
    return call(alSourceRewind);
}

bool SoundSource::isPlaying() const {
    return sourceInteger(sourceId_, AL_SOURCE_STATE) == AL_PLAYING;
}

bool SoundSource::setSoundId(int soundId) {
    return engine_.soundSourceAttachToBuffer(*this, soundId);
}

void SoundSource::setPitch(float pitch) {
    call(alSourcef, AL_PITCH, pitch);
}

float SoundSource::pitch() const {
    return sourceFloat(sourceId_, AL_PITCH);
}

// The engine puts its master gain into every source's, so the source's own is the engine's record of it.
void SoundSource::setGain(float gain) {
    if (mute_) {
        preMuteGain_ = gain;
        return;
    }
    // The lambda ignores the source name that `call` passes, since the engine finds the source by
    // index.
    call([this, gain](ALuint) { engine_.setGain(static_cast<int>(sourceIndex_), gain); });
}

float SoundSource::gain() const {
    return mute_ ? preMuteGain_ : engine_.sources_[sourceIndex_].gain;
}

void SoundSource::setPan(float pan) {
    call(alSource3f, AL_POSITION, pan, 0.0f, 0.0f);
}

float SoundSource::pan() const {
    ALfloat position[3] = {};
    alGetSourcefv(sourceId_, AL_POSITION, position);
    return position[0];
}

void SoundSource::setLooping(bool looping) {
    call(alSourcei, AL_LOOPING, looping);
}

bool SoundSource::looping() const {
    return sourceInteger(sourceId_, AL_LOOPING) == AL_TRUE;
}

void SoundSource::setMute(bool mute) {
    if (mute == mute_)
        return;
    if (mute) {
        preMuteGain_ = gain();
        // Must come before the flag is set, because a muted `setGain` only stores its value. From
        // gain 0.8, 0.8 is kept, the engine gets 0, and `gain` still reports 0.8.
        setGain(0);
        mute_ = true;
    } else {
        // Cleared first, so that the kept gain reaches the engine.
        mute_ = false;
        setGain(preMuteGain_);
    }
}

void SoundSource::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        stop();
}

} // namespace rill
