#pragma once

#include "game/home/pond/GlassFloat.h"

namespace bramfin {

/// A red glass float with something in it. What that is, is drawn when it is tapped.
class HomeTreasureObject : public GlassFloat {
public:
    static HomeTreasureObject* create() { return rill::make<HomeTreasureObject>(); }
    HomeTreasureObject();
    bool init() override;
    void onEnter() override;

private:
    void open(Callback onClosed) override;

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    /// Where the confetti of a find stands.
    rill::Vec2 visibleCenter_;
};

} // namespace bramfin
