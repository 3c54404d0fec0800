#pragma once

#include "engine/audio/AudioSession.h"

struct ALCcontext_struct;

namespace rill {

/// Takes an OpenAL context away for the length of an interruption, for audio code that has no `AudioManager`.
/// After one that ends in the background, it waits until the application is active again.
class AudioEngineSessionHandler {
public:
    explicit AudioEngineSessionHandler(ALCcontext_struct* context);

private:
    void handleInterruption(AudioSession::Event event);
    void restore();

    ALCcontext_struct* context_;
    bool restorePending_ = false;
    AudioSession::Observer observer_;
};

} // namespace rill
