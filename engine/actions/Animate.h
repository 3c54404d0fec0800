#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

#include <cstdint>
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

    Animate() = default;
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    Animate* clone() const override;
    /// Plays clones of the frames from the last to the first.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

    /// Swaps the pictures and keeps the timing.
    void setAnimation(Animation* animation) { animation_ = animation; }
    Animation* getAnimation() const { return animation_; }

private:
    void show(int index, const AnimationFrame& frame);

    std::vector<float> splitTimes_; ///< The start of each frame, as a fraction of one loop.
    std::int32_t nextFrame_ = 0;
    RefPtr<SpriteFrame> origFrame_;
    std::int32_t currFrameIndex_ = 0;
    std::uint32_t executedLoops_ = 0;
    RefPtr<Animation> animation_;
    /// Made when a frame first has something to tell, and sent again for every such frame.
    std::unique_ptr<EventCustom> frameDisplayedEvent_;
    AnimationFrame::DisplayedEventInfo frameDisplayedEventInfo_{};
};

} // namespace rill
