#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/data/database/Masked.h"
#include "game/ui/Behaviour.h"

#include <cstdint>

namespace rill {
class Label;
class ProgressTimer;
class Sequence;
class SpriteBatchNode;
} // namespace rill

namespace bramfin {

/// The header's gauge of the breeder's progress. It replays the experience that was pending in the save when it was
/// made, and writes nothing: icons fly in, and the bar fills step by step, pausing for a presentation each time that
/// it is full. Each kind of gauge fills in the operations below; the base ones do nothing, but for the bar's animation.
class PlayerGageBase : public rill::Sprite {
public:
    /// The gauge of the breeder rank, or at the last rank the one of candy.
    static PlayerGageBase* createHeaderGage();

    PlayerGageBase();

    /// Builds the contents once the background stands.
    bool initWithFile(std::string_view filename) override;

    void setAnimationFinishedCallback(Callback onFinished) { onFinished_ = std::move(onFinished); }
    /// How full the bar is drawn, from 0 to 100.
    float getPercentage() const;

    /// Sets the bar from the values.
    virtual void updateGauge() {}
    /// Works the step out again from what the gauge has shown, then the bar and the labels.
    virtual void updateValues() {}
    /// The owners' start. With nothing pending, it has finished at once.
    virtual void startAnimation(bool /*withStars*/ = true) {}
    /// Reads what the gauge starts from.
    virtual void loadValues() {}
    /// Builds the children.
    virtual void setupContents() {}
    virtual void applyPendingStep() {}
    /// Fills the bar towards `ratio` of the step, then calls `onProgressAnimationFinished`.
    virtual void startProgressAndLabelAnimation(float ratio);
    virtual void onProgressAnimationFinished() {}
    /// Presents a full bar, and goes on when the presentation closes.
    virtual void rankUp() {}

    /// Icons fly in from the middle of the screen; the first to arrive starts the next step.
    void animateExpStars(std::uint64_t amount);

protected:
    static constexpr std::string_view kStarImage = "images/common_icon_vp.png";

    /// The layer of the flying icons, added below what follows.
    void addStarLayer();
    /// A bar that fills from left to right.
    void addBar(std::string_view image, rill::Vec2 position);
    /// The shared start: the icons or the next step while something is pending, else the finished callback.
    void startPendingSteps(bool withStars);

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    rill::ProgressTimer* bar_ = nullptr;
    MaskedInt64 valueInStep_;
    MaskedInt64 stepSpan_;
    MaskedInt64 pending_;
    MaskedInt64 total_;
    int rank_ = 0;
    bool stepCrossesRank_ = false;
    /// Held, so that a bar cleaned up meanwhile leaves nothing dangling.
    rill::RefPtr<rill::Sequence> progressAction_;
    rill::SpriteBatchNode* starLayer_ = nullptr;
    rill::Label* rankLabel_ = nullptr;
    Callback onFinished_;
};

} // namespace bramfin
