#pragma once

#include "game/ui/Behaviour.h"

namespace bramfin {

/// Shows by how much the pond spirit has last grown, or that it can grow no more, and then goes on.
void showPondSpiritGain(const Callback& next);

} // namespace bramfin
