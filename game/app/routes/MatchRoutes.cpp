/*
 * Makes the match scene and its result scene. The last argument of the result scene is fixed at
 * -1, so callers of this route cannot choose it.
 */
#include "game/league/match/CompetitionScene.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* competitionScene(int supporterId, int supportResult) {
    return CompetitionScene::createScene(supporterId, supportResult);
}

rill::Scene* competitionResultScene(int jumpHeight, int matchId, int isFirstWin) {
    return CompetitionResultScene::createScene(jumpHeight, matchId, isFirstWin, -1);
}

} // namespace bramfin::router
