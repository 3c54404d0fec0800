#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

/// The presentation of what a won match has paid. None of it writes to the save.
namespace bramfin::RewardHandout {

/// Has the screen's wallet show what it held before, until `show` hands the rest over.
void holdBackWallet(BaseScene* screen, const MatchReward& reward);

/// Brings the breeder's gauge down from above, fills it with the pending experience, and takes it away again.
void showBreederRankGage(BaseScene* screen, Callback onFinished, int z = 0);

} // namespace bramfin::RewardHandout
