/*
 * Makes the scenes before and after a league competition, and the picture of a victory for
 * sharing. The results go back to the caller, which has to put them on screen.
 */
#include "game/data/league/LeagueManager.h"
#include "game/league/map/CompetitionLoadingScene.h"
#include "game/league/victory/LeaguePhoto.h"
#include "game/league/victory/LeagueVictoryScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* competitionLoadingScene(bool afterWin) {
    return CompetitionLoadingScene::createScene(afterWin);
}

rill::Scene* leagueVictoryScene(int leagueId, int jumpHeight, bool firstWin, bool resumed) {
    return LeagueVictoryScene::createScene(leagueId, jumpHeight, firstWin, resumed);
}

rill::Sprite* leagueVictoryShareImage(const League* league) {
    return LeagueVictoryShareImage::create(league);
}

} // namespace bramfin::router
