#pragma once

#include "game/data/career/NextStep.h"
#include "game/data/training/TrainingManager.h"

#include <cstdint>
#include <optional>

namespace bramfin::career {

struct TrainingOutcome {
    /// After the bonuses; 0 at the level cap.
    std::uint64_t addedPower = 0;
    /// The first session after the tutorial, whose grade wants explaining.
    bool isFirstTraining = false;
};

/// The grade of the session that TrainingManager::startTodaysTraining began. The tutorial's is normal, the one after
/// it the best, and the rest are drawn.
TrainingManager::ResultType decideTrainingGrade();

/// Adds the session's power and ends it.
std::optional<TrainingOutcome> finishTraining(int trainingId, TrainingManager::ResultType grade);

/// A random event, or home.
NextStep leaveTraining(int trainingId);

} // namespace bramfin::career
