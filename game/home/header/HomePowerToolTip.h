#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// The balloon with every digit of the fish's power.
class HomePowerToolTip : public rill::Sprite {
public:
    static HomePowerToolTip* create() { return rill::make<HomePowerToolTip>(); }
    bool init() override;
};

} // namespace bramfin
