#pragma once

#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// The pond's secret: a fish that is made to hop too often draws a heron, which lurks above the view and in the end
/// carries it off. The fish counts the hops; this layer flies the bird. All of it is off unless the events' switch is
/// on.
class HomeUrawazaLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeUrawazaLayer* create() { return rill::make<HomeUrawazaLayer>(); }
    HomeUrawazaLayer();
    bool init() override;
    /// Switches it on for this pond, whatever the events say.
    void enableBird();

private:
    void showSkeel();
    void startCheckSkeelVisible();
    void checkSkeelVisible(float seconds);
    void hideSkeel();
    void startSkeelAttack(rill::Vec2 fish);
    void catchBramfin();

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    Node* bird_ = nullptr;
    bool enabled_ = false;
    bool hiding_ = false;
    bool attacking_ = false;
};

} // namespace bramfin
