#pragma once

#include "engine/scene/TransitionScene.h"

#include <string>

namespace bramfin {

/// How long either transition lasts, unless it is given another duration.
inline constexpr float kTransitionSeconds = 2.5f;

/// A yellow cover closes on the outgoing scene through a round hole that bounces shut, and opens on the next.
class TransitionBalloon : public rill::TransitionScene {
public:
    static TransitionBalloon* create(rill::Scene* scene) {
        return rill::make<TransitionBalloon>(&TransitionBalloon::initWithDuration, kTransitionSeconds, scene);
    }

    void onEnter() override;
    void onExit() override;
};

/// The same cover, but while the hole is shut the breeder and the fish run across it above a message.
class TransitionWithCharacter : public rill::TransitionScene {
public:
    /// `reversed` has them run to the left.
    static TransitionWithCharacter* create(std::string message, rill::Scene* scene, bool reversed = false) {
        return createWithDuration(kTransitionSeconds, std::move(message), scene, reversed);
    }
    static TransitionWithCharacter* createWithDuration(float seconds, std::string message, rill::Scene* scene,
                                                       bool reversed = false) {
        return rill::make<TransitionWithCharacter>(seconds, std::move(message), scene, reversed);
    }

    using rill::TransitionScene::init;
    bool init(float seconds, std::string message, rill::Scene* scene, bool reversed);
    void onEnter() override;
    void onExit() override;

private:
    std::string message_;
    bool reversed_ = false;
};

} // namespace bramfin
