#pragma once

#include "engine/scene/Layer.h"

namespace bramfin {

/// The list of what the first win of each announced match in the current league gives, with the master's on top.
class MapRewardLayer : public rill::Layer {
public:
    static MapRewardLayer* create() { return rill::make<MapRewardLayer>(); }
    bool init() override;
};

} // namespace bramfin
