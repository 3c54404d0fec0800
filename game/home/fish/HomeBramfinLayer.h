#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Layout.h"

#include <cstdint>

namespace bramfin {

/// The layer that the fish swims in. It announces a double tap anywhere as "NotifHomeDoubleTap", with the point in
/// its own space.
class HomeBramfinLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeBramfinLayer* create() { return rill::make<HomeBramfinLayer>(); }
    HomeBramfinLayer();
    ~HomeBramfinLayer() override;
    bool init() override;

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    const VisibleArea visible_;
    rill::RefPtr<rill::EventListener> touchListener_; ///< Held: a director reset may free it before the layer goes.
    /// The touch-down before, in microseconds of the game's wall clock; at first, the layer's making.
    std::int64_t lastTouchTime_;
};

} // namespace bramfin
