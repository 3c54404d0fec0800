#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace bramfin {

/// One scrap of confetti. Its speeds are in points a frame.
class ConfettiPaper : public rill::Sprite {
public:
    static ConfettiPaper* create() { return rill::make<ConfettiPaper>(); }
    bool init() override;

    /// Moves on by a frame. Once it has left `area` at a side, or the screen at the bottom, it comes in from above.
    void flutter(rill::Size area);

private:
    void setupRandom();
    void flip();

    float speedY_ = 0;
    float minSpeedY_ = 0;
    float swayRising_ = 0;
    float swayFalling_ = 0;
    bool shrinking_ = true;
};

/// Confetti that shoots up and flutters down. The layer is as large as the screen, and anchored at its centre.
class ConfettiLayer : public rill::Layer {
public:
    static ConfettiLayer* create() { return rill::make<ConfettiLayer>(); }
    bool init() override;

    void addPapers(int count);

private:
    void updatePapers(float seconds);

    std::vector<ConfettiPaper*> papers_;
};

} // namespace bramfin
