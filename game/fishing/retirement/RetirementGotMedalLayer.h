#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// Presents the medal of the league that the retiring fish has won.
class RetirementGotMedalLayer : public rill::Layer {
public:
    static RetirementGotMedalLayer* create() { return rill::make<RetirementGotMedalLayer>(); }
    bool init() override;

    void show(Callback onLanded);
    void hide(Callback onHidden);

private:
    Node* heading_ = nullptr;
};

} // namespace bramfin
