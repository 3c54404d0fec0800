#pragma once

#include "engine/audio/AudioSession.h"

namespace bramfin::AudioSessionUtils {

/// Lets the game's sound mix with that of other programs. A refusal is of no consequence.
inline void setAmbient() {
    rill::AudioSession::shared().setCategory(rill::AudioSession::Category::Ambient);
}

inline bool isOtherAudioPlaying() {
    return rill::AudioSession::shared().conditions.otherAudioPlaying;
}

} // namespace bramfin::AudioSessionUtils
