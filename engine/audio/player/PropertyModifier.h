#pragma once

#include "engine/audio/player/LongAudioSource.h"
#include "engine/audio/player/SoundSource.h"

namespace rill {

enum class InterpolationType { LINEAR, SMOOTH, EXPONENTIAL };

/// A curve from one value to another.
class FloatInterpolator {
public:
    FloatInterpolator(InterpolationType type, float start, float end)
        : interpolationType_(type), end_(end), start_(start) {}

    /// `progress` runs from 0 to 1; anything that is not below 1 gives the end.
    float interpolate(float progress) const;

    float start() const { return start_; }
    void setStart(float start) { start_ = start; }
    float end() const { return end_; }
    void setEnd(float end) { end_ = end; }
    InterpolationType interpolationType() const { return interpolationType_; }
    void setInterpolationType(InterpolationType type) { interpolationType_ = type; }

private:
    InterpolationType interpolationType_;
    float end_;
    float start_;
    [[maybe_unused]] float lastValue_ = 0; ///< Not read.
};

/// Drives one property of an audio object along a curve, as its caller advances the progress. The target must
/// outlive it: the sound player's objects are owned by their engine and manager, and are not counted.
template <class Target, auto SetProperty, auto StopTarget>
class PropertyModifier {
public:
    PropertyModifier(Target& target, InterpolationType type, float startValue, float endValue)
        : target_(target), startValue_(startValue), endValue_(endValue), interpolator_(type, startValue, endValue) {}

    void modify(float progress) {
        if (progress < 1) {
            (target_.*SetProperty)(interpolator_.interpolate(progress));
            return;
        }
        (target_.*SetProperty)(endValue_);
        if (stopTargetWhenComplete_)
            (target_.*StopTarget)();
    }

    float startValue() const { return startValue_; }
    void setStartValue(float value) {
        startValue_ = value;
        interpolator_.setStart(value);
    }
    float endValue() const { return endValue_; }
    void setEndValue(float value) {
        endValue_ = value;
        interpolator_.setEnd(value);
    }
    InterpolationType interpolationType() const { return interpolator_.interpolationType(); }
    void setInterpolationType(InterpolationType type) { interpolator_.setInterpolationType(type); }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }

private:
    Target& target_;
    float startValue_;
    float endValue_;
    FloatInterpolator interpolator_;
    bool stopTargetWhenComplete_ = false;
};

using SoundSourceFader = PropertyModifier<SoundSource, &SoundSource::setGain, &SoundSource::stop>;
using SoundSourcePanner = PropertyModifier<SoundSource, &SoundSource::setPan, &SoundSource::stop>;
using SoundSourcePitchBender = PropertyModifier<SoundSource, &SoundSource::setPitch, &SoundSource::stop>;
using SoundEngineFader = PropertyModifier<SoundEngine, &SoundEngine::setMasterGain, &SoundEngine::stopAllSounds>;
using LongAudioSourceFader = PropertyModifier<LongAudioSource, &LongAudioSource::setVolume, &LongAudioSource::pause>;

} // namespace rill
