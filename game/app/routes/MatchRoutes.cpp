#include "game/league/match/CompetitionScene.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* competitionScene(int supporterId, int supportResult) {
    return CompetitionScene::createScene(supporterId, supportResult);
}

rill::Scene* competitionResultScene(int jumpHeight, int matchId, bool firstWin) {
    return CompetitionResultScene::createScene(jumpHeight, matchId, firstWin ? 1 : 0, -1);
}

} // namespace bramfin::router
