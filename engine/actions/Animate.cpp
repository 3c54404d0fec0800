#include "engine/actions/Animate.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cassert>
#include <cmath>

namespace rill {

Animate* Animate::create(Animation* animation) {
    return make<Animate>(animation);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation) {
    if (animation->getDuration() == 0)
        return; // What takes no time is not shown.

    const float totalUnits = animation->getTotalDelayUnits();
    float unitsBefore = 0;
    for (const AnimationFrame* frame : animation->getFrames()) {
        startTimes_.push_back(unitsBefore / totalUnits);
        unitsBefore += frame->getDelayUnits();
    }
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    assert(dynamic_cast<Sprite*>(target));
    ActionInterval::startWithTarget(target);
    originalFrame_ = animation_->getRestoreOriginalFrame() ? static_cast<Sprite*>(target)->getSpriteFrame() : nullptr;
    nextFrame_ = 0;
    currentLoop_ = 0;
}

void Animate::update(float time) {
    // The very end belongs to the last loop, not to the start of another.
    if (time < 1) {
        const float loops = time * static_cast<float>(animation_->getLoops());
        if (saturate<unsigned>(loops) > currentLoop_) {
            ++currentLoop_;
            nextFrame_ = 0;
        }
        time = std::fmod(loops, 1.0f);
    }

    const RefPtr<Animation> animation = animation_; // A listener may swap it.
    const std::size_t frameCount = std::min(startTimes_.size(), animation->getFrames().size());
    while (target_ && nextFrame_ < frameCount && startTimes_[nextFrame_] <= time) {
        currentFrame_ = nextFrame_++;
        show(*animation->getFrames()[currentFrame_]);
    }
}

void Animate::show(const AnimationFrame& frame) {
    static_cast<Sprite*>(target_)->setSpriteFrame(frame.getSpriteFrame());
    if (!frame.getUserInfo().empty()) {
        AnimationFrame::DisplayedEventInfo info{target_, &frame.getUserInfo()};
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AnimationFrame::kDisplayedEvent, &info);
    }
}

void Animate::stop() {
    if (originalFrame_ && target_)
        static_cast<Sprite*>(target_)->setSpriteFrame(originalFrame_);
    ActionInterval::stop();
}

} // namespace rill
