#pragma once

#include "engine/audio/OpenAL.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rill {

class AudioUtilities {
public:
    /// An absolute path as it is; otherwise where the bundle keeps that file, or the path unchanged where it lacks one.
    static std::string fullPathFromRelativePath(const std::string& path);
};

/// A block of samples belonging to whoever asked for it, freed when that owner drops it.
using AudioSamples = std::unique_ptr<std::uint8_t[]>;

// The loaders below take the file's path where the phone took a file URL. Each gives null where the file cannot be
// loaded, and then leaves `size`, `format` and `sampleRate` as they were.

/// Loads a ".wav" file, or one without an extension, as it is stored, and decodes any other.
AudioSamples GetAudioDataForOpenAL(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate);

/// Accepts only little-endian PCM of 8 or 16 bits, mono or stereo.
AudioSamples LoadPcmAudioData(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate);

/// Decodes any mono or stereo file to 16 bits; the size is that of all the frames the file declares.
AudioSamples LoadDecodedAudioData(const std::string& fullPath, ALsizei& size, ALenum& format, ALsizei& sampleRate);

} // namespace rill
