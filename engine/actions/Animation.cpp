#include "engine/actions/Animation.h"

#include "engine/scene/SpriteFrame.h"

namespace rill {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, ValueMap userInfo) {
    return make<AnimationFrame>(spriteFrame, delayUnits, std::move(userInfo));
}

AnimationFrame::AnimationFrame(SpriteFrame* spriteFrame, float delayUnits, ValueMap userInfo)
    : spriteFrame_(spriteFrame), delayUnits_(delayUnits), userInfo_(std::move(userInfo)) {}

AnimationFrame::~AnimationFrame() = default;

AnimationFrame* AnimationFrame::clone() const {
    return create(spriteFrame_ ? spriteFrame_->clone() : nullptr, delayUnits_, userInfo_);
}

void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame) {
    spriteFrame_ = spriteFrame;
}

Animation* Animation::create(Vector<AnimationFrame*> frames, float delayPerUnit, unsigned loops) {
    return make<Animation>(std::move(frames), delayPerUnit, loops);
}

Animation::Animation(Vector<AnimationFrame*> frames, float delayPerUnit, unsigned loops)
    : delayPerUnit_(delayPerUnit), frames_(std::move(frames)), loops_(loops) {
    for (const AnimationFrame* frame : frames_)
        totalDelayUnits_ += frame->getDelayUnits();
}

Animation* Animation::clone() const {
    return withFrames(frames_);
}

Animation* Animation::reverse() const {
    Vector<AnimationFrame*> reversed;
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame)
        reversed.pushBack((*frame)->clone());
    return withFrames(std::move(reversed));
}

Animation* Animation::withFrames(Vector<AnimationFrame*> frames) const {
    Animation* animation = create(std::move(frames), delayPerUnit_, loops_);
    animation->setRestoreOriginalFrame(restoreOriginalFrame_);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* spriteFrame) {
    frames_.pushBack(AnimationFrame::create(spriteFrame, 1));
    totalDelayUnits_ += 1;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

} // namespace rill
