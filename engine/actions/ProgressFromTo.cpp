#include "engine/actions/ProgressFromTo.h"

#include "engine/scene/ProgressTimer.h"

namespace rill {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return make<ProgressFromTo>(duration, from, to);
}

void ProgressFromTo::update(float time) {
    // Another kind of target is left alone rather than written to as a timer.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
        timer->setPercentage(from_ + (to_ - from_) * time);
}

} // namespace rill
