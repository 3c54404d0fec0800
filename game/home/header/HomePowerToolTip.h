#pragma once

#include "engine/scene/Sprite.h"

#include <cstdint>

namespace rill {
class Label;
}

namespace bramfin {

/// The balloon with every digit of the fish's power.
class HomePowerToolTip : public rill::Sprite {
public:
    static HomePowerToolTip* create() { return rill::make<HomePowerToolTip>(); }
    bool init() override;

    void refreshPower();
    /// Counts the value up by `upDiff` over `duration` seconds, from the power stored now.
    void startLabelAnimation(std::uint64_t upDiff, double duration);

private:
    rill::Label* valueLabel_ = nullptr;
    std::uint64_t displayedPowerBase_ = 0;
    double labelElapsed_ = 0;
};

} // namespace bramfin
