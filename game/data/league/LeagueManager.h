#pragma once

#include "engine/scene/Node.h"
#include "game/data/league/League.h"
#include "game/data/master/Catalogue.h"

#include <vector>

namespace bramfin {

/// The ladder of leagues, and the player's place on it.
class LeagueManager : public rill::Node {
public:
    static LeagueManager* getInstance();

    /// Reads the master files, in place of what was read before. Earlier pointers die.
    void loadLeagues();
    /// The same, as after a change of language.
    void reload() { loadLeagues(); }

    virtual std::vector<League*> getLeagues() const;

    /// Empty until the player has reached them.
    virtual std::vector<League*> getExtraLeagues() const;

    /// These give null for an id that no league has. The extra leagues are found before they start and after they
    /// end too, as a screen may still show the one that was just won when the ladder moves on.
    League* getLeague(int id) const;
    virtual League* getCurrentLeague() const { return getLeague(getCurrentLeagueId()); }
    static int getCurrentLeagueId();

    /// Moves on after a league is won: up the normal leagues, then through the extra ones, the last of which is
    /// played again and again. A normal league added since comes before the next extra one.
    bool advanceLeague();

    /// Puts the fish at the first match of the current league.
    static bool resetCompetition();

private:
    LeagueManager() { loadLeagues(); }

    bool enterNextLeague() const;

    Catalogue<League> leagues_;
};

} // namespace bramfin
