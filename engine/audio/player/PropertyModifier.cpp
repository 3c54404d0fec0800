#include "engine/audio/player/PropertyModifier.h"

#include <cmath>

namespace rill {

float FloatInterpolator::interpolate(float progress) const {
    if (!(progress < 1))
        return end;

    float share = progress;
    if (interpolationType == InterpolationType::Smooth)
        share = static_cast<float>(double{progress} * progress * (3.0 - 2.0 * progress));
    else if (interpolationType == InterpolationType::Exponential && end > start)
        share = progress == 0 ? 0 : std::exp2(10 * (progress - 1)) - 0.001f;
    else if (interpolationType == InterpolationType::Exponential)
        share = 1 - std::exp2(-10 * progress);
    else if (interpolationType != InterpolationType::Linear)
        return 0;
    return start + share * (end - start);
}

} // namespace rill
