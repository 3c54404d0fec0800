#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// The band that cuts across the screen when an event ends the career: the breeder cries the fish's name.
class SuddenDeathCutin : public rill::Layer {
public:
    /// The band's middle lies this far above the layer's origin, where the stories have their stage.
    static constexpr float kBandY = 763;

    static SuddenDeathCutin* create() { return rill::make<SuddenDeathCutin>(); }
    bool init() override;

    /// Plays, calls `onEnd` and removes the layer. `dimsScreen` darkens everything behind the band.
    void startAnimation(Callback onEnd, bool dimsScreen);

private:
    Node* band_ = nullptr;
    Node* breeder_ = nullptr;
    Node* cry_ = nullptr;
};

} // namespace bramfin
