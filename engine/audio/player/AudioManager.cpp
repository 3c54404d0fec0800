/*
 * Keeps one shared manager that ties the effects engine and two streaming channels to the audio
 * session. The manager is made on first request, or in a frame after an engine opening on another
 * thread is ready, and from then on a per-frame update drives the device and both channels.
 * Session events lead either to the interruption pair, which holds the channels and drops the
 * OpenAL context until the end, or to the application-state pair, which follows the resign
 * behaviour. The category chosen from the mode decides whether background music may play at all.
 */
#include "engine/audio/player/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAL.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"

#include <chrono>
#include <future>
#include <utility>

namespace rill {

namespace {

using Category = AudioSession::Category;

constexpr int kActivationRetries = 10;
constexpr std::chrono::milliseconds kActivationPause{500};

AudioManager* shared = nullptr;
AudioManagerMode configuredMode = AudioManagerMode::EFFECTS_AND_MUSIC_IF_NO_OTHER_AUDIO;
// Valid from the start of an asynchronous opening until `get` takes the engine or `end` drops it;
// `sharedManagerState` reads that validity as INITIALISING.
std::future<std::unique_ptr<SoundEngine>> openingEngine;

// Ambient is also the answer that forbids background music in `setMode`. In the default mode with
// other audio playing the result is therefore Ambient and no music; without other audio it is
// SoloAmbient and music is allowed.
Category categoryFor(AudioManagerMode mode, bool otherAudioPlaying) {
    switch (mode) {
    case AudioManagerMode::EFFECTS_ONLY:
        return Category::Ambient;
    case AudioManagerMode::EFFECTS_AND_MUSIC:
        return Category::SoloAmbient;
    case AudioManagerMode::MEDIA_PLAYBACK:
        return Category::Playback;
    case AudioManagerMode::PLAY_AND_RECORD:
        return Category::PlayAndRecord;
    default:
        return otherAudioPlaying ? Category::Ambient : Category::SoloAmbient;
    }
}

} // namespace

AudioManager& AudioManager::sharedManager() {
    if (!shared) {
        // If the engine is still being opened, `get` blocks until it is ready, and leaves the
        // future invalid. `shared` is set before the event goes out, so a listener that calls
        // `sharedManager` gets this manager and does not make a second one.
        shared = new AudioManager(configuredMode, openingEngine.valid() ? openingEngine.get() : nullptr);
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kAudioNotif_AudioManagerInitialised);
    }
    return *shared;
}

// After `end` there is no manager, and the state says so: a later `initAsynchronously` starts again.
AudioManagerState AudioManager::sharedManagerState() {
    if (shared)
        return AudioManagerState::INITIALISED;
    return openingEngine.valid() ? AudioManagerState::INITIALISING : AudioManagerState::UNINITIALISED;
}

void AudioManager::configure(AudioManagerMode mode) {
    configuredMode = mode;
}

