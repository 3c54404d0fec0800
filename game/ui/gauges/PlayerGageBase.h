#pragma once

#include "engine/scene/Sprite.h"
#include "game/data/database/Masked.h"
#include "game/ui/Behaviour.h"

#include <cstdint>

namespace rill {
class ProgressTimer;
class SpriteBatchNode;
} // namespace rill

namespace bramfin {

/// The header's gauge of the breeder's progress. It replays the experience that was pending in the save when it was
/// made, and writes nothing: icons fly in, and the bar fills, pausing for a presentation each time that it is full.
class PlayerGageBase : public rill::Sprite {
public:
    /// The gauge of the breeder rank, or at the last rank the one of candy.
    static PlayerGageBase* createHeaderGage();

    PlayerGageBase();

    void setAnimationFinishedCallback(Callback onFinished) { onFinished_ = std::move(onFinished); }

    /// With nothing pending, it has finished at once.
    void startAnimation(bool withStars = true);

    /// How full the bar is drawn, from 0 to 100.
    float getPercentage() const;

protected:
    /// What the bar measures until it is next full.
    using Amount = Masked<std::uint64_t, 0x6c2f5e13a4b7d089>;
    struct Step {
        Amount value;
        Amount span; ///< 0 where there is nothing left to reach; the bar then stays full.
    };

    /// `addLabels` adds the gauge's texts, above the layer of the stars and below the bar.
    bool initWithBar(std::string_view background, std::string_view bar, rill::Vec2 barPosition, Step step,
                     std::uint64_t pending, const Callback& addLabels);

    /// Moves on from a full bar, and gives the new span.
    virtual std::uint64_t beginNextStep() = 0;

    /// Presents what the full bar has earned.
    virtual void rankUp(Callback resume) = 0;

private:
    void animateExpStars();
    void applyPendingStep();
    void onProgressAnimationFinished();
    float percentageOfStep() const;

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    rill::SpriteBatchNode* stars_ = nullptr;
    rill::ProgressTimer* bar_ = nullptr;
    Step step_;
    Amount pending_;
    Callback onFinished_;
};

} // namespace bramfin
