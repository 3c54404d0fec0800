#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// A red glass float that rocks and glints in the pond until a tap bursts it. What it holds is drawn when it is
/// opened, and it opens only once.
class HomeTreasureObject : public ActorBase, public HomeObject {
public:
    static HomeTreasureObject* create() { return rill::make<HomeTreasureObject>(); }
    HomeTreasureObject();
    bool init() override;
    void onEnter() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    /// Draws the treasure, gives it and shows it; the float goes when what shows it has closed.
    void open();

    bool tappable_ = true;
    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    /// Where the confetti of a find stands.
    rill::Vec2 visibleCenter_;
};

} // namespace bramfin
