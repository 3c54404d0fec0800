#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// The yellow glass float that holds the coins for one of the fish's levels. It rocks and glints until a tap bursts
/// it, and pays out once. One that is left unopened turns up again in the next pond.
class HomeLevelupBonusObject : public ActorBase, public HomeObject {
public:
    static HomeLevelupBonusObject* create(int level) { return rill::make<HomeLevelupBonusObject>(level); }
    HomeLevelupBonusObject();
    using ActorBase::init;
    bool init(int level);
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    /// Pays the bonus and shows it; the float goes when the popup closes.
    void collect();

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
    int level_ = 0;
    bool isTappable_ = true;
};

} // namespace bramfin
