#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// A bubble of any size, which sways as it rises and is removed at the top.
class Bubble : public rill::Sprite {
public:
    static Bubble* create() { return rill::make<Bubble>(); }
    bool init() override;

    /// Rises in a time drawn between the two, in seconds. It first drifts a random way to the left, so that bubbles
    /// which start together do not sway in step.
    void startRise(float height, float minDuration, float maxDuration);
    /// Rises in exactly that time, swaying as it goes, and is removed once both the rise and the sway are over.
    void rise(float height, float seconds);
};

} // namespace bramfin
