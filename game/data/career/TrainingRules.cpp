/*
 * Settles a training session: its grade, the power it earns, and the step that follows. The result
 * of decideTrainingGrade is an argument of finishTraining, and leaveTraining then looks for an
 * event. Progress in the tutorial overrides chance, both in the grade and in the event.
 * finishTraining and leaveTraining each have a Transaction of their own, so power once committed
 * stays when leaving fails.
 */
#include "game/data/career/TrainingRules.h"

#include "game/data/career/EventRules.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"

namespace bramfin::career {
namespace {

using ResultType = TrainingManager::ResultType;

const RandomEvent* drawEventAfterTraining() {
    RandomEventManager* events = RandomEventManager::getInstance();
    // Asked before the tutorial check, so the call is made even when its answer goes unused.
    const bool isDue = events->shouldOccurAfterTraining();
    if (TutorialStatus::isInTutorial())
        return nullptr;

    // Until the player has seen one event, every training brings one.
    const bool isFirst = TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstEvent, true);
    // The player's first event takes precedence over the forced one.
    if (!isFirst && RandomEventManager::isTrainingEventForced())
        return events->getEventById(RandomEvent::kForcedAfterTraining);
    return isFirst || isDue ? events->pickEvent(RandomEvent::Occurrence::AfterTraining) : nullptr;
}

} // namespace

ResultType decideTrainingGrade() {
    // The roll is made even when the tutorial or the first training replaces its result.
    const ResultType drawn = TrainingManager::getInstance()->rollTrainingGrade();
    if (TutorialStatus::isNextStep(TutorialStep::TrainingDone))
        return ResultType::Normal;
    return TrainingManager::isFirstTrainingNext() ? ResultType::SuperSuccess : drawn;
}

std::optional<TrainingOutcome> finishTraining(int trainingId, ResultType grade) {
    Transaction transaction;
    const auto power =
        static_cast<std::uint64_t>(TrainingManager::getInstance()->computeReward(trainingId, grade).power.get());
    // Whether this is the first training is read before the flag is set below, since both that
    // branch and the caller rely on it.
    const TrainingOutcome outcome{.addedPower = B::getInstance()->addPower(power, PowerSource::Training, true),
                                  .isFirstTraining = TrainingManager::isFirstTrainingNext()};
    GameStateManager::clearState();
    if (outcome.isFirstTraining)
        TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstTraining, false);
    else if (TutorialStatus::isNextStep(TutorialStep::TrainingDone))
        TutorialStatus::setStatus(TutorialStep::TrainingDone);
    return transaction.commitWith(outcome);
}

NextStep leaveTraining(int trainingId) {
    Transaction transaction;
    const Training* training = TrainingManager::getInstance()->getTraining(trainingId);
    const NextStep next = training ? goToEvent(drawEventAfterTraining(), training->getBgId()) : NextStep{};
    // A failed commit gives the empty step, even if an event was drawn.
    return transaction.commit() ? next : NextStep{};
}

} // namespace bramfin::career
