#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// A puff that swells, then rises, fades and removes itself.
class Smoke : public rill::Sprite {
public:
    static Smoke* create() { return rill::make<Smoke>(); }
    bool init() override;

    /// The swelling and the rising take `seconds` each.
    void startAnimation(float startScale, float endScale, float seconds);

    /// A quick puff that stands on a point of the node.
    static void addPuff(Node* node, rill::Vec2 position, float endScale);

    /// Four puffs that hide the node for a moment.
    static void playBurst(Node* node);
};

} // namespace bramfin
