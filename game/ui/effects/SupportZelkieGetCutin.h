#pragma once

#include "engine/scene/Layer.h"

namespace rill {
class EventListener;
}

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

class SupportZelkieObject;

/// The full-screen welcome of a new support creature: its keepsake drops in, and a flash brings the creature.
class SupportZelkieGetCutin : public rill::Layer {
public:
    static SupportZelkieGetCutin* create(int zelkieId) { return rill::make<SupportZelkieGetCutin>(zelkieId); }
    ~SupportZelkieGetCutin() override;

    using rill::Layer::init;
    virtual bool init(int zelkieId);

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
    bool livesInWater() const;

    const VisibleArea visible_; ///< As the window showed it when the cut-in was made.
    Callback onClosed_;
    rill::RefPtr<rill::EventListener> touchListener_; ///< Removed as the cut-in goes.
    int zelkieId_ = 0;
    Sprite* item_ = nullptr;
    Label* label_ = nullptr; ///< Names the item, and then says that the creature has come.
    SupportZelkieObject* creature_ = nullptr;
    bool tapEnabled_ = false;
    Vec2 creaturePosition_;
};

} // namespace bramfin
