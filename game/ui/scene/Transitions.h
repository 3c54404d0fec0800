#pragma once

#include "engine/scene/TransitionScene.h"

#include <string>

namespace bramfin {

/// A transition behind a yellow cover, with a round hole that closes on one scene and opens on the next.
class IrisTransition : public rill::TransitionScene {
public:
    static constexpr float kSeconds = 2.5f;

protected:
    static constexpr float kShut = 0.00002f; ///< The scale of the closed hole.

    /// Shows the outgoing scene only, and gives the cover and the hole, whose scale opens and closes it.
    std::pair<Node*, Node*> addIris();
};

/// The hole bounces shut and open.
class TransitionBalloon : public IrisTransition {
public:
    static TransitionBalloon* create(rill::Scene* scene) {
        return rill::make<TransitionBalloon>(&TransitionBalloon::initWithDuration, kSeconds, scene);
    }

    void onEnter() override;
};

/// While the hole is shut, the breeder and the fish run across the cover above a message.
class TransitionWithCharacter : public IrisTransition {
public:
    /// `reversed` has them run to the left.
    static TransitionWithCharacter* create(std::string message, rill::Scene* scene, bool reversed = false) {
        return createWithDuration(kSeconds, std::move(message), scene, reversed);
    }
    static TransitionWithCharacter* createWithDuration(float seconds, std::string message, rill::Scene* scene,
                                                       bool reversed = false) {
        return rill::make<TransitionWithCharacter>(seconds, std::move(message), scene, reversed);
    }

    using IrisTransition::init;
    bool init(float seconds, std::string message, rill::Scene* scene, bool reversed);
    void onEnter() override;

private:
    std::string message_;
    bool reversed_ = false;
};

} // namespace bramfin
