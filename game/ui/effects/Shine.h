#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// A sparkle beside something to celebrate.
class Shine : public rill::Sprite {
public:
    static Shine* create() { return rill::make<Shine>(); }
    bool init() override;

    /// Grows from nothing, then pulses for ever.
    void startAnimation();
};

} // namespace bramfin
