/*
 * Turns a progress into a property value: below 1 the interpolator picks a point on the curve, and
 * from 1 on endValue_ is set directly, so the setters must keep both copies of each end equal.
 */
#include "engine/audio/player/PropertyModifier.h"

#include <cmath>

namespace rill {

float FloatInterpolator::interpolate(float progress) const {
    if (!(progress < 1))
        return end_;

    float share = progress;
    // At progress 0.5, SMOOTH has covered half the way, a rising EXPONENTIAL about 0.03 of it and
    // a falling one about 0.97.
    if (interpolationType_ == InterpolationType::SMOOTH)
        share = static_cast<float>(double{progress} * progress * (3.0 - 2.0 * progress));
    else if (interpolationType_ == InterpolationType::EXPONENTIAL && end_ > start_)
        share = progress == 0 ? 0 : std::exp2(10 * (progress - 1)) - 0.001f;
    else if (interpolationType_ == InterpolationType::EXPONENTIAL)
        share = 1 - std::exp2(-10 * progress);
    else if (interpolationType_ != InterpolationType::LINEAR)
        return 0;
    return start_ + share * (end_ - start_);
}

void PropertyModifier::modify(float progress) {
    if (progress < 1) {
        setTargetProperty(interpolator_.interpolate(progress));
        return;
    }
    setTargetProperty(endValue_);
    if (stopTargetWhenComplete_)
        stopTarget();
}

void PropertyModifier::setStartValue(float value) {
    startValue_ = value;
    interpolator_.setStart(value);
}

void PropertyModifier::setEndValue(float value) {
    endValue_ = value;
    interpolator_.setEnd(value);
}

} // namespace rill
