#include "engine/audio/player/AudioEngineSessionHandler.h"

#include "engine/audio/OpenAL.h"
#include "engine/core/Log.h"

#include <utility>

namespace rill {

AudioEngineSessionHandler::AudioEngineSessionHandler(ALCcontext* context)
    : context_(context), observer_([this](AudioSession::Event event) { handleInterruption(event); }) {}

void AudioEngineSessionHandler::handleInterruption(AudioSession::Event event) {
    using enum AudioSession::Event;
    AudioSession& session = AudioSession::shared();
    if (event == InterruptionBegan) {
        alcMakeContextCurrent(nullptr);
    } else if (event == InterruptionEnded) {
        if (session.isApplicationActive())
            restore();
        else
            restorePending_ = true;
    } else if (event == DidBecomeActive && std::exchange(restorePending_, false)) {
        if (session.setCategory(AudioSession::Category::Ambient))
            restore();
        else
            log("Fail to set audio session.");
    }
}

void AudioEngineSessionHandler::restore() {
    AudioSession::shared().setActive(true);
    alcMakeContextCurrent(context_);
}

} // namespace rill
