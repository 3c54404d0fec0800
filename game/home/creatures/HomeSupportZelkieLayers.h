#pragma once

#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"

#include <vector>

namespace bramfin {

class SupportZelkie;
class SupportZelkieHomeObject;

/// Holds some of the creatures that the manager has chosen for this pond, and switches their taps together.
class HomeSupportZelkieBaseLayer : public rill::Layer, public HomeSubLayer {
public:
    void setTouchEnabled(bool enabled) override;

    /// Three areas of `size`, side by side from `origin`, in place of those before.
    void createAreas(rill::Vec2 origin, rill::Size size);
    /// Each creature in an area of its own, drawn among those still free; one for which none is left stays out.
    void placeInAreas(const std::vector<SupportZelkie*>& records);

protected:
    /// Makes a creature that is already placed one of the layer's.
    void adopt(SupportZelkieHomeObject* creature);

private:
    std::vector<SupportZelkieHomeObject*> creatures_;
    std::vector<rill::Layer*> areas_;
};

/// The water dwellers, each with a third of the pond to itself.
class HomeSupportZelkieWaterLayer : public HomeSupportZelkieBaseLayer {
public:
    static HomeSupportZelkieWaterLayer* create() { return rill::make<HomeSupportZelkieWaterLayer>(); }
    bool init() override;
};

/// The creatures of the shore, in one of three arrangements. While their tutorial is due it shows just its star.
class HomeSupportZelkieUpperLayer : public HomeSupportZelkieBaseLayer {
public:
    static HomeSupportZelkieUpperLayer* create() { return rill::make<HomeSupportZelkieUpperLayer>(); }
    bool init() override;

private:
    void addTutorialCreature();
};

} // namespace bramfin
