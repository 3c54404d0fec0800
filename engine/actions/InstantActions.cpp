/*
 * Calls a function or removes the node in a single update, which the base's step makes with a time
 * of 1.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace rill {

CallFunc* CallFunc::create(std::function<void()> function) {
    return make<CallFunc>(std::move(function));
}

void CallFunc::execute() {
    if (function_)
        function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return make<CallFuncN>(std::move(function));
}

// Reached through CallFunc's update, as execute is virtual; the function held by the base stays
// empty.
void CallFuncN::execute() {
    if (functionN_)
        functionN_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return make<RemoveSelf>(cleanup);
}

void RemoveSelf::update(float /*time*/) {
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace rill
