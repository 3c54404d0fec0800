#pragma once

#include "game/data/fish/FishRecord.h"

namespace bramfin::career {

/// Whether a fish that retires in this way stays on in the back of the pond.
constexpr bool staysInPond(RetirementType type) {
    return type == RetirementType::LevelMax || type == RetirementType::LeagueVictory;
}

/// Whether the current fish has won a league that gives a medal. The extra leagues give none.
bool hasMedal();

/// Passes all pending exp through the gauge in use: the rank's, or after the last rank the candy's.
void applyPendingExp();

/// Stores how the career ends, and records the ceremony for resuming. A fish that the player retires has none, and
/// goes straight to the talk.
bool beginRetirement(RetirementType type);

/// Turns the fish into a Drakkow, which ends its career.
bool evolveFish();

/// Records that the talk comes next.
bool finishRetirementCeremony();

/// Grants what the career has earned, as the talk begins. A resumed talk may call this again to no effect.
bool retireFish(RetirementType type);

/// Starts the next generation as the talk ends, and records that fishing comes next.
bool finishRetirementTalk();

/// Stores the tutorial's catch: a plain fish of either gender, with the bonus that a new save gives it.
bool catchFirstFish();

/// Begins a visit to the fishing pond: draws the new fish, unless the id of a pattern drawn before is given. Gives
/// the pattern's id, or 0 when the save fails.
int beginFishing(int drawnPatternId = 0);

/// Pays for another try, and records that fishing comes next. False when the dia are short.
bool payForReFishing();

} // namespace bramfin::career
