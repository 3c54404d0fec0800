#include "engine/actions/EaseActions.h"

namespace rill {

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, Curve reversedCurve) {
    return action ? make<ActionEase>(action, std::move(curve), std::move(reversedCurve)) : nullptr;
}

ActionEase::ActionEase(ActionInterval* action, Curve curve, Curve reversedCurve)
    : ActionInterval(action->getDuration()),
      inner_(action),
      curve_(std::move(curve)),
      reversedCurve_(std::move(reversedCurve)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

} // namespace rill
