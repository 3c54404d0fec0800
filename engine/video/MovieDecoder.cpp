/*
 * Turns a movie into RGBA pictures and 16-bit stereo sound with times in seconds. `open` keeps at
 * most one video and one audio track. `next` asks each track for a finished frame and, when none
 * has one, lets `feed` read another packet before asking again. At the end of the input the
 * decoders are drained, so the frames they still hold come out before `next` gives nothing. `next`
 * and `seek` need an `open` that succeeded.
 */
#include "engine/video/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace rill {

namespace {

constexpr int kBytesPerSoundFrame = 4;
constexpr int kBytesPerPixel = 4;

/// Owns an object that FFmpeg frees through a pointer to the pointer.
template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

} // namespace

/// The decoder of one stream, and the conversion of what comes out of it.
class MovieDecoder::Track {
public:
    static std::unique_ptr<Track> openBest(AVFormatContext* container, AVMediaType type) {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(container, type, -1, -1, &codec, 0);
        if (index < 0)
            return nullptr;
        auto track = std::make_unique<Track>();
        track->stream = container->streams[index];
        track->codec.reset(avcodec_alloc_context3(codec));
        const bool opened = avcodec_parameters_to_context(track->codec.get(), track->stream->codecpar) >= 0 &&
                            avcodec_open2(track->codec.get(), codec, nullptr) >= 0;
        return opened ? std::move(track) : nullptr;
    }

    ~Track() { sws_freeContext(scaler_); }

    std::optional<MovieFrame> receive() {
        // An error means either that the decoder wants more packets or that it is drained; `next`
        // treats both alike and moves on.
        if (avcodec_receive_frame(codec.get(), frame_.get()) < 0)
            return std::nullopt;
        MovieFrame result = codec->codec_type == AVMEDIA_TYPE_VIDEO ? toPicture() : toSound();
        const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        const std::int64_t stamp = frame_->best_effort_timestamp;
        // With a time base of 1/90000, a start of 9000 and a stamp of 99000 give 1 second. A frame
        // without a stamp begins where the one before it ended.
        result.time = stamp != AV_NOPTS_VALUE ? (stamp - start) * av_q2d(stream->time_base) : end_;
        end_ = result.time + result.duration;
        return result;
    }

    AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;

private:
    MovieFrame toPicture() {
        const int width = frame_->width;
        const int height = frame_->height;
        const std::size_t size = static_cast<std::size_t>(width) * height * kBytesPerPixel;
        MovieFrame picture{0, frame_->pkt_duration * av_q2d(stream->time_base), width, height};
        picture.bytes.resize(size + AV_INPUT_BUFFER_PADDING_SIZE); // The scaler writes whole vectors.
        // The cached scaler is kept while size and format stay the same, and replaced when they
        // change mid-stream. Without one, the picture keeps its zero bytes at full size.
        scaler_ = sws_getCachedContext(scaler_, width, height, static_cast<AVPixelFormat>(frame_->format), width,
                                       height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::uint8_t* planes[4] = {picture.bytes.data()};
        const int strides[4] = {width * kBytesPerPixel};
        if (scaler_)
            sws_scale(scaler_, frame_->data, frame_->linesize, 0, height, planes, strides);
        picture.bytes.resize(size);
        return picture;
    }

    MovieFrame toSound() {
        const Owned<AVFrame, av_frame_free> mixed(av_frame_alloc());
        av_channel_layout_default(&mixed->ch_layout, 2);
        mixed->sample_rate = MovieFrame::kSampleRate;
        mixed->format = AV_SAMPLE_FMT_S16;
        if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
        // The resampler sets itself up from the first frames it is given and allocates the samples
        // of `mixed`. A failure gives an empty stretch that counts as sound, since its width is 0.
        // On success, 1024 samples make 4096 bytes and about 0.023 seconds.
        if (swr_convert_frame(resampler_.get(), mixed.get(), frame_.get()) < 0)
            return {};
        return {.duration = 1.0 * mixed->nb_samples / MovieFrame::kSampleRate,
                .bytes = {mixed->data[0], mixed->data[0] + mixed->nb_samples * kBytesPerSoundFrame}};
    }

    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    Owned<SwrContext, swr_free> resampler_{swr_alloc()};
    SwsContext* scaler_ = nullptr;
    double end_ = 0;
};

MovieDecoder::MovieDecoder(std::stop_token stop) : stop_(std::move(stop)) {}

MovieDecoder::~MovieDecoder() {
    // The tracks point to streams that the container owns; left to the member's own destructor,
    // they would outlive it.
    tracks_.clear();
    avformat_close_input(&container_);
}

bool MovieDecoder::open(const std::string& location, bool streamed) {
    container_ = avformat_alloc_context();
    // FFmpeg polls this while it waits, and a nonzero answer makes the call fail. It is set before
    // opening, which may already block.
    container_->interrupt_callback = {
        [](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); }, &stop_};

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", streamed ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    const int status =
        avformat_open_input(&container_, (streamed ? location : "file:" + location).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (status < 0 || avformat_find_stream_info(container_, nullptr) < 0)
        return false;

    for (const AVMediaType type : {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO}) {
        if (auto track = Track::openBest(container_, type))
            tracks_.push_back(std::move(track));
    }
    return !tracks_.empty();
}

void MovieDecoder::seek(double seconds) {
    av_seek_frame(container_, -1, static_cast<std::int64_t>(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
    // The decoders may still hold frames from the old place, and a drained one takes no packets
    // until it is flushed.
    for (const auto& track : tracks_)
        avcodec_flush_buffers(track->codec.get());
    drained_ = false;
}

std::optional<MovieFrame> MovieDecoder::next() {
    do {
        for (const auto& track : tracks_) {
            if (auto frame = track->receive())
                return frame;
        }
    } while (feed());
    return std::nullopt;
}

/// Hands the next packet to its track. At the end of the input, the tracks are told to give up what they hold.
bool MovieDecoder::feed() {
    if (drained_)
        return false;
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // A read that fails, also through a stop request, counts as the end. The null packet is then
    // sent once, and true is still returned so that `next` collects the last frames.
    drained_ = av_read_frame(container_, packet.get()) < 0;
    for (const auto& track : tracks_) {
        if (drained_ || track->stream->index == packet->stream_index)
            avcodec_send_packet(track->codec.get(), drained_ ? nullptr : packet.get());
    }
    return true;
}

} // namespace rill
