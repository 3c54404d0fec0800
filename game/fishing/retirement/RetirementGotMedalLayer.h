#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// Presents the medal of the league that the retiring fish has won.
class RetirementGotMedalLayer : public rill::Layer {
public:
    static RetirementGotMedalLayer* create() { return rill::make<RetirementGotMedalLayer>(); }
    RetirementGotMedalLayer();
    bool init() override;

    /// The callback runs once the medal has landed.
    void show(Callback onLanded);
    void hide(Callback onHidden);

private:
    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    Node* heading_ = nullptr;
    Callback onLanded_;
};

} // namespace bramfin
