#pragma once

#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Layout.h"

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
    const VisibleArea visible_;
    rill::EventListener* touchListener_ = nullptr;
    /// On the frame clock, which only runs forward: the time of day can be set back, and then every touch would seem
    /// to follow the one before at once. A scripted run thus taps alike on every machine, too. It starts from the
    /// layer's making.
    float sinceLastTouch_ = 0;
};

} // namespace bramfin
