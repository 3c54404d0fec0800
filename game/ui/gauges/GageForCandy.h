#pragma once

#include "game/ui/gauges/PlayerGageBase.h"

namespace bramfin {

/// At the last breeder rank, the way to the next handful of candy. The step's value is the candy shown, its span the
/// gauge's maximum, and a step that crosses the rank is one that fills the gauge.
class GageForCandy : public PlayerGageBase {
public:
    static GageForCandy* create() { return rill::make<GageForCandy>(); }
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
