#pragma once

#include "engine/audio/AudioSession.h"

#include <cstdint>

struct ALCcontext_struct;

namespace rill {

/// The context of an OpenAL engine, set by such an engine when it opens it. This engine's own sound player keeps its
/// context elsewhere, so here it stays null unless someone sets it.
inline ALCcontext_struct* audioEngineContext = nullptr;

/// Takes the OpenAL context away for the length of an interruption and makes `audioEngineContext` current when it
/// ends. After one that ends in the background, it waits until the application is active again.
///
/// A desktop session always gives its events, so the listener of older systems below is never registered.
class AudioEngineSessionHandler {
public:
    AudioEngineSessionHandler();

    void handleInterruption(AudioSession::Event event);

    /// 1 where an interruption ended while the application was not active, else 0; one for the whole process.
    static std::int32_t restorePending;

private:
    AudioSession::Observer observer_;
};

/// The interruption listener of systems without interruption events: `state` 1 when one begins, 0 when it ends.
void AudioEngineInterruptionListener(void* handler, std::uint32_t state);

} // namespace rill
