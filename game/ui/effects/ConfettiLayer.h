#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace bramfin {

/// One scrap of confetti. Its speeds are in points a frame; the layer that holds it moves it.
class ConfettiPaper : public rill::Sprite {
public:
    static ConfettiPaper* create() { return rill::make<ConfettiPaper>(); }
    bool init() override;

    /// Upwards is positive.
    virtual float getSpeedY() const { return speedY_; }
    virtual void setSpeedY(float speed) { speedY_ = speed; }
    /// The fastest fall, a negative speed.
    virtual float getMinSpeedY() const { return minSpeedY_; }
    /// Added to the speed each frame.
    virtual float getAccelY() const { return accelY_; }
    /// Sideways, in sixths of a point a frame while it rises.
    virtual int getSwayRising() const { return swayRising_; }
    /// Sideways, in points a frame while it falls.
    virtual int getSwayFalling() const { return swayFalling_; }
    /// The widest point of its turn.
    virtual float getMaxScaleX() const { return maxScaleX_; }
    virtual bool isShrinking() const { return shrinking_; }
    virtual void setShrinking(bool shrinking) { shrinking_ = shrinking; }

private:
    void setupRandom();

    float speedY_ = 0;
    float minSpeedY_ = 0;
    float accelY_ = -0.5f;
    int swayRising_ = 0;
    int swayFalling_ = 0;
    float maxScaleX_ = 0;
    bool shrinking_ = true;
};

/// Confetti that shoots up and flutters down. The layer is as large as the screen, and anchored at its centre.
class ConfettiLayer : public rill::Layer {
public:
    static ConfettiLayer* create() { return rill::make<ConfettiLayer>(); }
    bool init() override;

    void addPapers(int count);

private:
    /// Moves each paper on by a frame, whatever the time since the last.
    void updatePapers(float seconds);

    std::vector<ConfettiPaper*> papers_;
};

} // namespace bramfin
