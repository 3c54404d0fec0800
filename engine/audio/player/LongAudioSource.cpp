/*
 * Plays one file through a replaceable stream player. The transport calls all go through
 * `setRunning`, which notes whether the sound ought to be playing; `update` compares that with the
 * player to find a natural end. The paused, stopped and system marks do not drive the player, but
 * tell later calls what may go on.
 */
#include "engine/audio/player/LongAudioSource.h"

#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/player/AudioUtilities.h"

namespace rill {

LongAudioSource::LongAudioSource(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {}

LongAudioSource::~LongAudioSource() = default;

void LongAudioSource::load(const std::string& filePath) {
    if (state_ == LongAudioSourceState::LOADED && filePath == filePath_) {
        // With the same file the rewind starts it again if the source is enabled, whereas a newly
        // loaded file waits for `play`.
        pause();
        rewind();
    } else {
        setRunning(false);
        filePath_ = filePath;
        auto decoder = device_ ? SoundDecoder::open(AudioUtilities::fullPathFromRelativePath(filePath)) : nullptr;
        player_ = decoder ? std::make_unique<SoundStream>(device_, std::move(decoder)) : nullptr;
        if (player_ && delegate_)
            delegate_->audioSourceFileDidChange(*this);
    }
    // Through setVolume, so that a muted source stays silent with its new player.
    setVolume(volume_);
    setNumberOfLoops(numberOfLoops_);
    state_ = LongAudioSourceState::LOADED;
}

bool LongAudioSource::setRunning(bool running) {
    // Any command given during an interruption cancels the hold, so its end does not restart a
    // sound that was paused meanwhile.
    interrupted_ = false;
    running_ = running && player_;
    if (player_)
        running ? player_->play() : player_->pause();
    return player_ != nullptr;
}

bool LongAudioSource::play() {
    if (!enabled())
        return false;
    paused_ = stopped_ = systemPaused_ = false;
    return setRunning(true);
}

bool LongAudioSource::pause() {
    paused_ = true;
    return setRunning(false);
}

// The player keeps its place when stopped, as the platform's does; only a rewind or a new load goes back.
bool LongAudioSource::stop() {
    paused_ = false;
    stopped_ = true;
    return setRunning(false);
}

bool LongAudioSource::rewind() {
    paused_ = stopped_ = false;
    if (player_)
        player_->stop();
    return setRunning(enabled());
}

// A disabled source stays silent here too.
void LongAudioSource::resume() {
    if (stopped_ || !enabled())
        return;
    paused_ = false;
    setRunning(true);
}

bool LongAudioSource::isPlaying() const {
    return state_ == LongAudioSourceState::LOADED && player_ && player_->isPlaying();
}

double LongAudioSource::currentTime() const {
    return player_ ? player_->position() : 0;
}

void LongAudioSource::setVolume(float volume) {
    volume_ = volume;
    if (player_)
        player_->setVolume(mute() ? 0 : volume);
}

void LongAudioSource::setNumberOfLoops(int loops) {
    numberOfLoops_ = loops;
    if (player_)
        player_->setLoopCount(loops);
}

void LongAudioSource::update() {
    // A halt on command has already cleared `running_`, so only a sound that ran out gets past
    // this line.
    if (!running_ || isPlaying())
        return;
    // Cleared before the call, so the end is told once and the delegate may start the source anew.
    // The delegate may also destroy it, so nothing may follow the call.
    running_ = false;
    if (delegate_)
        delegate_->audioSourceDidFinishPlaying(*this);
}

void LongAudioSource::audioPlayerBeginInterruption() {
    if (!isPlaying())
        return;
    setRunning(false);
    // Must come after `setRunning`, which clears this mark.
    interrupted_ = true;
}

void LongAudioSource::audioPlayerEndInterruption() {
    if (interrupted_)
        setRunning(true);
}

void LongAudioSource::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    setVolume(volume_);
}

// A rewind plays only what is enabled, so here it goes back without playing.
void LongAudioSource::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled)
        return;
    pause();
    rewind();
}

} // namespace rill
