/*
 * Plays a sound through an OpenAL source fed from a ring of buffers. `feed` runs on `play` and on
 * each device update: it takes back buffers that were heard, refills them from the decoder and
 * starts the source if it is not sounding. `queued_` mirrors the source's own queue, oldest first,
 * and the two must change together. Looping happens on the decoding side, by seeking back before
 * the next chunk is read.
 */
#include "engine/audio/SoundStream.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAL.h"
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <utility>

namespace rill {

// The decoder must not be null, since its channel and frame counts set up the members after it.
SoundStream::SoundStream(std::shared_ptr<AudioDevice> device, std::unique_ptr<SoundDecoder> decoder)
    : device_(std::move(device)),
      decoder_(std::move(decoder)),
      samples_(kBufferFrames * decoder_->channels()),
      loopEnd_(decoder_->frameCount()) {
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    // Stereo goes to the speakers as it was mixed, not through positional panning.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    device_->streams_.push_back(this);
}

SoundStream::~SoundStream() {
    std::erase(device_->streams_, this);
    // The source goes first, as OpenAL refuses to delete buffers still attached to one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void SoundStream::play() {
    playing_ = true;
    feed();
}

void SoundStream::pause() {
    playing_ = false;
    alSourcePause(source_);
}

void SoundStream::stop() {
    playing_ = false;
    alSourceRewind(source_);
    // Detaching empties the source's whole queue, which OpenAL allows only once it is neither
    // playing nor paused, hence the rewind before it.
    alSourcei(source_, AL_BUFFER, AL_NONE);
    queued_.clear();
    loopsDone_ = 0;
    if (std::exchange(decodedFrame_, 0) != 0)
        decoder_->seek(0);
}

double SoundStream::position() const {
    if (queued_.empty())
        return 0;
    // The offset counts from the oldest buffer still queued: with a first frame of 8192 and an
    // offset of 1000, frame 9192 is being heard. The remainder folds a place past the file's end
    // back to its beginning.
    const auto frame = queued_.front().firstFrame + sourceInteger(source_, AL_SAMPLE_OFFSET);
    return static_cast<double>(frame % decoder_->frameCount()) / decoder_->sampleRate();
}

void SoundStream::setVolume(float volume) {
    alSourcef(source_, AL_GAIN, std::max(volume, 0.0f));
}

void SoundStream::setLoopRegion(std::int64_t start, std::int64_t end) {
    // A region that is empty, reversed or outside the file is ignored and the former one stays.
    if (0 <= start && start < end && end <= decoder_->frameCount()) {
        loopStart_ = start;
        loopEnd_ = end;
    }
}

void SoundStream::feed() {
    if (!playing_)
        return;
    // Asked first: a source that ran dry just after its buffers were reclaimed would play them again.
    const bool sounding = sourceInteger(source_, AL_SOURCE_STATE) == AL_PLAYING;
    reclaimHeardBuffers();
    while (queued_.size() < kBufferCount && queueNextChunk()) {
    }
    // Nothing left even after refilling means the sound was heard to its end. Stopping also
    // rewinds, so the next `play` starts over.
    if (queued_.empty())
        stop();
    else if (!sounding)
        alSourcePlay(source_);
}

void SoundStream::reclaimHeardBuffers() {
    for (int heard = sourceInteger(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        alSourceUnqueueBuffers(source_, 1, &queued_.front().buffer);
        queued_.pop_front();
    }
}

bool SoundStream::queueNextChunk() {
    const auto repeats = [this] { return loopCount_ == kForever || loopsDone_ < loopCount_; };
    if (decodedFrame_ >= loopEnd_ && repeats() && decoder_->seek(loopStart_)) {
        decodedFrame_ = loopStart_;
        ++loopsDone_;
    }

    // While repeats remain, a chunk stops at the loop's end: with an end of 10000, chunks of 8192
    // and 1808 frames. Once they are used up, the last pass runs on to the end of the file.
    const std::int64_t end = repeats() ? loopEnd_ : decoder_->frameCount();
    const auto wanted = std::clamp<std::int64_t>(end - decodedFrame_, 0, kBufferFrames);
    const int channels = decoder_->channels();
    const auto frames = decoder_->read(std::span(samples_).first(wanted * channels));
    if (frames <= 0)
        return false;

    // Buffers come back in the order they were queued, and `feed` asks for a chunk only when fewer
    // than all are queued, so the next in turn is free.
    const ALuint buffer = buffers_[nextBuffer_++ % kBufferCount];
    const auto bytes = static_cast<ALsizei>(frames * channels * sizeof(std::int16_t));
    alBufferData(buffer, format16(channels), samples_.data(), bytes, decoder_->sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back({buffer, decodedFrame_});
    decodedFrame_ += frames;
    return true;
}

} // namespace rill
