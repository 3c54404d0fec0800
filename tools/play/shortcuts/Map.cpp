/*
 * Moves the league progress forward, and opens the map and victory scenes. The victory scene takes
 * its league from the manager that the league command changes, so to see another league's victory,
 * run that command first.
 */
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/league/victory/LeagueVictoryScene.h"
#include "game/ui/Router.h"
#include "tools/play/Player.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

/// Climbs the ladder to a league, and then to its match with that number.
void reachLeague(Player&, Command& args) {
    const int leagueId = args.integerOr(1);
    while (LeagueManager::getCurrentLeagueId() != leagueId) {
        // An unchanged id after advancing means that the ladder goes no further. Without this
        // comparison the loop would never end for a league that is not ahead.
        const int before = LeagueManager::getCurrentLeagueId();
        LeagueManager::getInstance()->advanceLeague();
        if (LeagueManager::getCurrentLeagueId() == before)
            throw Failure("there is no such league ahead");
    }
    LeagueManager::resetCompetition();
    // Counts from the first match after the reset: 3 advances twice, and 1 or less not at all.
    for (int number = args.integerOr(1); number > 1; --number)
        CompetitionManager::getInstance()->advanceCompetition();
}

const Commands commands{{"league", reachLeague}};

const Scenes scenes{
    {"map", [](Command& args) { return router::competitionLoadingScene(args.integerOr(0) != 0); }},
    {"victory",
     [](Command& args) {
         return LeagueVictoryScene::createScene(LeagueManager::getCurrentLeagueId(), args.integerOr(250), true, false);
     }},
};

} // namespace
} // namespace bramfin::play
