#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Layout.h"

namespace rill {
class Sprite;
class SpriteBatchNode;
} // namespace rill

namespace bramfin {

/// The start screen's clouds: a bank on the horizon and small ones above it, drifting leftwards round and round.
class CloudLayerForStart : public rill::Layer {
public:
    static CloudLayerForStart* create(rill::Size size) { return rill::make<CloudLayerForStart>(size); }
    using rill::Layer::init;
    bool init(rill::Size size);

private:
    void addSmallCloud(rill::Vec2 position);
    void drift(rill::Sprite* cloud, int seconds);

    const VisibleArea visible_; ///< As the window showed it when the sky was made.
    rill::SpriteBatchNode* largeClouds_ = nullptr;
    rill::SpriteBatchNode* smallClouds_ = nullptr;
};

} // namespace bramfin
