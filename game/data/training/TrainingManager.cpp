/*
 * Holds the trainings with the ids of those owned and those newly bought, and runs a session in
 * separate steps. startTodaysTraining picks a training and records the start in one transaction;
 * rollTrainingGrade and computeReward then give the grade and the power, without saving anything
 * themselves. The choice goes from the queue of new purchases to the fixed training after the
 * tutorial, and last to a draw.
 */
#include "game/data/training/TrainingManager.h"

#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/master/Draws.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/OtherParameter.h"

#include <algorithm>

namespace bramfin {
namespace {

/// The tutorial's training is drawn; the one after it is always this.
constexpr int kFirstTrainingId = 2;

} // namespace

// The first call also loads the data, through the constructor. Nothing that loadData calls may
// come back here, as re-entering the initialisation of a static is undefined behaviour.
TrainingManager* TrainingManager::getInstance() {
    static TrainingManager* const instance = new TrainingManager;
    return instance;
}

void TrainingManager::loadData() {
    trainings_.load("training_base_data.json", tables_);
    // Comes after the trainings, because their number is needed to load the tables.
    tables_ = LevelTables::load("training", "training_min_power.json", static_cast<int>(trainings_.all().size()));
    ownedIds_ = trainings_.ownedTypeIds();
}

std::vector<Training*> TrainingManager::getOwnedTrainings() const {
    return trainings_.ownedInOrder(ownedIds_);
}

void TrainingManager::addOwned(const Training& training) {
    // Duplicates are not filtered out, so this is to be called once per training;
    // Training::levelUp does so only when the training was not owned before.
    ownedIds_.push_back(training.getTypeId());
    newTrainingIds_.push_back(training.getTypeId());
}

bool TrainingManager::isFirstTrainingNext() {
    return !TutorialStatus::isNextStep(TutorialStep::TrainingDone) &&
           TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstTraining, true);
}

Training* TrainingManager::pickTraining() {
    if (Training* newTraining = trainings_.popOwned(newTrainingIds_))
        return newTraining;
    // With nothing owned, the fixed training is passed over too, and the draw from the empty list
    // gives the null that startTodaysTraining turns into 0.
    const std::vector<Training*> owned = getOwnedTrainings();
    return !owned.empty() && isFirstTrainingNext() ? getTraining(kFirstTrainingId) : drawAny(owned);
}

int TrainingManager::startTodaysTraining() {
    Transaction transaction;
    // Without a training point nothing starts, so the points never go below 0.
    const Training* training = E::getInstance()->getStamina() > 0 ? pickTraining() : nullptr;
    if (!training)
        return 0;

    const int id = training->getTypeId();
    // From here to the commit the changes to the save stand or fall together, so a failed save
    // neither spends the point nor leaves a session to resume.
    GameStateManager::saveState(GameStateManager::State::STATE_TRAINING, id);
    E::getInstance()->useStamina();
    B::getInstance()->incrementTrainingCount();
    countAchievement(achievement::kTrainings);
    return transaction.commit() ? id : 0;
}

TrainingManager::ResultType TrainingManager::rollTrainingGrade() const {
    const OtherParameter* tuning = OtherParameter::getInstance();
    // The position drawn is cast to the grade, so the weights must stand in the order of
    // ResultType.
    return static_cast<ResultType>(
        drawWeighted({tuning->getTrainingNormalPer().get(), tuning->getTrainingSuccessPer().get(),
                      tuning->getTrainingSuperSuccessPer().get()}));
}

TrainingManager::TrainingReward TrainingManager::computeReward(int trainingId, ResultType grade) const {
    const Training* training = getTraining(trainingId);
    const std::uint64_t power = training ? training->getCurrentValue() : 0;
    if (grade == ResultType::Normal)
        return {grade, static_cast<std::int64_t>(power)};

    const OtherParameter* tuning = OtherParameter::getInstance();
    const int percent = grade == ResultType::Success ? tuning->getTrainingSuccessVpUpPer().get()
                                                     : tuning->getTrainingSuperSuccessVpUpPer().get();
    // A power of 333 with 50 percent gives 499.5, and the cast drops the fraction to leave 499.
    // Dividing by 100.0 matters: in whole numbers 50 / 100 would be 0 and the bonus would vanish.
    const auto scaled = static_cast<std::uint64_t>(static_cast<double>(power) * (1 + percent / 100.0));
    return {grade, static_cast<std::int64_t>(scaled)};
}

} // namespace bramfin
