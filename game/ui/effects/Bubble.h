#pragma once

#include "engine/scene/Sprite.h"

namespace rill {
class ActionInterval;
} // namespace rill

namespace bramfin {

/// Right and back, 50 points each way in a second each, as often as fits whole into a rise of `seconds`.
rill::ActionInterval* bubbleSway(float seconds);

/// A bubble of any size, which sways as it rises and is removed at the top.
class Bubble : public rill::Sprite {
public:
    static Bubble* create() { return rill::make<Bubble>(); }
    bool init() override;

    /// Rises in a time drawn between the two, in seconds. It first drifts a random way to the left, so that bubbles
    /// which start together do not sway in step.
    void startRise(float height, float minDuration, float maxDuration);
};

} // namespace bramfin
