/*
 * Decodes sound through libsndfile, either from a path or from a `SoundInput` reached through a
 * table of callbacks. Both ways of opening meet in `openWith`, which keeps the file's properties
 * for later questions. After that, `read` and `seek` share one position, counted in frames.
 */
#include "engine/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>

namespace rill {

namespace {

SoundInput& inputOf(void* user) {
    return *static_cast<SoundInput*>(user);
}

// `SoundInput` counts in `int`, so larger values are cut to `INT_MAX` and negative ones, such as a
// seek to before the start, become 0.
int toInt(sf_count_t count) {
    return static_cast<int>(std::clamp<sf_count_t>(count, 0, INT_MAX));
}

SF_VIRTUAL_IO inputCalls{
    .get_filelen = [](void* user) -> sf_count_t { return inputOf(user).getSize(); },
    .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        SoundInput& input = inputOf(user);
        // The offset counts from the position, the end or the start: -10 from the end of 100 bytes
        // leads to 90.
        const int base = whence == SEEK_CUR ? input.getPos() : whence == SEEK_END ? input.getSize() : 0;
        input.setPos(toInt(base + offset));
        return input.getPos();
    },
    .read = [](void* buffer, sf_count_t bytes, void* user) -> sf_count_t {
        return inputOf(user).read(buffer, toInt(bytes));
    },
    .tell = [](void* user) -> sf_count_t { return inputOf(user).getPos(); },
};

} // namespace

void SoundDecoder::Closer::operator()(SNDFILE* file) const {
    sf_close(file);
}

template <class Opener>
std::unique_ptr<SoundDecoder> SoundDecoder::openWith(std::unique_ptr<SoundInput> input, Opener opener) {
    auto decoder = std::make_unique<SoundDecoder>();
    SF_INFO info{};
    // Stored before opening, because libsndfile already reads through the input while it opens.
    // The input is declared ahead of `file_`, so on destruction the file is closed while its input
    // still exists.
    decoder->input_ = std::move(input);
    decoder->file_.reset(opener(info, decoder->input_.get()));
    // Returning here destroys the decoder, which also closes a file that opened but has too many
    // channels.
    if (!decoder->file_ || info.channels > 2)
        return nullptr;
    decoder->frameCount_ = info.frames;
    decoder->channels_ = info.channels;
    decoder->sampleRate_ = info.samplerate;
    decoder->format_ = info.format;
    return decoder;
}

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& fullPath) {
    return openWith(nullptr, [&](SF_INFO& info, SoundInput*) { return sf_open(fullPath.c_str(), SFM_READ, &info); });
}

std::unique_ptr<SoundDecoder> SoundDecoder::open(std::unique_ptr<SoundInput> input) {
    // The callbacks dereference the input without a check, so null has to be turned away here.
    if (!input)
        return nullptr;
    return openWith(std::move(input), [](SF_INFO& info, SoundInput* source) {
        return sf_open_virtual(&inputCalls, SFM_READ, &info, source);
    });
}

int SoundDecoder::plainPcmBits() const {
    // FLAC reports a PCM sample format although its data is compressed. The command tells whether
    // the stored byte order differs from the machine's.
    if ((format_ & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC ||
        sf_command(file_.get(), SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_TRUE)
        return 0;
    switch (format_ & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
        return 8;
    case SF_FORMAT_PCM_16:
        return 16;
    default:
        return 0;
    }
}

std::int64_t SoundDecoder::read(std::span<std::int16_t> samples) {
    // libsndfile counts frames here, not samples: room for 16384 stereo samples asks for 8192
    // frames.
    return sf_readf_short(file_.get(), samples.data(), std::ssize(samples) / channels_);
}

bool SoundDecoder::failed() const {
    return sf_error(file_.get()) != SF_ERR_NO_ERROR;
}

bool SoundDecoder::seek(std::int64_t frame) {
    // `sf_seek` gives the new position, or -1 on failure, so only an exact arrival counts.
    return sf_seek(file_.get(), frame, SEEK_SET) == frame;
}

} // namespace rill
