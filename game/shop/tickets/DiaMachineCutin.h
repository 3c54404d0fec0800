#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace rill {
class LayerColor;
}

namespace bramfin {

class ActorBase;

/// The breeder and the machine dig ever harder, until the dia come up. It only shows them, and credits nothing.
class DiaMachineCutin : public rill::Layer {
public:
    static DiaMachineCutin* create() { return rill::make<DiaMachineCutin>(); }
    DiaMachineCutin();
    ~DiaMachineCutin() override;
    bool init() override;

    /// `onEnd` is called when the reward has been dismissed and the picture is black. The cut-in then removes itself.
    void startAnimation(Callback onEnd);

    // The steps of the presentation, each scheduled by the one before, and one spark.

    void dig2();
    void dig3();
    void whiteout();
    void endDigging();
    void happy();
    void showDiaPopup();
    void showFlash();

private:
    void playBoth(std::string_view label);
    void quake(float reach, float pause);
    void stopQuake();
    void sparkEvery(float seconds, std::string_view key);

    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPosition_;
    Sprite* background_ = nullptr;
    ActorBase* breeder_ = nullptr;
    ActorBase* machine_ = nullptr;
    rill::LayerColor* cover_ = nullptr;
    Callback onEnd_;
};

} // namespace bramfin
