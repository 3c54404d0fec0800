#pragma once

#include "game/ui/Behaviour.h"

namespace bramfin {

/// Shows by how much the pond spirit has last grown, and then goes on. Where it has not, it goes on at once.
void showPondSpiritGain(const Callback& next);

} // namespace bramfin
