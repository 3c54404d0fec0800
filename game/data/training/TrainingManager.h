#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/Masked.h"
#include "game/data/master/Catalogue.h"
#include "game/data/training/Training.h"

#include <cstdint>
#include <vector>

namespace bramfin {

/// The kinds of training, the choice of today's, and what a session is worth.
class TrainingManager : public rill::Node {
public:
    /// How well a session went.
    enum class ResultType { Normal = 0, Success = 1, SuperSuccess = 2 };

    struct TrainingReward {
        ResultType grade = ResultType::Normal;
        /// Before the fish's bonuses.
        MaskedInt64 power = 0;
    };

    static TrainingManager* getInstance();

    /// Reads the master files. Earlier pointers die; the trainings queued for the next sessions stay queued.
    void loadData();
    /// After a change of language, so that the names follow it.
    void reloadData() { loadData(); }

    virtual std::vector<Training*> getTrainings() const { return trainings_.all(); }
    /// Those owned when the data were loaded, in file order, then those bought since, in the order they were bought.
    virtual std::vector<Training*> getOwnedTrainings() const;
    virtual std::vector<LevelRow> getPriceRows() const { return tables_.prices; }
    virtual std::vector<LevelRow> getMinPowerRows() const { return tables_.powers; }
    virtual std::vector<int> getBonusLevels() const { return tables_.bonusLevels; }

    Training* getTraining(int id) const { return trainings_.findType(id); }
    std::vector<Training*> getSortedTrainings() const { return inShopOrder(trainings_.all()); }

    /// Adds a newly owned training to the owned ones and queues it for the next session. The queue holds its id, which
    /// outlives a reload.
    void addOwned(const Training& training);

    /// Whether the next session is the first after the tutorial's.
    static bool isFirstTrainingNext();

    /// The newest training that was not done yet, else any owned one; null when none is owned.
    Training* pickTraining();

    /// Picks a training, spends the point and records the session for resuming. Gives the training's id, or 0 when
    /// there is no point, no training, or the save fails.
    int startTodaysTraining();

    ResultType rollTrainingGrade() const;
    TrainingReward computeReward(int trainingId, ResultType grade) const;

private:
    TrainingManager() { loadData(); }

    Catalogue<Training> trainings_;
    std::vector<int> ownedIds_;
    /// The prices, the powers and the bonus levels.
    LevelTables tables_;
    std::vector<int> newTrainingIds_;
};

} // namespace bramfin
