#include "engine/audio/player/AudioUtilities.h"

#include "engine/audio/OpenAL.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/io/FileUtils.h"

#include <array>
#include <filesystem>

namespace rill {

namespace {

/// Reads what is there rather than what the header declares.
AudioData readAll(SoundDecoder& decoder, int bits) {
    const bool stereo = decoder.channels() == 2;
    AudioData data{{}, AL_FORMAT_MONO8 + (stereo ? 2 : 0) + (bits == 16 ? 1 : 0), decoder.sampleRate()};
    std::array<std::int16_t, 4096> block;
    for (std::int64_t frames; (frames = decoder.read(block)) > 0;) {
        for (const std::uint16_t sample : std::span(block).first(frames * decoder.channels())) {
            if (bits == 16)
                data.samples.insert(data.samples.end(), {std::uint8_t(sample), std::uint8_t(sample >> 8)});
            else
                data.samples.push_back((sample >> 8) ^ 0x80); // OpenAL's are unsigned, whatever the file's were.
        }
    }
    return data;
}

} // namespace

std::string AudioUtilities::fullPathFromRelativePath(const std::string& path) {
    if (FileUtils::isAbsolutePath(path))
        return path;
    const std::string bundled = FileUtils::getBundleRoot() + path;
    std::error_code ignored;
    return std::filesystem::is_regular_file(bundled, ignored) ? bundled : path;
}

std::optional<AudioData> GetAudioDataForOpenAL(const std::string& fullPath) {
    const std::string extension = FileUtils::getFileExtension(std::filesystem::path(fullPath).filename().string());
    return extension.empty() || extension == ".wav" ? LoadPcmAudioData(fullPath) : LoadDecodedAudioData(fullPath);
}

std::optional<AudioData> LoadPcmAudioData(const std::string& fullPath) {
    const auto decoder = SoundDecoder::open(fullPath);
    const int bits = decoder ? decoder->plainPcmBits() : 0;
    return bits != 0 ? std::optional(readAll(*decoder, bits)) : std::nullopt;
}

std::optional<AudioData> LoadDecodedAudioData(const std::string& fullPath) {
    const auto decoder = SoundDecoder::open(fullPath);
    return decoder ? std::optional(readAll(*decoder, 16)) : std::nullopt;
}

} // namespace rill
