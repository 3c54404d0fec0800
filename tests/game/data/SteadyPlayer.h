#pragma once

#include "game/data/career/NextStep.h"

#include <functional>

namespace bramfin::test {

/// Plays the open save through the same rules as the screens, as someone who never pays and takes no risks.
class SteadyPlayer {
public:
    /// Called at home after the league's story, and after any retirement that the victory brought.
    std::function<void(int leagueId)> onLeagueWon;
    std::function<void()> onRetired;
    /// Called at home before each match against a league's master, with whether the fish wins it even if its
    /// supporters fail it.
    std::function<void(bool isSure)> onMaster;

    void playTutorial();

    /// Spends a few minutes of the wall clock at the pond, and does all that can be done in them.
    void visit();

private:
    void doChores();
    void useSkills();
    void shop();
    void eatEverything();
    bool train();
    void compete();
    NextStep playMatch(int& wonLeagueId);
    void follow(const NextStep& step);
    void retire();
};

} // namespace bramfin::test
