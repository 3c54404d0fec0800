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

    /// Half of them are seahorses and half shrimps, so an odd one stays at home. With none, the fever ends at once.
    void sendSwimmers(int count);

private:
    void showTidewisp();
    void showTutorialPopup();
    void startFever();
    void finishFever();
    void moveZelkie(Node* swimmer);
    void onSwimmerFinished();

    Tidewisp* visitor_ = nullptr;
    int swimmers_ = 0;
};

} // namespace bramfin
