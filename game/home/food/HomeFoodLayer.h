#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/ScopedListener.h"
#include "engine/scene/Layer.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Layout.h"

#include <vector>

namespace bramfin {

class FoodSprite;

/// Shows the food that the save holds. Each piece that a finger taps or sweeps over is announced once, as
/// "NotifHomeTouchFood" with the piece, and the lifting of the finger as "NotifHomeTouchFoodEnd".
class HomeFoodLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeFoodLayer* create() { return rill::make<HomeFoodLayer>(); }
    ~HomeFoodLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// Adds the pieces that arrived unseen.
    void placeMissingFood();
    void addFoodAtRandom(int foodId, bool withSmoke);
    void addFood(int foodId, rill::Vec2 position, bool withSmoke);

    /// Shifts every piece that is placed at random.
    virtual float getOffsetX() const { return offsetX_; }
    virtual void setOffsetX(float offset) { offsetX_ = offset; }

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchMoved(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;
    void onTouchCancelled(rill::Touch* touch, rill::Event* event) override { onTouchEnded(touch, event); }

private:
    void touchFoodAt(const rill::Touch* touch);

    /// The children that have not been touched yet, oldest first.
    std::vector<FoodSprite*> foods_;
    float offsetX_ = 0;
    /// Pieces placed at random stand within the part of the pond that the window showed when the layer was made.
    const VisibleArea visible_;
    rill::RefPtr<rill::EventListener> touchListener_; ///< Held: a director reset may free it before the layer goes.
    /// Heard whether or not the layer is running, until it is freed.
    std::vector<rill::ScopedListener> listeners_;
};

} // namespace bramfin
