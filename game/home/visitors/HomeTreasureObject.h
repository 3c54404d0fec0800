#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// A red glass float with something in it. What that is, is drawn when it is tapped.
class HomeTreasureObject : public ActorBase, public HomeObject {
public:
    static HomeTreasureObject* create() { return rill::make<HomeTreasureObject>(); }
    bool init() override;
    void onEnter() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void open();

    bool tappable_ = true;
};

} // namespace bramfin
