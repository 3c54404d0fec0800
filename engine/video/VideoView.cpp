/*
 * Plays a movie as a sprite plus an OpenAL source, both driven by one clock, `time_`. While the
 * state is PLAYING, `update` creates the feed if there is none, advances the clock, presents what
 * is due and detects the end. `restartAt` drops feed and speaker, so stopping, seeking and
 * changing the movie all come down to a new feed that starts at `time_` on a later update. Events
 * go out through `enter`, after which the view may no longer exist.
 */
#include "engine/video/VideoView.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAL.h"
#include "engine/director/Director.h"
#include "engine/math/AffineTransform.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/video/MovieFeed.h"

#include <limits>

namespace rill {

/// Plays stretches of sound as they are handed over.
class VideoView::Speaker {
public:
    explicit Speaker(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) { alGenSources(1, &source_); }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    ~Speaker() {
        // Stopping marks the queued buffers as processed, so that they can be unqueued and
        // deleted. The device is released after this body, once the source is gone.
        alSourceStop(source_);
        dropHeardBuffers();
        alDeleteSources(1, &source_);
    }

    void play(std::span<const std::uint8_t> samples) {
        // A source that ran dry still has its old buffers queued; dropping them first keeps them
        // from being heard again when it restarts.
        dropHeardBuffers();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size()),
                     MovieFrame::kSampleRate);
        alSourceQueueBuffers(source_, 1, &buffer);
        // This covers a new source, one that ran dry and a paused one, so sound resumes with the
        // next stretch and needs no call of its own.
        if (sourceInteger(source_, AL_SOURCE_STATE) != AL_PLAYING)
            alSourcePlay(source_);
    }

    void pause() { alSourcePause(source_); }

private:
    void dropHeardBuffers() {
        for (int heard = sourceInteger(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    std::shared_ptr<AudioDevice> device_;
    ALuint source_ = 0;
};

VideoView::VideoView(Listener onPlayEvent) : onPlayEvent_(std::move(onPlayEvent)), picture_(Sprite::create()) {
    picture_->setVisible(false);
    addChild(picture_);
    scheduleUpdate();
}

// Defined here, where `MovieFeed` and `Speaker` are complete types, as their unique_ptr members
// need.
VideoView::~VideoView() = default;

void VideoView::setURL(Source source, std::string location) {
    source_ = source;
    location_ = std::move(location);
    // Set directly rather than through `enter`, which would tell the listener.
    state_ = PlayEvent::STOPPED;
    setFullScreenEnabled(false);
    restartAt(0);
    picture_->setVisible(false);
}

void VideoView::setFrame(const Rect& frame) {
    setPosition(frame.origin);
    setContentSize(frame.size);
}

void VideoView::setFullScreenEnabled(bool enabled) {
    fullScreen_ = enabled && !location_.empty();
    picture_->setGlobalZOrder(fullScreen_ ? std::numeric_limits<float>::max() : getGlobalZOrder());
}

void VideoView::restartAt(double seconds) {
    time_ = seconds;
    feed_.reset();
    speaker_.reset();
}

void VideoView::play() {
    if (!location_.empty())
        enter(PlayEvent::PLAYING);
}

void VideoView::stop() {
    restartAt(0);
    picture_->setVisible(false);
    enter(PlayEvent::STOPPED);
}

void VideoView::seekTo(float seconds) {
    // State and picture stay as they are: a paused movie shows its old picture until it plays on
    // from the new time.
    restartAt(std::max(seconds, 0.0f));
}

void VideoView::pauseMovie() {
    if (speaker_)
        speaker_->pause();
    if (state_ == PlayEvent::PLAYING)
        enter(PlayEvent::PAUSED);
}

void VideoView::resumeMovie() {
    if (state_ == PlayEvent::PAUSED)
        play();
}

void VideoView::enter(PlayEvent state) {
    // The listener is copied because it may remove the view, and `onPlayEvent_` with it, while it
    // runs. Entering the current state again sends no event.
    if (const Listener listener = onPlayEvent_; std::exchange(state_, state) != state && listener)
        listener(state);
}

void VideoView::onExit() {
    // The state is left alone, so a movie that was playing goes on with the next update.
    if (speaker_)
        speaker_->pause();
    Node::onExit();
}

void VideoView::update(float delta) {
    Node::update(delta);
    if (state_ == PlayEvent::PLAYING) {
        if (!feed_)
            feed_ = std::make_unique<MovieFeed>(location_, source_ == Source::URL, time_);
        if (feed_->hasReached(time_)) // Otherwise the clock waits for the data.
            time_ += delta;
        // After a slow frame several pictures can be due; they are presented in order and the last
        // one stays.
        for (const MovieFrame& frame : feed_->take(time_))
            present(frame);
    }
    layOutPicture();
    if (state_ == PlayEvent::PLAYING && feed_->hasEnded(time_)) {
        restartAt(0);
        // This comes last, since the listener may destroy the view.
        enter(PlayEvent::COMPLETED);
    }
}

void VideoView::present(const MovieFrame& frame) {
    if (frame.isSound()) {
        // The device is acquired at the first sound, so a silent movie takes none. Without a
        // device the sound is dropped, and the next stretch tries again.
        if (auto device = speaker_ ? nullptr : AudioDevice::acquire())
            speaker_ = std::make_unique<Speaker>(std::move(device));
        if (speaker_)
            speaker_->play(frame.bytes);
        return;
    }

    const Size size(frame.width, frame.height);
    // A picture of the same size reuses the texture. The first one, one after a stop and one of
    // another size get a new texture, and if that fails the sprite stays hidden.
    if (picture_->isVisible() && picture_->getTexture()->getContentSizeInPixels() == size) {
        picture_->getTexture()->updateWithData(frame.bytes, 0, 0, frame.width, frame.height);
        return;
    }
    auto* texture = make<Texture2D>();
    texture->setAntiAliasTexParameters();
    picture_->setVisible(texture->initWithData(frame.bytes, PixelFormat::RGBA8888, frame.width, frame.height));
    picture_->setTexture(texture);
    picture_->setTextureRect({Vec2::ZERO, texture->getContentSize()});
}

void VideoView::layOutPicture() {
    if (!picture_->isVisible())
        return;
    const Rect screen(director_->getVisibleOrigin(), director_->getVisibleSize());
    // The screen is brought into the view's own coordinates, because the sprite is placed as a
    // child of the view.
    const Rect room = fullScreen_ ? RectApplyTransform(screen, getWorldToNodeTransform()) : Rect({}, getContentSize());
    const Size movie = picture_->getContentSize();
    const Vec2 stretch(room.size.width / movie.width, room.size.height / movie.height);
    // A 1920x1080 movie in a 960x720 room has stretches of 0.5 and 0.67. The smaller one fits it
    // in as 960x540, centred, with bars above and below.
    const float fitted = std::min(stretch.x, stretch.y);
    picture_->setScale(keepRatio_ ? fitted : stretch.x, keepRatio_ ? fitted : stretch.y);
    picture_->setPosition(room.center());
}

} // namespace rill
