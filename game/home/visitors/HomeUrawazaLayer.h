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

    Node* bird_ = nullptr;
    /// From the bird's arrival until it flies off or attacks. Only a lurking bird watches to be seen, or flies off: one
    /// that was told to go while it still glided in would otherwise go on creeping from where it is parked, in view.
    bool lurking_ = false;
};

} // namespace bramfin
