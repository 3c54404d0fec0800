/*
 * Shows the ranking's object on the shore, with a news mark while the ranking is new, and opens
 * the ranking on a tap.
 */
#include "game/home/pond/HomeRankingObject.h"

#include "game/data/player/TutorialStatus.h"
#include "game/home/menu/Fittings.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"

namespace bramfin {

namespace {

constexpr Vec2 kMarkPosition{111, 142};

} // namespace

bool HomeRankingObject::init() {
    if (!initWithFile("images/illust_home_upper_item_ranking.png"))
        return false;
    // Here the flag being "done" means that there is news, so true shows the mark.
    showNewsMark(this, kMarkPosition, TutorialStatus::isUnlockTutorialDone(unlockflag::kRankingIsNew, true));
    return true;
}

void HomeRankingObject::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    if (isPressed() && isTouchEnabled()) {
        SoundManager::playSelectSE();
        openRanking();
    }
    TouchableSprite::onTouchEnded(touch, event);
}

void HomeRankingObject::openRanking() {
    // The mark on screen decides whether the flag is written, so later taps skip the write. The
    // name has to match the one that showNewsMark gives.
    if (getChildByName("icon")) {
        TutorialStatus::setUnlockTutorialDone(unlockflag::kRankingIsNew, false);
        showNewsMark(this, kMarkPosition, false);
    }
    router::openRanking();
}

} // namespace bramfin
