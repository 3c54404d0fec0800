#include "engine/audio/player/AudioProtocols.h"

#include <utility>

namespace rill {

void AudioInterruptProtocol::setMute(bool mute) {
    if (std::exchange(mute_, mute) != mute)
        onMuteChanged();
}

void AudioInterruptProtocol::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        onEnabledChanged();
}

void AudioInterruptTargetGroup::addAudioInterruptTarget(AudioInterruptProtocol& member) {
    member.setMute(mute());
    member.setEnabled(enabled());
    children_.push_back(&member);
}

void AudioInterruptTargetGroup::removeAudioInterruptTarget(const AudioInterruptProtocol& member) {
    std::erase(children_, &member);
}

void AudioInterruptTargetGroup::onMuteChanged() {
    for (auto* member : children_)
        member->setMute(mute());
}

void AudioInterruptTargetGroup::onEnabledChanged() {
    for (auto* member : children_)
        member->setEnabled(enabled());
}

} // namespace rill
