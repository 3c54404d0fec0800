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
std::future<std::unique_ptr<SoundEngine>> openingEngine;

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
        auto engine = openingEngine.valid() ? openingEngine.get() : std::make_unique<SoundEngine>();
        shared = new AudioManager(configuredMode, std::move(engine));
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kAudioNotif_AudioManagerInitialised);
    }
    return *shared;
}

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
        if (openingEngine.valid() && openingEngine.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sharedManager();
        if (!openingEngine.valid())
            scheduler->unscheduleUpdate(&openingEngine);
    };
    scheduler->schedulePerFrame(finishWhenOpen, &openingEngine, 0, false);
}

void AudioManager::end() {
    openingEngine = {};
    delete std::exchange(shared, nullptr);
}

AudioManager::AudioManager(AudioManagerMode mode, std::unique_ptr<SoundEngine> engine)
    : soundEngine_(std::move(engine)),
      audioSourceChannels_{Channel{LongAudioSource(soundEngine_->device())},
                           Channel{LongAudioSource(soundEngine_->device())}},
      mode_(mode),
      scheduler_(Director::getInstance()->getScheduler()),
      sessionObserver_([this](AudioSession::Event event) { onSessionEvent(event); }),
      badContextListener_(kAudioNotif_BadAlContext, [this](EventCustom*) { badAlContextHandler(); }) {
    setMode(mode);
    addAudioInterruptTarget(*soundEngine_);
    for (Channel& channel : audioSourceChannels_)
        addAudioInterruptTarget(channel.source);
    backgroundMusic().setBackgroundMusic(true);
    backgroundMusic().setDelegate(this);
    scheduler_->schedulePerFrame([this](float) { update(); }, this, 0, false);
}

AudioManager::~AudioManager() {
    stopBackgroundMusic();
    scheduler_->unscheduleUpdate(this);
    if (soundEngine_->functioning())
        alcMakeContextCurrent(soundEngine_->openALContext()); // An interruption may have taken it away.
    audioSessionSetActive(false);
}

void AudioManager::update() {
    if (const auto& device = soundEngine_->device())
        device->update();
    for (Channel& channel : audioSourceChannels_) {
        channel.source.update();
        if (shared != this) // Whoever heard of the sound's end has ended the manager.
            return;
    }
}

void AudioManager::setMode(AudioManagerMode mode) {
    mode_ = mode;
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

LongAudioSource& AudioManager::audioSourceLoad(const std::string& filePath, int channel) {
    audioSourceForChannel(channel).load(filePath);
    return audioSourceForChannel(channel);
}

void AudioManager::playBackgroundMusic(const std::string& filePath, bool loop) {
    LongAudioSource& music = backgroundMusic();
    music.load(filePath);
    music.setNumberOfLoops(loop ? SoundStream::kForever : 0);
    if (willPlayBackgroundMusic_ && !mute())
        music.play();
    else if (music.isPlaying()) // Loading the same file again has started it, which the mode or the mute forbids.
        music.pause();
}

void AudioManager::resumeBackgroundMusic() {
    if (willPlayBackgroundMusic_ && !mute() && backgroundMusic().paused())
        backgroundMusic().resume();
}

void AudioManager::audioSourceDidFinishPlaying(LongAudioSource&) {
    if (const auto listener = backgroundMusicCompletionListener_)
        listener();
}

void AudioManager::setResignBehavior(ResignBehavior behavior, bool autoHandle) {
    resignBehavior_ = behavior;
    isObservingAppEvents_ |= autoHandle;
}

void AudioManager::applicationWillResignActive() {
    resigned_ = true;
    audioSessionSetCategory(Category::Ambient);
    if (resignBehavior_ == ResignBehavior::NONE)
        return;
    for (auto& [source] : audioSourceChannels_) {
        source.setSystemPaused(resignBehavior_ == ResignBehavior::AUTO_RESUME && source.isPlaying());
        if (source.systemPaused()) {
            source.setSystemPauseLocation(source.currentTime());
            source.pause();
        } else {
            source.stop();
        }
    }
}

void AudioManager::applicationDidBecomeActive() {
    if (!std::exchange(resigned_, false))
        return;
    setMode(mode_);
    if (resignBehavior_ != ResignBehavior::AUTO_RESUME || !willPlayBackgroundMusic_)
        return;
    for (auto& [source] : audioSourceChannels_) {
        if (source.systemPaused()) {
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
    if (std::exchange(interrupted_, true))
        return;
    for (Channel& channel : audioSourceChannels_)
        channel.source.audioPlayerBeginInterruption();
    audioSessionSetActive(false);
    if (alcGetCurrentContext()) {
        alcMakeContextCurrent(nullptr);
        alGetError();
    }
}

void AudioManager::audioSessionResumed() {
    if (!std::exchange(interrupted_, false))
        return;
    for (int retry = 0; !audioSessionSetActive(true) && retry < kActivationRetries; ++retry)
        std::this_thread::sleep_for(kActivationPause);
    if (!alcGetCurrentContext()) {
        alcMakeContextCurrent(soundEngine_->openALContext());
        alGetError();
    }
    for (Channel& channel : audioSourceChannels_) {
        if (willPlayBackgroundMusic_ || &channel.source != &backgroundMusic())
            channel.source.audioPlayerEndInterruption();
    }
}

void AudioManager::badAlContextHandler() {
    if (!alcGetCurrentContext())
        audioSessionResumed();
}

} // namespace rill
