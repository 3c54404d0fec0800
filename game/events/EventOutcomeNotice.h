#pragma once

#include "game/data/career/EventRules.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// Shows what a random event has given or taken, and then goes on. Where that is nothing, it goes on at once.
void showEventOutcome(const std::string& title, const career::EventOutcome& outcome, const Callback& next);

} // namespace bramfin
