/*
 * Builds the frames and timing that `Animate` plays. An animation keeps a running sum of its
 * frames' delay units, from which `getDuration` derives the length of one loop, so code that adds
 * a frame must add its units too.
 */
#include "engine/actions/Animation.h"

#include "engine/scene/SpriteFrame.h"

namespace rill {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    return make<AnimationFrame>(&AnimationFrame::initWithSpriteFrame, spriteFrame, delayUnits, userInfo);
}

AnimationFrame::~AnimationFrame() = default;

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    setSpriteFrame(spriteFrame);
    delayUnits_ = delayUnits;
    userInfo_ = userInfo;
    return true;
}

AnimationFrame* AnimationFrame::clone() const {
    return create(spriteFrame_ ? spriteFrame_->clone() : nullptr, delayUnits_, userInfo_);
}

// Defined here because the header only declares `SpriteFrame`.
void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame) {
    spriteFrame_ = spriteFrame;
}

Animation* Animation::create() {
    return make<Animation>();
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    return make<Animation>(&Animation::initWithAnimationFrames, frames, delayPerUnit, loops);
}

Animation::~Animation() = default;

// Units of 1, 2 and 1 at 0.5 seconds each sum to 4, so one loop lasts 2 seconds; `loops` does not
// enter the sum.
bool Animation::initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    frames_ = frames;
    for (const AnimationFrame* frame : frames_)
        totalDelayUnits_ += frame->getDelayUnits();
    return true;
}

Animation* Animation::clone() const {
    Animation* animation = create(frames_, delayPerUnit_, loops_);
    // `create` has no parameter for this flag, so it is carried over separately; the unit sum is
    // made anew from the shared frames.
    if (animation)
        animation->setRestoreOriginalFrame(restoreOriginalFrame_);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* spriteFrame) {
    frames_.pushBack(AnimationFrame::create(spriteFrame, 1, ValueMap()));
    // Matches the 1 given to the frame above. With the default delay per unit of 0 the duration
    // stays 0 however many frames are added.
    totalDelayUnits_ += 1;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

} // namespace rill
