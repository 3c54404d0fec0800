#pragma once

#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

class Tidewisp;

/// Lets the Tidewisp in, at most once for each pond that is built, and runs the fever that a tap on it starts: a shoal
/// swims through, and each of it drops a piece of food. "NotifFinishTidewispFever" follows the last one out.
class HomeFeverLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeFeverLayer* create() { return rill::make<HomeFeverLayer>(); }
    bool init() override;
    void setTouchEnabled(bool enabled) override;

    void showTidewisp();
    void startFever();
    void showTutorialPopup();
    void moveZelkie(Node* swimmer);
    /// As many as the tuning says, halved: half of them seahorses and half shrimps, so an odd one stays at home. With
    /// none, the fever ends at once.
    void sendSwimmers();
    /// A spark that rises through the pond.
    void addShine();
    void onSwimmerFinished();

private:
    void finishFever();

    Tidewisp* visitor_ = nullptr;
    int finishedSwimmers_ = 0;
    int totalSwimmers_ = 0;
};

} // namespace bramfin
