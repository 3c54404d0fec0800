#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace rill {
class ProgressTimer;
}

namespace bramfin {

/// The bar of the fish's way through its level. It makes a show of pending power: stars carry it from the fish to the
/// bar, the bar fills, and only then is it applied, one level at a time.
///
/// "NotifPowerGageAnimationStart" comes with each flight of stars, and "NotifPowerGageAnimationFinished" once no star
/// flies and no step fills any more. Whatever the gauge has not applied when it goes stays pending in the save, for the
/// next one.
class Gage : public rill::Node {
public:
    static Gage* create() { return rill::make<Gage>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// A `diff` of 0 stands for all pending power that is not on its way yet.
    void startGageAnimation(bool withStars, std::uint64_t diff);

private:
    void makeGage();
    void refreshValues();
    bool isStopped() const;
    std::uint64_t getUnclaimedPower() const;

    void animateExpStars(std::uint64_t diff);
    void launchStar(int index, std::function<void()> onArrive);
    void startProgressAndLabelAnimation(std::uint64_t diff);
    void onProgressFinished();

    rill::ProgressTimer* progress_ = nullptr;
    Node* starBatch_ = nullptr;
    /// The shares of the pending power that stars are carrying, and that the bar is filling with.
    std::uint64_t inFlight_ = 0;
    std::uint64_t stepDiff_ = 0;
    bool isGrowing_ = false;
    bool blocked_ = false;
};

} // namespace bramfin
