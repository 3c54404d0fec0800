#include "game/data/league/LeagueManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"

namespace bramfin {

LeagueManager* LeagueManager::getInstance() {
    static LeagueManager* const instance = new LeagueManager;
    return instance;
}

void LeagueManager::loadLeagues() {
    leagues_.load("league_list.json");
    leagues_.append("extra_league_list.json");
}

std::vector<League*> LeagueManager::getLeagues() const {
    return leagues_.select(std::not_fn(&League::isExtraLeague));
}

std::vector<League*> LeagueManager::getExtraLeagues() const {
    return Y::getInstance()->isExtraLeague() ? leagues_.select(&League::isExtraLeague) : std::vector<League*>{};
}

League* LeagueManager::getLeague(int id) const {
    return leagues_.findIf([id](const League& league) { return league.getId() == id; });
}

int LeagueManager::getCurrentLeagueId() {
    const Y* extra = Y::getInstance();
    return extra->isExtraLeague() ? extra->getExtraLeagueId() : E::getInstance()->getLeagueId();
}

bool LeagueManager::advanceLeague() {
    Transaction transaction;
    if (enterNextLeague()) {
        TutorialStatus::setUnlockTutorialDone(unlockflag::kNewLeague, true);
        NewFlagManager::getInstance()->setFlag(newflag::kLeagueReward);
    } else if (TutorialStatus::getUnlockTutorialFlag(unlockflag::kAllLeaguesWon) == 0) {
        TutorialStatus::setUnlockTutorialDone(unlockflag::kAllLeaguesWon, true);
    }
    // Nothing is reloaded: the leagues, their matches and the random events are all held from the start and chosen
    // by the current ids at each read, so that no screen is left holding a record that a reload has freed.
    resetCompetition();
    return transaction.commit();
}

bool LeagueManager::enterNextLeague() const {
    E* player = E::getInstance();
    Y* extra = Y::getInstance();
    if (!extra->isExtraLeague()) {
        // Past the last normal league the extra ones begin, and the league id stays one past the last.
        const int next = player->getLeagueId() + 1;
        if (!getLeague(next))
            extra->startExtraLeague();
        player->setLeagueId(next);
    } else if (getLeague(player->getLeagueId())) {
        extra->endExtraLeague();
    } else if (getLeague(extra->getExtraLeagueId() + 1)) {
        extra->setExtraLeagueId(extra->getExtraLeagueId() + 1);
    } else {
        return false;
    }
    return true;
}

bool LeagueManager::resetCompetition() {
    const std::vector<Competition*> matches = CompetitionManager::getInstance()->getLeagueCompetitions();
    return !matches.empty() && B::getInstance()->setCompetitionId(matches.front()->getId());
}

} // namespace bramfin
