#pragma once

#include "game/home/pond/GlassFloat.h"

namespace bramfin {

/// The yellow glass float that holds the coins for one of the fish's levels. One that is left unopened turns up
/// again in the next pond.
class HomeLevelupBonusObject : public GlassFloat {
public:
    static HomeLevelupBonusObject* create(int level) { return rill::make<HomeLevelupBonusObject>(level); }
    using ActorBase::init;
    bool init(int level);

private:
    void open(Callback onClosed) override;

    int level_ = 0;
};

} // namespace bramfin
