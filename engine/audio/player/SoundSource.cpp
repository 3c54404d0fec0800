#include "engine/audio/player/SoundSource.h"

#include "engine/audio/OpenAL.h"

namespace rill {

template <class Function, class... Args>
bool SoundSource::call(Function function, Args... args) {
    alGetError();
    function(source_.sourceId, args...);
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

SoundSource::SoundSource(SoundEngine& engine, SoundEngine::Source& source) : engine_(engine), source_(source) {
    source_.locked = true;
    setPitch(1);
    setPan(0);
    setGain(1);
    setLooping(false);
}

bool SoundSource::play() {
    if (!enabled())
        return false;
    const bool started = engine_.start(source_);
    lastError_ = engine_.lastErrorCode();
    return started;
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
    return sourceInteger(source_.sourceId, AL_SOURCE_STATE) == AL_PLAYING;
}

bool SoundSource::setSoundId(int soundId) {
    if (!engine_.soundSourceAttachToBuffer(source_, soundId))
        return false;
    soundId_ = soundId;
    return true;
}

void SoundSource::setPitch(float pitch) {
    call(alSourcef, AL_PITCH, pitch);
}

float SoundSource::pitch() const {
    return sourceFloat(source_.sourceId, AL_PITCH);
}

void SoundSource::setGain(float gain) {
    gain_ = gain;
    call([this](ALuint) { engine_.setGain(source_, mute() ? 0 : gain_); });
}

void SoundSource::setPan(float pan) {
    call(alSource3f, AL_POSITION, pan, 0.0f, 0.0f);
}

float SoundSource::pan() const {
    ALfloat position[3] = {};
    alGetSourcefv(source_.sourceId, AL_POSITION, position);
    return position[0];
}

void SoundSource::setLooping(bool looping) {
    call(alSourcei, AL_LOOPING, looping);
}

bool SoundSource::looping() const {
    return sourceInteger(source_.sourceId, AL_LOOPING) == AL_TRUE;
}

void SoundSource::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    setGain(gain_);
}

void SoundSource::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        stop();
}

} // namespace rill
