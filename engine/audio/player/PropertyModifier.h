#pragma once

#include "engine/audio/player/LongAudioSource.h"
#include "engine/audio/player/SoundSource.h"

namespace rill {

enum class InterpolationType { Linear, Smooth, Exponential };

/// A curve from one value to another.
struct FloatInterpolator {
    /// `progress` runs from 0 to 1; anything that is not below 1 gives the end.
    float interpolate(float progress) const;

    InterpolationType interpolationType = InterpolationType::Linear;
    float start = 0;
    float end = 1;
};

/// Drives one property of an audio object along a curve, as its caller advances the progress. The target must
/// outlive it.
template <class Target, auto SetProperty, auto StopTarget>
class PropertyModifier {
public:
    PropertyModifier(Target& target, InterpolationType type, float startValue, float endValue)
        : target_(target), curve_{type, startValue, endValue} {}

    void modify(float progress) {
        (target_.*SetProperty)(curve_.interpolate(progress));
        if (!(progress < 1) && stopTargetWhenComplete_)
            (target_.*StopTarget)();
    }

    float startValue() const { return curve_.start; }
    void setStartValue(float value) { curve_.start = value; }
    float endValue() const { return curve_.end; }
    void setEndValue(float value) { curve_.end = value; }
    InterpolationType interpolationType() const { return curve_.interpolationType; }
    void setInterpolationType(InterpolationType type) { curve_.interpolationType = type; }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }

private:
    Target& target_;
    FloatInterpolator curve_;
    bool stopTargetWhenComplete_ = false;
};

using SoundSourceFader = PropertyModifier<SoundSource, &SoundSource::setGain, &SoundSource::stop>;
using SoundSourcePanner = PropertyModifier<SoundSource, &SoundSource::setPan, &SoundSource::stop>;
using SoundSourcePitchBender = PropertyModifier<SoundSource, &SoundSource::setPitch, &SoundSource::stop>;
using SoundEngineFader = PropertyModifier<SoundEngine, &SoundEngine::setMasterGain, &SoundEngine::stopAllSounds>;
using LongAudioSourceFader = PropertyModifier<LongAudioSource, &LongAudioSource::setVolume, &LongAudioSource::pause>;

} // namespace rill
