#pragma once

#include "game/data/career/NextStep.h"
#include "game/data/league/CompetitionManager.h"

#include <optional>

namespace bramfin::career {

/// The two jumps of a match, in centimetres. They are never equal.
struct MatchHeights {
    int own = 0;
    int opponent = 0;

    bool isWon() const { return own > opponent; }
};

struct MatchWin {
    int matchId = 0;
    int leagueId = 0;
    bool isFirstWin = false;
    MatchReward reward;
};

/// The outcome of the current match, once CompetitionManager has started or skipped it. Nothing is drawn or written,
/// so a resumed match ends the same. A tie goes to the player by a centimetre.
MatchHeights decideMatch(SupportResult support);

/// True when the jump is a new best, which is then stored.
bool recordHighScore(int height);

/// Pays for the current match, which is no master's, and moves on to the next. A resumed screen asks
/// CompetitionManager::applyMatchResult for the numbers without paying them again.
std::optional<MatchWin> settleWonMatch(int ownHeight);

/// One of the two tutorial stories, a random event, or the league's map.
NextStep leaveWonMatch(int matchId);

/// Pays for losing the current match and gives the coins added. At the level cap this ends the career.
std::optional<int> settleLostMatch();

/// Retirement, a random event, or home.
NextStep leaveLostMatch();

/// Pays for the current match, which is a master's, records the champion and opens the next league. The third
/// parameter of the resume state says whether it was the first win.
std::optional<MatchWin> settleLeagueVictory(int ownHeight);

/// Retirement, the story goal that is now due, or home.
NextStep leaveLeagueVictory(int leagueId);

/// Grants a story goal as its story begins; one that is granted already is only recorded for resuming.
bool beginUnlockStory(int stepId);

/// Retirement, or home.
NextStep leaveUnlockStory();

} // namespace bramfin::career