void AudioManager::initAsynchronously(AudioManagerMode mode) {
    if (sharedManagerState() != AudioManagerState::UNINITIALISED)
        return;
    configure(mode);
    openingEngine = std::async(std::launch::async, [] { return std::make_unique<SoundEngine>(); });

    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const auto finishWhenOpen = [scheduler](float) {
        // A wait of zero seconds only polls, so a slow opening never holds up a frame. The future
        // also turns invalid when someone else calls `sharedManager` or `end` first, and then the
        // callback just unschedules itself.
        if (openingEngine.valid() && openingEngine.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sharedManager();
        if (!openingEngine.valid())
            scheduler->unscheduleUpdate(&openingEngine);
    };
    scheduler->schedulePerFrame(finishWhenOpen, &openingEngine, 0, false);
}

void AudioManager::end() {
    // Dropping a future from `std::async` waits for its task, so this can block while a device is
    // still being opened. `shared` becomes null before the destructor runs, which is what `update`
    // relies on to notice the end.
    openingEngine = {};
    delete std::exchange(shared, nullptr);
}

// Members are initialised in the order of their declaration. `setMode` runs inside the initialiser
// of `soundEngine_`, so the category and music flags it writes must stay declared before the
// engine, or their default values would overwrite its results. The channels need the engine's
// device and so come after it.
AudioManager::AudioManager(AudioManagerMode mode, std::unique_ptr<SoundEngine> engine)
    : sessionObserver_(std::in_place, [this](AudioSession::Event event) { onSessionEvent(event); }),
      mode_(mode),
      // The session takes the mode's category before the engine is opened.
      soundEngine_((setMode(mode), engine ? std::move(engine) : std::make_unique<SoundEngine>())),
      audioSourceChannels_{LongAudioSource(soundEngine_->device()), LongAudioSource(soundEngine_->device())},
      backgroundMusic_(&audioSourceChannels_[0]),
      scheduler_(Director::getInstance()->getScheduler()),
      badContextListener_(kAudioNotif_BadAlContext, [this](EventCustom*) { badAlContextHandler(); }) {
    audioSourceChannels_[0].setBackgroundMusic(true);
    backgroundMusic_->setDelegate(this);
    scheduler_->schedulePerFrame([this](float) { update(); }, this, 0, false);
}

AudioManager::~AudioManager() {
    stopBackgroundMusic();
    scheduler_->unscheduleUpdate(this);
    if (soundEngine_->functioning())
        alcMakeContextCurrent(soundEngine_->openALContext()); // An interruption may have taken it away.
    soundEngine_.reset();
    badContextListener_.reset();
    sessionObserver_.reset();
    audioSessionSetActive(false);
    // The channels go last; their streams keep the device open until then.
}

void AudioManager::update() {
    // The device goes first, so that the channels see in this same frame which streams have run
    // out.
    if (const auto& device = soundEngine_->device())
        device->update();
    for (LongAudioSource& channel : audioSourceChannels_) {
        channel.update();
        // `shared` is static, so this test is valid even when `this` has been deleted; going on
        // with the loop would touch destroyed channels.
        if (shared != this) // Whoever heard of the sound's end has ended the manager.
            return;
    }
}

void AudioManager::setMode(AudioManagerMode mode) {
    mode_ = mode;
    // Other audio is looked at afresh on each call, so the same mode can give another category
    // later. Music already playing is not halted here.
    audioSessionCategory_ = categoryFor(mode, isOtherAudioPlaying());
    willPlayBackgroundMusic_ = audioSessionCategory_ != Category::Ambient;
    audioSessionSetCategory(audioSessionCategory_);
}

bool AudioManager::audioSessionSetActive(bool active) {
    if (!AudioSession::shared().setActive(active))
        return false;
    audioSessionActive_ = active;
    return true;
}

void AudioManager::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    soundEngine_->setMute(mute);
    for (LongAudioSource& channel : audioSourceChannels_)
        channel.setMute(mute);
}

void AudioManager::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    soundEngine_->setEnabled(enabled);
    for (LongAudioSource& channel : audioSourceChannels_)
        channel.setEnabled(enabled);
}

LongAudioSource& AudioManager::audioSourceLoad(const std::string& filePath, int channel) {
    audioSourceForChannel(channel).load(filePath);
    return audioSourceForChannel(channel);
}

void AudioManager::playBackgroundMusic(const std::string& filePath, bool loop) {
    LongAudioSource& music = backgroundMusic();
    music.load(filePath);
    // This follows the load because `load` gives the new player the channel's former loop count.
    music.setNumberOfLoops(loop ? SoundStream::kForever : 0);
    if (willPlayBackgroundMusic_ && !mute_)
        music.play();
    else if (music.isPlaying()) // Loading the same file again has started it, which the mode or the mute forbids.
        music.pause();
}

void AudioManager::resumeBackgroundMusic() {
    // `stop` clears the paused mark, so only music that was paused goes on here, not music that
    // was stopped.
    if (willPlayBackgroundMusic_ && !mute_ && backgroundMusic().paused())
        backgroundMusic().resume();
}

void AudioManager::audioSourceDidFinishPlaying(LongAudioSource&) {
    // The listener is copied first, because it may replace itself or end the manager while it
    // runs.
    if (const auto listener = backgroundMusicCompletionListener_)
        listener();
}

