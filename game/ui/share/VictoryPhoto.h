#pragma once

#include "game/data/league/League.h"
#include "game/ui/Layout.h"

namespace bramfin {

/// A normal league's photo, with a champion of that pattern, size and gender put into it at a point.
Sprite* victoryPhoto(int leagueId, const LeagueVictoryRecord& champion, Vec2 fishPosition);

} // namespace bramfin
