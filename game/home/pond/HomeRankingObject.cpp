#include "game/home/pond/HomeRankingObject.h"

#include "game/data/player/TutorialStatus.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Router.h"

namespace bramfin {
namespace {

constexpr std::string_view kBadgeName = "icon";

} // namespace

bool HomeRankingObject::init() {
    if (!initWithFile("images/illust_home_upper_item_ranking.png"))
        return false;
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kRankingIsNew, true))
        place(this, sprite("images/home_item_notification.png"), {111, 142})->setName(kBadgeName);
    return true;
}

void HomeRankingObject::onTapped() {
    if (!isTouchEnabled())
        return;
    SoundManager::playSelectSE();
    openRanking();
}

void HomeRankingObject::openRanking() {
    if (Node* badge = getChildByName(kBadgeName)) {
        TutorialStatus::setUnlockTutorialDone(unlockflag::kRankingIsNew, false);
        badge->removeFromParent();
    }
    router::openRanking();
}

} // namespace bramfin
