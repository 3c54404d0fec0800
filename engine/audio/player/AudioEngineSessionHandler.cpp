/*
 * Takes the audio engine's context out of use when an interruption begins and puts it back
 * afterwards. The handler follows session events, while the free function does the same from a
 * numeric state. When an interruption ends with the application inactive, `restorePending` puts
 * off the return until the application is active again.
 */
#include "engine/audio/player/AudioEngineSessionHandler.h"

#include "engine/audio/OpenAL.h"
#include "engine/core/Log.h"

namespace rill {

// Static, so all handlers share one pending restore.
std::int32_t AudioEngineSessionHandler::restorePending = 0;

AudioEngineSessionHandler::AudioEngineSessionHandler()
    : observer_([this](AudioSession::Event event) { handleInterruption(event); }) {}

void AudioEngineSessionHandler::handleInterruption(AudioSession::Event event) {
    using enum AudioSession::Event;
    AudioSession& session = AudioSession::shared();
    if (event == InterruptionEnded) {
        if (!session.isApplicationActive()) {
            restorePending = 1;
        } else {
            session.setActive(true);
            alcMakeContextCurrent(audioEngineContext);
        }
    } else if (event == InterruptionBegan) {
        // With no context current, `AudioDevice::update` feeds no streams.
        alcMakeContextCurrent(nullptr);
    } else if (event == DidBecomeActive && restorePending == 1) {
        restorePending = 0;
        // The delayed return first asks for the category again, and the context comes back only if
        // that is granted.
        if (session.setCategory(AudioSession::Category::Ambient)) {
            session.setActive(true);
            alcMakeContextCurrent(audioEngineContext);
        } else {
            log("Fail to set audio session.");
        }
    }
}

void AudioEngineInterruptionListener(void*, std::uint32_t state) {
    // State 1 begins an interruption and 0 ends it; other values do nothing.
    if (state == 1) {
        alcMakeContextCurrent(nullptr);
    } else if (state == 0) {
        // The desktop session gives no error code of its own, so a refusal is reported as 1.
        if (!AudioSession::shared().setActive(true))
            log("Error setting audio session active! %d", 1);
        alcMakeContextCurrent(audioEngineContext);
    }
}

} // namespace rill
