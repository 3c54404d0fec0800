#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/data/database/Masked.h"

namespace bramfin {

/// One piece of food. It turns and sinks until it is touched, and then waits for the fish.
class FoodSprite : public rill::Sprite {
public:
    /// Null for a food that has no picture.
    static FoodSprite* create(int foodId) { return rill::make<FoodSprite>(foodId); }
    using rill::Sprite::init;
    bool init(int foodId);

    virtual MaskedInt getFoodId() const { return foodId_; }

    void puffSmoke();
    void showSwipedAnimation();
    /// Shows the piece bitten, and soon removes it.
    void showEaten();

    void onEnter() override { Sprite::onEnter(); }
    void update(float delta) override;

private:
    MaskedInt foodId_;
    /// Held, so that a move which ended by itself and was let go by the action manager is still safe to look at.
    rill::RefPtr<rill::Action> sinkAction_;
    rill::Action* spinAction_ = nullptr;
};

} // namespace bramfin
