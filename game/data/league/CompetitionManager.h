#pragma once

#include "engine/scene/Node.h"
#include "game/data/league/Competition.h"
#include "game/data/master/Catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rill {
class EventListener;
}

namespace bramfin {

class AchievementData;

/// How a support creature's cheer went.
enum class SupportResult { Failed = 0, Normal = 1, Success = 2 };

/// The creature that cheers at a match, or 0 for none.
struct MatchSupport {
    int supporterId = 0;
    SupportResult result = SupportResult::Failed;
};

/// What a won match pays, before bonuses. An id of 0 is none.
struct MatchReward {
    int coins = 0;
    int diamonds = 0;
    int supportZelkieId = 0;
    int decorationId = 0;
    int candy = 0;
    std::uint64_t breederExp = 0;
};

/// The matches, the fish's place among them, and what entering, winning and losing one change.
/// game/data/career/MatchRules.h puts these steps together for the screens.
class CompetitionManager : public rill::Node {
public:
    /// In place of a match's id.
    static constexpr int kCurrentMatch = -1;

    static CompetitionManager* getInstance();

    /// The extra leagues' matches are listed once the player has reached them.
    virtual std::vector<Competition*> getCompetitions() const;
    virtual std::vector<Competition*> getLeagueCompetitions() const;

    /// Reads the master files. Earlier pointers die.
    void loadData();
    void reloadData() { loadData(); }

    /// These give null when there is no such match.
    Competition* getCompetition(int id) const;
    Competition* getCurrentCompetition() const;
    Competition* findBossCompetition(int leagueId) const;

    /// Draws the support, spends the point and records the match for resuming. Nothing without a match, without a
    /// point below the level cap, or when the save fails.
    std::optional<MatchSupport> startCompetition();

    /// The same with no support, for a match that is not watched. It too is recorded for resuming, so that a point
    /// spent on a result that could not be saved still buys a match.
    bool skipCompetition() { return enterCompetition({}); }

    bool advanceCompetition();

    /// Sends a new generation back to the first match of the current league.
    bool resetToFirstCompetition();

    /// Fills `reward` with what a win of the match pays. A first win hands over its creature and decoration and becomes
    /// the furthest won; with `apply` the rest is paid too, the win counted and the point given back. Either way the
    /// run of losses ends, so a resumed screen that only shows the numbers asks again with `apply` false.
    bool applyMatchResult(MatchReward& reward, int matchId, bool isFirstWin, bool apply);

    /// Counts a loss of the current match, and gives the coins that it added.
    int applyLoseReward();

    SupportResult rollSupportResult() const;
    int getSupportPowerPercent(SupportResult result) const;

    /// Heights are in centimetres.
    int getPlayerJumpHeight(SupportResult result) const;
    int getCurrentOpponentJumpHeight() const;

    /// The current opponent's power, which is hidden until the match has been entered once.
    std::string getOpponentPowerText() const;

    /// Empty, or 0, for an unknown opponent.
    std::string getOpponentName(bool withGenderMark, int matchId = kCurrentMatch) const;
    int getOpponentGender(int nameId) const;

    AchievementData* getWinCountAchievement() const;

private:
    CompetitionManager() { loadData(); }
    ~CompetitionManager() override;

    bool enterCompetition(MatchSupport support);

    Catalogue<Competition> matches_;
    std::vector<rill::EventListener*> listeners_;
};

} // namespace bramfin
