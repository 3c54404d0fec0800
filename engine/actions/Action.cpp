#include "engine/actions/Action.h"

#include "engine/core/Prefetch.h"
#include "engine/core/StringUtils.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <utility>

namespace rill {

void Action::prefetch(const Action* action, int depth) {
    constexpr std::size_t kBytesOfAction = 96;
    if (!action)
        return;
    if (depth == 0)
        rill::prefetch(action, kBytesOfAction);
    else
        action->prefetchParts(depth - 1);
}

std::string Action::description() const {
    return StringUtils::format("<Action | Tag = %d", tag_);
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration == 0 ? kEpsilon : duration;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float delta) {
    // The first frame's time passed before the action began.
    if (std::exchange(firstTick_, false))
        elapsed_ = 0;
    else
        elapsed_ += delta;

    const float time = elapsed_ / std::max(duration_, kEpsilon);
    if (!(time < 1)) // A NaN ends at 1 too.
        update(1);
    else
        update(time <= 0 ? 0 : time);
}

} // namespace rill