void AudioManager::setResignBehavior(ResignBehavior behavior, bool autoHandle) {
    // Once switched on, observing stays on: a later call with `autoHandle` false changes only the
    // behaviour.
    isObservingAppEvents_ |= autoHandle;
    resignBehavior_ = behavior;
}

void AudioManager::applicationWillResignActive() {
    resigned_ = true;
    // Set directly and not through `setMode`, so `mode_` and the music flag keep their values for
    // the return.
    audioSessionSetCategory(Category::Ambient);
    if (resignBehavior_ == ResignBehavior::STOP_ALL) {
        for (LongAudioSource& source : audioSourceChannels_)
            source.stop();
    } else if (resignBehavior_ == ResignBehavior::AUTO_RESUME) {
        for (LongAudioSource& source : audioSourceChannels_) {
            // The mark is set per channel, so only what was playing comes back. A channel that was
            // merely paused is stopped instead, and `resume` will not start it.
            source.setSystemPaused(source.isPlaying());
            if (source.systemPaused()) {
                source.setSystemPauseLocation(source.currentTime());
                source.pause();
            } else {
                source.stop();
            }
        }
    }
}

void AudioManager::applicationDidBecomeActive() {
    // Does nothing without a preceding resign, for example on the first activation after launch.
    if (!std::exchange(resigned_, false))
        return;
    setMode(mode_);
    if (resignBehavior_ != ResignBehavior::AUTO_RESUME || !willPlayBackgroundMusic_)
        return;
    for (LongAudioSource& source : audioSourceChannels_) {
        if (source.systemPaused()) {
            // `resume` leaves the system's mark in place, so it is cleared separately.
            source.resume();
            source.setSystemPaused(false);
        }
    }
}

void AudioManager::onSessionEvent(AudioSession::Event event) {
    using enum AudioSession::Event;
    if (event == InterruptionBegan)
        audioSessionInterrupted();
    else if (event == InterruptionEnded)
        audioSessionResumed();
    else if (isObservingAppEvents_ && event == WillResignActive)
        applicationWillResignActive();
    else if (isObservingAppEvents_ && event == DidBecomeActive)
        applicationDidBecomeActive();
    else if (isObservingAppEvents_ && event == WillTerminate)
        applicationWillTerminate();
}

void AudioManager::audioSessionInterrupted() {
    // A second beginning without an end between them is ignored.
    if (std::exchange(interrupted_, true))
        return;
    // The channels are held first, while session and context still work; each remembers for itself
    // whether it was playing.
    for (LongAudioSource& channel : audioSourceChannels_)
        channel.audioPlayerBeginInterruption();
    audioSessionSetActive(false);
    if (alcGetCurrentContext()) {
        alcMakeContextCurrent(nullptr);
        alGetError();
    }
}

void AudioManager::audioSessionResumed() {
    if (!std::exchange(interrupted_, false))
        return;
    // One attempt and up to ten retries, each after a pause of 500 ms, so a session that keeps
    // refusing blocks the caller for about five seconds. The context and channels are then
    // restored regardless.
    for (int retry = 0; !audioSessionSetActive(true) && retry < kActivationRetries; ++retry)
        std::this_thread::sleep_for(kActivationPause);
    if (!alcGetCurrentContext()) {
        alcMakeContextCurrent(soundEngine_->openALContext());
        // Reading the error clears it, so a later check does not report an old one.
        alGetError();
    }
    for (LongAudioSource& channel : audioSourceChannels_) {
        // Music that the mode forbids stays held, while the other channel goes on.
        if (willPlayBackgroundMusic_ || !channel.backgroundMusic())
            channel.audioPlayerEndInterruption();
    }
}

void AudioManager::badAlContextHandler() {
    // Restores only during an interruption, since `audioSessionResumed` returns at once otherwise.
    // The regular end event that follows then finds nothing left to do.
    if (!alcGetCurrentContext())
        audioSessionResumed();
}

} // namespace rill
