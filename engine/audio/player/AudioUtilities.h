#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rill {

namespace AudioUtilities {

/// Where the bundle keeps a file under its plain name. An absolute path, or one that it lacks, comes back unchanged.
std::string fullPathFromRelativePath(const std::string& path);

} // namespace AudioUtilities

/// Samples as an OpenAL buffer takes them.
struct AudioData {
    std::vector<std::uint8_t> samples;
    int format = 0; ///< One of OpenAL's four: mono or stereo, 8 or 16 bits.
    int sampleRate = 0;
};

/// Loads a ".wav" file, or one without an extension, as it is stored, and decodes any other.
std::optional<AudioData> GetAudioDataForOpenAL(const std::string& fullPath);

/// Accepts only little-endian PCM of 8 or 16 bits, mono or stereo.
std::optional<AudioData> LoadPcmAudioData(const std::string& fullPath);

/// Decodes any mono or stereo file to 16 bits.
std::optional<AudioData> LoadDecodedAudioData(const std::string& fullPath);

} // namespace rill
