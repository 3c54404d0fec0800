#pragma once

// OpenAL Soft exports its extensions, so they are called directly.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace rill {

inline ALint sourceInteger(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

inline ALfloat sourceFloat(ALuint source, ALenum property) {
    ALfloat value = 0;
    alGetSourcef(source, property, &value);
    return value;
}

constexpr ALenum format16(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

} // namespace rill
