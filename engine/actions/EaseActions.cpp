#include "engine/actions/EaseActions.h"

namespace rill {

bool ActionEase::initWithAction(ActionInterval* action) {
    // Refused rather than read: there would be no duration to take.
    if (!action)
        return false;
    initWithDuration(action->getDuration());
    inner_ = action;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

} // namespace rill
