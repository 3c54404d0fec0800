#pragma once

#include "game/home/pond/HomeObject.h"
#include "game/ui/controls/TouchableSprite.h"

namespace bramfin {

/// The notice board on the shore. A tap shows a tip, and it wears a mark while a new one waits.
class HomeTipsObject : public TouchableSprite, public HomeObject {
public:
    static HomeTipsObject* create() { return rill::make<HomeTipsObject>(); }
    bool init() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void refreshIcon();
    void touched();
};

} // namespace bramfin
