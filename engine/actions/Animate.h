#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

#include <memory>
#include <vector>

namespace rill {

class EventCustom;

/// Plays an `Animation` on a sprite. Within a loop no frame is skipped: a long step shows several in turn, so each
/// sends its event.
class Animate : public ActionInterval {
public:
    /// The timing is fixed now, so finish the animation first.
    static Animate* create(Animation* animation);

    explicit Animate(Animation* animation);
    ~Animate() override;

    Animate* clone() const override { return create(animation_->clone()); }
    Animate* reverse() const override { return create(animation_->reverse()); }
    void startWithTarget(Node* target) override;
    void update(float time) override;
    void stop() override;

    /// Swaps the pictures and keeps the timing.
    void setAnimation(Animation* animation) { animation_ = animation; }
    Animation* getAnimation() const { return animation_; }

private:
    void show(const AnimationFrame& frame);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    std::vector<float> startTimes_; ///< Of each frame, as a fraction of one loop.
    std::size_t currentFrame_ = 0;
    std::size_t nextFrame_ = 0;
    unsigned currentLoop_ = 0;
    /// Made when a frame first has something to tell, and sent again for every such frame.
    std::unique_ptr<EventCustom> frameDisplayedEvent_;
    AnimationFrame::DisplayedEventInfo frameDisplayedEventInfo_{};
};

} // namespace rill
