#pragma once

#include "engine/scene/TransitionScene.h"

namespace rill {

/// Covers the outgoing scene with a colour for half of the duration, and uncovers the incoming one for the rest.
class TransitionFade : public TransitionScene {
public:
    /// Null where `scene` is null or already running: a transition without its scenes could neither enter nor draw.
    static TransitionFade* create(float seconds, Scene* scene, const Color3B& color) {
        return make<TransitionFade>(&TransitionFade::initWithColor, seconds, scene, color);
    }

    bool initWithColor(float seconds, Scene* scene, const Color3B& color);
    void onEnter() override;
    void onExit() override;

private:
    /// The colour with alpha 0, so that the veil starts clear; all zero until the transition is set up.
    Color4B color_{0, 0, 0, 0};
};

} // namespace rill
