#pragma once

#include "engine/scene/Sprite.h"

#include <initializer_list>

namespace bramfin {

/// A sparkle beside something to celebrate.
class Shine : public rill::Sprite {
public:
    static Shine* create() { return rill::make<Shine>(); }
    bool init() override;

    /// Grows from nothing, then pulses for ever.
    void startAnimation();
};

/// Starts one at each of the positions.
void addShines(rill::Node* parent, std::initializer_list<rill::Vec2> positions, int z = 0);

} // namespace bramfin
