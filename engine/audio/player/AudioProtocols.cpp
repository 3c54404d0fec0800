/*
 * Fans the mute and enabled switches out to members held by bare pointer, so a member must be
 * removed before it is destroyed.
 */
#include "engine/audio/player/AudioProtocols.h"

namespace rill {

void AudioInterruptTargetGroup::addAudioInterruptTarget(AudioInterruptProtocol& member) {
    member.setMute(mute());
    member.setEnabled(enabled());
    children_.push_back(&member);
}

void AudioInterruptTargetGroup::removeAudioInterruptTarget(const AudioInterruptProtocol& member) {
    // Removes each entry of this member, even if it was added twice.
    std::erase(children_, &member);
}

void AudioInterruptTargetGroup::setMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    for (auto* member : children_)
        member->setMute(mute);
}

void AudioInterruptTargetGroup::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    for (auto* member : children_)
        member->setEnabled(enabled);
}

} // namespace rill
