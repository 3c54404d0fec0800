#include "game/league/match/CompetitionScene.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* competitionScene(int supporterId, int supportResult) {
    return CompetitionScene::createScene({supporterId, static_cast<SupportResult>(supportResult)});
}

rill::Scene* competitionResultScene(int jumpHeight, int matchId, bool firstWin) {
    return CompetitionResultScene::createResumedScene(jumpHeight, matchId, firstWin);
}

} // namespace bramfin::router
