#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/math/Rect.h"

namespace rill {

class Node;
class SpriteFrame;
class Texture2D;

/// One picture of an `Animation`, and how long it stays.
class AnimationFrame : public Ref, public Clonable {
public:
    /// The custom event sent whenever a frame that has user info is shown. It carries a `DisplayedEventInfo`.
    static constexpr const char* kDisplayedEvent = "AnimationFrameDisplayedNotification";

    struct DisplayedEventInfo {
        Node* target;
        const ValueMap* userInfo;
    };

    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo = {});

    AnimationFrame() = default;
    ~AnimationFrame() override;
    bool initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);

    /// Clones the sprite frame too.
    AnimationFrame* clone() const override;

    void setSpriteFrame(SpriteFrame* spriteFrame);
    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    float getDelayUnits() const { return delayUnits_; }
    const ValueMap& getUserInfo() const { return userInfo_; }

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 0;
    ValueMap userInfo_;
};

/// A row of sprite frames for `Animate` to play. Each stays for its delay units times the delay per unit.
class Animation : public Ref, public Clonable {
public:
    /// Empty: one loop, no delay per unit.
    static Animation* create();
    static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);

    Animation() = default;
    ~Animation() override;
    bool initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);

    /// The clone shares the frames.
    Animation* clone() const override;

    /// Appends a frame of one unit.
    void addSpriteFrame(SpriteFrame* spriteFrame);
    /// `rect` is in points.
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    const Vector<AnimationFrame*>& getFrames() const { return frames_; }

    /// In seconds.
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    /// Of one loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }

    /// Whether the sprite gets its earlier frame back at the end.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    float totalDelayUnits_ = 0;
    float delayPerUnit_ = 0;
    Vector<AnimationFrame*> frames_;
    bool restoreOriginalFrame_ = false;
    unsigned loops_ = 1;
};

} // namespace rill
