#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/scene/Layer.h"
#include "game/ui/Layout.h"

#include <vector>

/// What keeps the pond from ever being still. All of it runs by itself, and none of it is saved.
namespace bramfin {

class BgFish;

/// The far water: a wild fish that passes every so often, and the player's retired fish, one after another.
class HomeBgObjectsLayer : public rill::Layer {
public:
    static HomeBgObjectsLayer* create() { return rill::make<HomeBgObjectsLayer>(); }
    bool init() override;

    void swimBgFish();
    void showRetiredFish();

private:
    const VisibleArea visible_;
    BgFish* bgFish_ = nullptr;
    /// Heard whether or not the layer is running, until it is freed.
    std::vector<rill::ScopedListener> listeners_;
};

/// Bubbles that rise from the bottom to the surface.
class HomeBubbleLayer : public rill::Layer {
public:
    static HomeBubbleLayer* create() { return rill::make<HomeBubbleLayer>(); }
    bool init() override;

    /// Bubbles start anywhere along the bottom edge of this area.
    virtual rill::Size getAreaSize() const { return areaSize_; }
    virtual void setAreaSize(rill::Size size) { areaSize_ = size; }

    void addBubble();

private:
    rill::Size areaSize_;
    const VisibleArea visible_;
};

/// Leaves that blow across the shore.
class HomeParticleLayer : public rill::Layer {
public:
    static HomeParticleLayer* create() { return rill::make<HomeParticleLayer>(); }
    bool init() override;

private:
    const VisibleArea visible_;
};

/// Lets one sparkle rise through the whole height of `parent`.
void addShine(rill::Node* parent);

/// Adds an emitter whose particles move along with `parent`, and so stay in place while the pond scrolls. Null where
/// the file cannot be loaded.
rill::Node* addPondParticles(rill::Node* parent, std::string_view file, rill::Vec2 position);

} // namespace bramfin
