#pragma once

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

    int getFoodId() const { return foodId_; }

    void puffSmoke();
    void showSwipedAnimation();
    /// Shows the piece bitten, and soon removes it.
    void showEaten();

    void update(float delta) override;

private:
    MaskedInt foodId_;
};

} // namespace bramfin
