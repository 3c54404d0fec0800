#pragma once

#include "engine/scene/Layer.h"

namespace bramfin {

/// A hand that shows how to drag the pond, to find the food that is out of sight. It takes no touches.
class HomeSwipeTutorialLayer : public rill::Layer {
public:
    static HomeSwipeTutorialLayer* create() { return rill::make<HomeSwipeTutorialLayer>(); }
    bool init() override;
};

} // namespace bramfin
