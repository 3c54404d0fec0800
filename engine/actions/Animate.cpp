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
    return make<Animate>(&Animate::initWithAnimation, animation);
}

bool Animate::initWithAnimation(Animation* animation) {
    const float single = animation->getDuration();
    initWithDuration(single * static_cast<float>(animation->getLoops()));
    nextFrame_ = 0;
    setAnimation(animation);
    origFrame_.reset();
    executedLoops_ = 0;

    // A loop that takes no time gives split times that are no number, and then no frame is shown.
    splitTimes_.reserve(animation->getFrames().size());
    const float unit = single / animation->getTotalDelayUnits();
    float accumulated = 0;
    for (const AnimationFrame* frame : animation->getFrames()) {
        splitTimes_.push_back(unit * accumulated / single);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate::~Animate() = default;

Animate* Animate::clone() const {
    return create(animation_->clone());
}

Animate* Animate::reverse() const {
    Vector<AnimationFrame*> frames;
    const Vector<AnimationFrame*>& forwards = animation_->getFrames();
    for (auto frame = forwards.rbegin(); frame != forwards.rend() && *frame; ++frame)
        frames.pushBack((*frame)->clone());
    Animation* animation = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    animation->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(animation);
}

void Animate::startWithTarget(Node* target) {
    assert(dynamic_cast<Sprite*>(target));
    ActionInterval::startWithTarget(target);
    origFrame_.reset();
    if (animation_->getRestoreOriginalFrame())
        origFrame_ = static_cast<Sprite*>(target)->getSpriteFrame();
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::update(float time) {
    // The very end belongs to the last loop, not to the start of another.
    if (time < 1) {
        const float loops = time * static_cast<float>(animation_->getLoops());
        if (saturate<std::uint32_t>(loops) > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        time = std::fmod(loops, 1.0f);
    }

    // A listener may swap the animation for one of other frames, or stop the animate: the loop holds the animation,
    // reads no split time beyond those made, and ends once there is no target.
    const RefPtr<Animation> animation = animation_;
    const auto frameCount = static_cast<std::int32_t>(std::min(splitTimes_.size(), animation->getFrames().size()));
    for (std::int32_t index = nextFrame_; target_ && index < frameCount; ++index) {
        // No number compares greater, so a split time that is none ends the loop too.
        if (!(splitTimes_[index] <= time))
            break;
        show(index, *animation->getFrames()[index]);
        nextFrame_ = index + 1;
    }
}

void Animate::show(int index, const AnimationFrame& frame) {
    currFrameIndex_ = index;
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
    if (animation_->getRestoreOriginalFrame() && target_)
        static_cast<Sprite*>(target_)->setSpriteFrame(origFrame_);
    ActionInterval::stop();
}

} // namespace rill
