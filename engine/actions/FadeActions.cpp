#include "engine/actions/FadeActions.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

namespace rill {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        from_ = target->getOpacity();
}

void FadeTo::update(float time) {
    if (!target_)
        return;
    const std::uint8_t from = *from_;
    // Saturates rather than truncates, so an ease that overshoots holds the fade at 0 or 255 instead of wrapping it
    // round; within the fade it is the same truncation.
    target_->setOpacity(saturate<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to_ - from) * time));
}

std::uint8_t FadeTo::startOf(const FadeTo* undone, std::uint8_t otherwise) {
    return undone ? undone->from_.value_or(otherwise) : otherwise;
}

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration);
}

FadeTo* FadeIn::reverse() const {
    FadeOut* reversed = FadeOut::create(duration_);
    reversed->reverseAction_ = const_cast<FadeIn*>(this); // Only the reference count changes.
    return reversed;
}

void FadeIn::startWithTarget(Node* target) {
    to_ = startOf(reverseAction_.get(), 255);
    FadeTo::startWithTarget(target);
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration);
}

FadeTo* FadeOut::reverse() const {
    FadeIn* reversed = FadeIn::create(duration_);
    reversed->reverseAction_ = const_cast<FadeOut*>(this); // Only the reference count changes.
    return reversed;
}

void FadeOut::startWithTarget(Node* target) {
    to_ = startOf(reverseAction_.get(), 0);
    FadeTo::startWithTarget(target);
}

} // namespace rill
