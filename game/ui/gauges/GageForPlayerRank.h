#pragma once

#include "game/ui/gauges/PlayerGageBase.h"

namespace bramfin {

/// The breeder's rank, and the way to the next one.
class GageForPlayerRank : public PlayerGageBase {
public:
    static GageForPlayerRank* create() { return rill::make<GageForPlayerRank>(); }
    bool init() override;

    void updateGauge() override;
    void updateValues() override;
    void startAnimation(bool withStars = true) override;
    void loadValues() override;
    void setupContents() override;
    void applyPendingStep() override;
    void onProgressAnimationFinished() override;
    void rankUp() override;
};

} // namespace bramfin
