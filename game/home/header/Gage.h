#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "game/data/database/Masked.h"

#include <cstdint>

namespace rill {
class ProgressTimer;
class SpriteBatchNode;
} // namespace rill

namespace bramfin {

/// The bar of the fish's way through its level. It makes a show of pending power: stars carry it from the fish to the
/// bar, the bar fills, and only then is it applied, one level at a time.
///
/// "NotifPowerGageAnimationStart" comes with each flight of stars, and "NotifPowerGageAnimationFinished" once no star
/// flies and no step fills any more. Whatever the gauge has not applied when it goes stays pending in the save, for the
/// next one.
class Gage : public rill::Sprite {
public:
    static Gage* create() { return rill::make<Gage>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

    virtual void refreshValues();
    virtual void makeGage();
    virtual void startProgressAndLabelAnimation(std::uint64_t diff);

    /// A `diff` of 0 stands for all pending power that is not on its way yet.
    void startGageAnimation(bool withStars, std::uint64_t diff);

private:
    void updateProgress();
    bool isStopped() const;
    std::uint64_t getUnclaimedPower() const;

    void animateExpStars(std::uint64_t diff);
    void launchStar(int index, std::function<void()> onArrive);
    void onProgressFinished(std::uint64_t step);

    rill::ProgressTimer* progress_ = nullptr;
    MaskedInt64 powerInLevel_;
    MaskedInt64 levelSpan_;
    rill::RefPtr<rill::Action> runningStep_;
    rill::SpriteBatchNode* starBatch_ = nullptr;
    std::uint64_t pendingTotal_ = 0;
    std::uint64_t stepDiff_ = 0;
    bool blocked_ = false;
    /// The power that stars are carrying, which no step has taken yet.
    std::uint64_t inFlight_ = 0;
    /// From a step that changed the fish's size until the new fish is in: power applied meanwhile could change the
    /// size again, and that presentation would never be shown.
    bool isGrowing_ = false;
};

} // namespace bramfin
