/*
 * Turns sound files into one block of samples with the size, format and rate that OpenAL wants.
 * The dispatcher picks the plain or the decoding loader by extension; both allocate from the
 * declared frame count, fill the block through the same reading loop, and set their outputs only
 * once reading has succeeded.
 */
#include "engine/audio/player/AudioUtilities.h"

#include "engine/audio/SoundDecoder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <new>
#include <span>

namespace rill {

namespace {

/// Zeroed room for `frames` frames, or null where it cannot be had or its size does not fit a size output.
AudioSamples zeroedBlock(std::int64_t frames, int bytesPerFrame) {
    // Dividing the limit avoids an overflow in the product: at 4 bytes per frame the most is
    // 2147483647 / 4 = 536870911 frames.
    if (frames < 0 || frames > std::numeric_limits<ALsizei>::max() / bytesPerFrame)
        return nullptr;
    return AudioSamples(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(frames * bytesPerFrame)]());
}

ALenum openAlFormat(int channels, int bits) {
    // Relies on the order of OpenAL's constants: mono 8, mono 16, stereo 8, stereo 16. Stereo at
    // 16 bits adds 2 + 1 and gives AL_FORMAT_STEREO16.
    return AL_FORMAT_MONO8 + (channels == 2 ? 2 : 0) + (bits == 16 ? 1 : 0);
}

/// Fills `block` with as many whole frames as the file yields, `bits` to a sample, and gives the bytes written, or
/// -1 where reading failed.
std::int64_t readInto(SoundDecoder& decoder, int bits, std::span<std::uint8_t> block) {
    const int channels = decoder.channels();
    const std::size_t bytesPerFrame = static_cast<std::size_t>(channels * bits / 8);
    std::array<std::int16_t, 4096> samples;
    std::size_t written = 0;
    while (block.size() - written >= bytesPerFrame) {
        // Counts samples, but in whole frames: with 10 bytes left in 16-bit stereo, 10 / 4 = 2
        // frames, so 4 samples. The buffer's 4096 samples also hold whole frames in mono and
        // stereo.
        const std::size_t room = (block.size() - written) / bytesPerFrame * channels;
        const std::int64_t frames = decoder.read(std::span(samples).first(std::min(samples.size(), room)));
        if (frames <= 0)
            break;
        // Taken as unsigned, so that the shift works on the bare bit pattern; the low byte is
        // written first.
        for (const std::uint16_t sample : std::span(samples).first(frames * channels)) {
            if (bits == 16) {
                block[written++] = std::uint8_t(sample);
                block[written++] = std::uint8_t(sample >> 8);
            } else {
                // Flipping the top bit moves the range: -32768 becomes 0, 0 becomes 128 and 32767
                // becomes 255.
                block[written++] = (sample >> 8) ^ 0x80; // OpenAL's are unsigned, whatever the file's were.
            }
        }
    }
    // The end of the file and an error both end the loop, and only the decoder can tell them
    // apart.
    return decoder.failed() ? -1 : static_cast<std::int64_t>(written);
}

} // namespace

std::string AudioUtilities::fullPathFromRelativePath(const std::string& path) {
    if (path.empty() || FileUtils::getInstance()->isAbsolutePath(path))
        return path;
    const std::string bundled = FileUtilsApple::getBundleRoot() + path;
    // With an error code given, `exists` answers false on a failed lookup and does not throw.
    std::error_code ignored;
    return std::filesystem::exists(bundled, ignored) ? bundled : path;
}

AudioSamples GetAudioDataForOpenAL(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate) {
    // A name that ends in its point has no extension.
    const std::string extension =
        FileUtils::getInstance()->getFileExtension(std::filesystem::path(fullPath).filename().string());
    return extension.size() > 1 && extension != ".wav" ? LoadDecodedAudioData(fullPath, size, format, sampleRate)
                                                       : LoadPcmAudioData(fullPath, size, format, sampleRate);
}

AudioSamples LoadPcmAudioData(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate) {
    const auto decoder = SoundDecoder::open(fullPath);
    // 0 stands both for a file that did not open and for one that is not plain PCM.
    const int bits = decoder ? decoder->plainPcmBits() : 0;
    if (bits == 0)
        return nullptr;
    const int bytesPerFrame = decoder->channels() * (bits / 8);
    AudioSamples block = zeroedBlock(decoder->frameCount(), bytesPerFrame);
    if (!block)
        return nullptr;
    const std::int64_t read = readInto(*decoder, bits, std::span(block.get(), decoder->frameCount() * bytesPerFrame));
    if (read < 0)
        return nullptr;
    // The size is what was really read, so a file shorter than it declares gives a shorter sound.
    size = static_cast<ALsizei>(read);
    format = openAlFormat(decoder->channels(), bits);
    sampleRate = decoder->sampleRate();
    return block;
}

AudioSamples LoadDecodedAudioData(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate) {
    const auto decoder = SoundDecoder::open(fullPath);
    if (!decoder)
        return nullptr;
    const int bytesPerFrame = decoder->channels() * 2;
    AudioSamples block = zeroedBlock(decoder->frameCount(), bytesPerFrame);
    if (!block)
        return nullptr;
    // Here a short file keeps its declared length: with 1000 stereo frames declared and 900 read,
    // the size is 4000 and the last 400 bytes stay zero, which is silence.
    const std::int64_t bytes = decoder->frameCount() * bytesPerFrame;
    if (readInto(*decoder, 16, std::span(block.get(), bytes)) < 0)
        return nullptr;
    size = static_cast<ALsizei>(bytes);
    format = openAlFormat(decoder->channels(), 16);
    sampleRate = decoder->sampleRate();
    return block;
}

} // namespace rill
