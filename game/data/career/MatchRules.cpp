/*
 * Carries a match from its two jump heights to the screen that follows. decideMatch works out the
 * heights, a settle function pays for the result and saves what a restart needs, and the matching
 * leave function later picks the next step. Settling moves the save on to the next match or
 * league, so the leave functions take the finished one's id from the caller. The helpers without a
 * Transaction count on the caller's, and a leave function whose commit fails sends the player
 * home.
 */
#include "game/data/career/MatchRules.h"

#include "game/data/career/EventRules.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"

namespace bramfin::career {
namespace {

using State = GameStateManager::State;
using Place = NextStep::Place;

/// The first win of this match leads to the story of the special shop.
constexpr int kSpecialShopMatchId = 6;
// Winning this league ends the career whatever the fish's level, and before any pending story goal
// is looked at.
constexpr int kLastLeagueId = 103;

/// The backgrounds of events at a league are numbered from here by the league's map.
constexpr int kLeagueBackgroundBase = 2000;

// A league on map 3 gives background 2003. Without a current league the event is not started and
// the way leads home.
NextStep goToEventAtLeague(const RandomEvent* event) {
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    return league ? goToEvent(event, kLeagueBackgroundBase + league->getMapId()) : NextStep{};
}

// Writes the resume state as well as choosing the place. The state is cleared only below the cap,
// since clearing it after beginRetirement would lose the retirement.
NextStep retireOrGoHome() {
    if (B::getInstance()->isLevelMax()) {
        beginRetirement(RetirementType::LevelMax);
        return {Place::Retirement};
    }
    GameStateManager::clearState();
    return {Place::Home};
}

std::optional<MatchWin> payForCurrentMatch() {
    CompetitionManager* matches = CompetitionManager::getInstance();
    const Competition* match = matches->getCurrentCompetition();
    if (!match)
        return std::nullopt;

    // Read from the save, not from the caller: a league that is played again pays its first-win rewards once.
    MatchWin win{match->getId(), match->getLeagueId(), !match->wasEverWon()};
    // Fills win.reward. The final true makes it pay the reward too, where a resumed screen wants
    // the numbers alone.
    matches->applyMatchResult(win.reward, win.matchId, win.isFirstWin, true);
    return win;
}

NextStep stepAfterWin(int matchId) {
    if (matchId == kSpecialShopMatchId && TutorialStatus::isUnlockTutorialDone(unlockflag::kSpecialShopStory, true)) {
        GameStateManager::saveState(State::STATE_TUTORIAL_SPECIAL_SHOP_DESC);
        return {Place::SpecialShopStory};
    }

    // The result screen is over. This comes before an event is started, as starting one records
    // its scene for resuming.
    GameStateManager::clearState();
    RandomEventManager* events = RandomEventManager::getInstance();
    // Asked before the tutorial and level cap are checked, so the question is put even when its
    // answer is then dropped.
    const bool isEventDue = events->shouldOccurAfterLeagueWin();
    if (TutorialStatus::isInTutorial()) {
        TutorialStatus::setStatus(TutorialStep::MatchDone);
        return {Place::TutorialFinishStory};
    }
    // A fish at the cap gets no event and goes to the league's map, as it does when pickEvent
    // finds none.
    const RandomEvent* event =
        isEventDue && !B::getInstance()->isLevelMax() ? events->pickEvent(RandomEvent::Occurrence::AfterWin) : nullptr;
    return event ? goToEventAtLeague(event) : NextStep{Place::LeagueMap};
}

// Leaves the resume state alone, because settleLostMatch has already cleared it or recorded the
// retirement that is returned here.
NextStep stepAfterLoss() {
    RandomEventManager* events = RandomEventManager::getInstance();
    const bool isEventDue = events->shouldOccurAfterLeagueLose();
    if (B::getInstance()->isLevelMax())
        return {Place::Retirement};
    // The losing streak goes ahead of an ordinary event, even when both are due.
    if (events->shouldOccurLoseCountEvent())
        return goToEventAtLeague(events->getEventById(RandomEvent::kLosingStreak));
    return isEventDue ? goToEventAtLeague(events->pickEvent(RandomEvent::Occurrence::AfterLoss)) : NextStep{};
}

NextStep stepAfterLeague(int leagueId) {
    if (leagueId == kLastLeagueId) {
        beginRetirement(RetirementType::LeagueVictory);
        return {Place::Retirement};
    }
    // The victory stays on record until the story begins, so a kill in between comes back to it.
    return UnlockManager::getInstance()->hasPendingUnlock() ? NextStep{Place::StoryGoal} : retireOrGoHome();
}

} // namespace

MatchHeights decideMatch(SupportResult support) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    // Both heights are whole centimetres, so 120 against 120 becomes 121 against 120 and isWon,
    // which compares strictly, says yes.
    MatchHeights heights{matches->getPlayerJumpHeight(support), matches->getCurrentOpponentJumpHeight()};
    if (heights.own == heights.opponent)
        ++heights.own;
    return heights;
}

