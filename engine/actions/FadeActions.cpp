#include "engine/actions/FadeActions.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

namespace rill {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (undoes_)
        to_ = undoes_->from_.value_or(to_);
    if (target)
        from_ = target->getOpacity();
}

void FadeTo::update(float time) {
    if (!target_)
        return;
    const float from = *from_;
    // Saturates rather than truncates, so an ease that overshoots holds the fade at 0 or 255 instead of wrapping it
    // round; within the fade it is the same truncation.
    target_->setOpacity(saturate<std::uint8_t>(from + (to_ - from) * time));
}

FadeTo* FadeTo::undoneBy(FadeTo* reversed) const {
    reversed->undoes_ = const_cast<FadeTo*>(this); // Only the reference count changes.
    return reversed;
}

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration);
}

FadeTo* FadeIn::reverse() const {
    return undoneBy(FadeOut::create(duration_));
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration);
}

FadeTo* FadeOut::reverse() const {
    return undoneBy(FadeIn::create(duration_));
}

} // namespace rill
