#pragma once

#include "game/home/pond/HomeObject.h"
#include "game/ui/controls/TouchableSprite.h"

namespace bramfin {

/// The honours board on the shore, which opens the friends' ranking. It wears a badge until it is first tapped.
class HomeRankingObject : public TouchableSprite, public HomeObject {
public:
    static HomeRankingObject* create() { return rill::make<HomeRankingObject>(); }
    bool init() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void openRanking();
};

} // namespace bramfin