bool recordHighScore(int height) {
    Transaction transaction;
    B* fish = B::getInstance();
    // Stops at the first step that fails: with a record of 150, a jump of 150 stores nothing and
    // gives false, while 151 is stored and committed.
    return height > fish->getHighScore() && fish->setHighScore(height) && transaction.commit();
}

std::optional<MatchWin> settleWonMatch(int ownHeight) {
    Transaction transaction;
    const std::optional<MatchWin> win = payForCurrentMatch();
    if (!win)
        return std::nullopt;

    // Only after paying, since payForCurrentMatch looks up whichever match is current.
    CompetitionManager::getInstance()->advanceCompetition();
    GameStateManager::saveState(State::STATE_COMPETITION_RESULT, ownHeight, win->matchId, win->isFirstWin ? 1 : 0);
    if (TutorialStatus::isInTutorial())
        TutorialStatus::setStatus(TutorialStep::FirstMatch);
    return transaction.commitWith(*win);
}

NextStep leaveWonMatch(int matchId) {
    Transaction transaction;
    applyPendingExp();
    const NextStep next = stepAfterWin(matchId);
    return transaction.commit() ? next : NextStep{};
}

std::optional<int> settleLostMatch() {
    Transaction transaction;
    const int coins = CompetitionManager::getInstance()->applyLoseReward();
    // Called for the state it saves. The place it returns is dropped, and leaveLostMatch chooses
    // the screen later.
    retireOrGoHome();
    return transaction.commitWith(coins);
}

NextStep leaveLostMatch() {
    Transaction transaction;
    const NextStep next = stepAfterLoss();
    return transaction.commit() ? next : NextStep{};
}

std::optional<MatchWin> settleLeagueVictory(int ownHeight) {
    Transaction transaction;
    const std::optional<MatchWin> win = payForCurrentMatch();
    if (!win)
        return std::nullopt;

    LeagueManager* leagues = LeagueManager::getInstance();
    leagues->advanceLeague();
    // Looked up by the id kept in win, because advanceLeague has just moved the current league on.
    // Extra leagues leave no champion's record.
    if (const League* league = leagues->getLeague(win->leagueId); league && !league->isExtraLeague())
        league->saveVictoryRecord(ownHeight);
    // The league comes first and the height second here, whereas STATE_COMPETITION_RESULT has the
    // height first.
    GameStateManager::saveState(State::STATE_LEAGUE_VICTORY, win->leagueId, ownHeight, win->isFirstWin ? 1 : 0);
    return transaction.commitWith(*win);
}

NextStep leaveLeagueVictory(int leagueId) {
    Transaction transaction;
    applyPendingExp();
    const NextStep next = stepAfterLeague(leagueId);
    return transaction.commit() ? next : NextStep{};
}

bool beginUnlockStory(int stepId) {
    Transaction transaction;
    UnlockManager* goals = UnlockManager::getInstance();
    // Once granted, the goal is no longer the next one, so a story resumed with the same stepId
    // skips the grant and does not use up the goal after it.
    if (goals->getNextUnlockId() == stepId)
        goals->applyNextUnlock();
    GameStateManager::saveState(State::STATE_UNLOCK_EVENT, stepId, 1);
    return transaction.commit();
}

// A fish that reached the cap retires here if a story goal held it back after the league victory.
NextStep leaveUnlockStory() {
    Transaction transaction;
    const NextStep next = retireOrGoHome();
    return transaction.commit() ? next : NextStep{};
}

} // namespace bramfin::career
