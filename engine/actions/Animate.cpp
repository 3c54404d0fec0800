#include "engine/actions/Animate.h"

#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cassert>
#include <cmath>
#include <new>

namespace rill {

Animate* Animate::create(Animation* animation) {
    return make<Animate>(animation);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation) {
    // A loop that takes no time gives start times that are no number, and then no frame is shown.
    const float single = animation->getDuration();
    const float unit = single / animation->getTotalDelayUnits();
    float unitsBefore = 0;
    startTimes_.reserve(animation->getFrames().size());
    for (const AnimationFrame* frame : animation->getFrames()) {
        startTimes_.push_back(unit * unitsBefore / single);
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
    if (frame.getUserInfo().empty())
        return;
    if (!frameDisplayedEvent_)
        frameDisplayedEvent_.reset(new (std::nothrow) EventCustom(AnimationFrame::kDisplayedEvent));
    if (!frameDisplayedEvent_)
        return;
    frameDisplayedEventInfo_ = {target_, &frame.getUserInfo()};
    frameDisplayedEvent_->setUserData(&frameDisplayedEventInfo_);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(frameDisplayedEvent_.get());
}

void Animate::stop() {
    if (originalFrame_ && target_)
        static_cast<Sprite*>(target_)->setSpriteFrame(originalFrame_);
    ActionInterval::stop();
}

} // namespace rill
