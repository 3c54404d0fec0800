/*
 * Opens one OpenAL device with its context and shares it among all who ask. Only a weak pointer is
 * kept here, so the device closes when its last holder lets go. Streams enter themselves in
 * `streams_`, and `update` tops them up; for a loopback device `render` does the mixing and calls
 * `update` as it goes.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAL.h"
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <mutex>

namespace rill {

namespace {

AudioDevice::Output chosenOutput = AudioDevice::Output::Speakers;
std::mutex openingMutex;
std::weak_ptr<AudioDevice> openDevice;

bool isLoopback() {
    return chosenOutput == AudioDevice::Output::Loopback;
}

} // namespace

void AudioDevice::setOutput(Output output) {
    chosenOutput = output;
}

std::shared_ptr<AudioDevice> AudioDevice::acquire(int rate) {
    // Held until the new device is stored, so two threads asking at once cannot open two.
    const std::lock_guard lock(openingMutex);
    // A device already open is shared as it is, whatever rate is asked for now.
    if (auto shared = openDevice.lock(); shared || chosenOutput == Output::None)
        return shared;

    ALCdevice* device = isLoopback() ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;

    std::vector<ALCint> attributes{ALC_FREQUENCY, rate};
    if (isLoopback())
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No `AudioDevice` owns the device yet, so it has to be closed by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    auto shared = std::make_shared<AudioDevice>(device, context);
    openDevice = shared;
    return shared;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
}

AudioDevice::~AudioDevice() {
    // A context should not be destroyed while current, and a device cannot be closed while it
    // still has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::update() {
    // The streams' OpenAL calls act on the current context, so they wait while another one, or
    // none, is current.
    if (alcGetCurrentContext() != context_)
        return;
    for (SoundStream* stream : streams_)
        stream->feed();
}

void AudioDevice::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (!isLoopback())
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
}

std::vector<float> AudioDevice::render(std::size_t frames) {
    constexpr std::size_t kChannels = 2;
    constexpr std::size_t kFramesBetweenUpdates = 4096;
    std::vector<float> samples(frames * kChannels);
    // Mixes in pieces so that streams are refilled along the way: 10000 frames go as 4096, 4096
    // and 1808. While suspended nothing is mixed and the samples stay zero.
    for (std::size_t done = 0; done < frames && !suspended_; done += kFramesBetweenUpdates) {
        const auto count = static_cast<ALCsizei>(std::min(kFramesBetweenUpdates, frames - done));
        alcRenderSamplesSOFT(device_, &samples[done * kChannels], count);
        update();
    }
    return samples;
}

} // namespace rill
