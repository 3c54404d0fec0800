#pragma once

#include "game/data/career/NextStep.h"
#include "game/data/story/RandomEvent.h"

#include <cstdint>
#include <optional>

namespace bramfin::career {

struct EventOutcome {
    enum class Ending { Declined, Good, Bad };

    Ending ending = Ending::Declined;

    /// When this ends the career, the retirement is already recorded and comes next; otherwise home does.
    EventEffect effect;

    /// What was really gained or lost, in the effect's own unit; for a change of the level cap, the new cap.
    std::uint64_t amount = 0;
};

/// Starts the event, if there is one, against the background of the place where it happens.
NextStep goToEvent(const RandomEvent* event, int placeBackgroundId);

/// Ends the event that was started: draws how it turns out, if the chance is taken, and applies that. An event with
/// no choice is always taken.
std::optional<EventOutcome> resolveEvent(int eventId, bool takesChance);

/// Counts and applies, in one go, an event that has no story scene: the wrong catch, after which the fishing starts
/// over.
std::optional<EventOutcome> sufferSecretEvent(int eventId);

/// The heron that takes the fish from the pond: the career ends in a retirement after a random event, which a restart
/// resumes, and the heron's event is counted. Which event it was is not recorded, so the retirement is shared in the
/// plain words.
bool sufferHeronAtHome();

/// Gives the mayor's decoration as his story of the special shop begins, unless he has given it before.
bool beginSpecialShopStory();

} // namespace bramfin::career
