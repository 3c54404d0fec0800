#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// The yellow glass float that holds the coins for one of the fish's levels. One that is left unopened turns up
/// again in the next pond.
class HomeLevelupBonusObject : public ActorBase, public HomeObject {
public:
    static HomeLevelupBonusObject* create(int level) { return rill::make<HomeLevelupBonusObject>(level); }
    using ActorBase::init;
    bool init(int level);

    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void collect();

    int level_ = 0;
    bool isTappable_ = true;
};

} // namespace bramfin
