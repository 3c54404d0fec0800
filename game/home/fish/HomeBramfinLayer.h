#pragma once

#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// The layer that the fish swims in. It announces a double tap anywhere as "NotifHomeDoubleTap", with the point in
/// its own space.
class HomeBramfinLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeBramfinLayer* create() { return rill::make<HomeBramfinLayer>(); }
    bool init() override;

    void update(float delta) override { sinceLastTouch_ += delta; }
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    /// On the frame clock rather than the system's, so that a scripted run taps alike on every machine. It starts
    /// from the layer's making.
    float sinceLastTouch_ = 0;
};

} // namespace bramfin
