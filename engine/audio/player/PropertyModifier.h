#pragma once

#include "engine/audio/player/LongAudioSource.h"
#include "engine/audio/player/SoundSource.h"

#include <cassert>
#include <typeinfo>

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

/// Drives one property of an audio object along a curve, as its caller advances the progress. The base drives
/// nothing; each kind of modifier below names its target's class, property and stop.
///
/// The target must outlive the modifier: the sound engine and the music channels belong to the audio manager, and a
/// sound source to the holder of its handle, none of them counted, so the modifier cannot share in them.
class PropertyModifier {
public:
    PropertyModifier(AudioInterruptProtocol& target, InterpolationType type, float startValue, float endValue)
        : target_(target), startValue_(startValue), endValue_(endValue), interpolator_(type, startValue, endValue) {}
    PropertyModifier(const PropertyModifier&) = delete;
    PropertyModifier& operator=(const PropertyModifier&) = delete;
    virtual ~PropertyModifier() = default;

    /// Below 1 the property follows the curve; from 1 on it takes the end value, and the target stops if asked to.
    void modify(float progress);

    float startValue() const { return startValue_; }
    void setStartValue(float value);
    float endValue() const { return endValue_; }
    void setEndValue(float value);
    InterpolationType interpolationType() const { return interpolator_.interpolationType(); }
    void setInterpolationType(InterpolationType type) { interpolator_.setInterpolationType(type); }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }

protected:
    /// The target as the class that `allowableType` names.
    template <class Target>
    Target& target() const {
        assert(typeid(Target) == allowableType());
        return static_cast<Target&>(target_);
    }

private:
    virtual void setTargetProperty(float) {}
    virtual float getTargetProperty() const { return 0; }
    virtual void stopTarget() {}
    /// The class of target driven; the base takes any audio object.
    virtual const std::type_info& allowableType() const { return typeid(AudioInterruptProtocol); }

    AudioInterruptProtocol& target_;
    float startValue_;
    float endValue_;
    FloatInterpolator interpolator_;
    bool stopTargetWhenComplete_ = false;
};

/// The gain of a sound source.
class SoundSourceFader : public PropertyModifier {
public:
    SoundSourceFader(SoundSource& target, InterpolationType type, float startValue, float endValue)
        : PropertyModifier(target, type, startValue, endValue) {}

private:
    void setTargetProperty(float value) override { target<SoundSource>().setGain(value); }
    float getTargetProperty() const override { return target<SoundSource>().gain(); }
    void stopTarget() override { target<SoundSource>().stop(); }
    const std::type_info& allowableType() const override { return typeid(SoundSource); }
};

/// The pan of a sound source.
class SoundSourcePanner : public PropertyModifier {
public:
    SoundSourcePanner(SoundSource& target, InterpolationType type, float startValue, float endValue)
        : PropertyModifier(target, type, startValue, endValue) {}

private:
    void setTargetProperty(float value) override { target<SoundSource>().setPan(value); }
    float getTargetProperty() const override { return target<SoundSource>().pan(); }
    void stopTarget() override { target<SoundSource>().stop(); }
    const std::type_info& allowableType() const override { return typeid(SoundSource); }
};

/// The pitch of a sound source.
class SoundSourcePitchBender : public PropertyModifier {
public:
    SoundSourcePitchBender(SoundSource& target, InterpolationType type, float startValue, float endValue)
        : PropertyModifier(target, type, startValue, endValue) {}

private:
    void setTargetProperty(float value) override { target<SoundSource>().setPitch(value); }
    float getTargetProperty() const override { return target<SoundSource>().pitch(); }
    void stopTarget() override { target<SoundSource>().stop(); }
    const std::type_info& allowableType() const override { return typeid(SoundSource); }
};

/// The master gain of a sound engine; its stop stops every sound.
class SoundEngineFader : public PropertyModifier {
public:
    SoundEngineFader(SoundEngine& target, InterpolationType type, float startValue, float endValue)
        : PropertyModifier(target, type, startValue, endValue) {}

private:
    void setTargetProperty(float value) override { target<SoundEngine>().setMasterGain(value); }
    float getTargetProperty() const override { return target<SoundEngine>().masterGain(); }
    void stopTarget() override { target<SoundEngine>().stopAllSounds(); }
    const std::type_info& allowableType() const override { return typeid(SoundEngine); }
};

/// The volume of a long audio source; its stop is a pause.
class LongAudioSourceFader : public PropertyModifier {
public:
    LongAudioSourceFader(LongAudioSource& target, InterpolationType type, float startValue, float endValue)
        : PropertyModifier(target, type, startValue, endValue) {}

private:
    void setTargetProperty(float value) override { target<LongAudioSource>().setVolume(value); }
    float getTargetProperty() const override { return target<LongAudioSource>().volume(); }
    void stopTarget() override { target<LongAudioSource>().pause(); }
    const std::type_info& allowableType() const override { return typeid(LongAudioSource); }
};

} // namespace rill
