#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

class ActorBase;

/// The full-screen welcome of a new support creature: its keepsake drops in, and a flash brings the creature.
class SupportZelkieGetCutin : public rill::Layer {
public:
    static SupportZelkieGetCutin* create(int zelkieId) { return rill::make<SupportZelkieGetCutin>(zelkieId); }
    using rill::Layer::init;
    bool init(int zelkieId);

    /// Call it once the cut-in is in a scene. `onClosed` is called when the last tap has faded it out.
    void startAnimation(Callback onClosed);

private:
    void addScenery();
    Sprite* addItem();
    void showItem();
    void showLabel();
    void whiteout();
    void swapToZelkie();
    void showZelkieLabel();
    void showProceedText();
    void close();

    int zelkieId_ = 0;
    bool inWater_ = false;
    bool tapEnabled_ = false;
    Sprite* item_ = nullptr;
    Label* label_ = nullptr;
    ActorBase* creature_ = nullptr;
    Vec2 creaturePosition_;
    Callback onClosed_;
};

} // namespace bramfin
