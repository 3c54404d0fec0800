#pragma once

#include "game/training/action/TrainingActionBaseLayer.h"

namespace bramfin {

/// The stage of the kind that the training's place calls for; null where it cannot be built.
TrainingActionBaseLayer* createTrainingActionLayer(const Training& training, TrainingManager::ResultType grade);

/// The fish charges the apparatus.
class TrainingActionAttackLayer : public TrainingActionBaseLayer {
public:
    static TrainingActionAttackLayer* create(int trainingId, Grade grade) {
        return rill::make<TrainingActionAttackLayer>(trainingId, grade);
    }

protected:
    void attack() override;
    void attackFast() override;
};

/// The fish springs at something overhead. Each hit starts the next, so there is no timer.
class TrainingActionJumpLayer : public TrainingActionBaseLayer {
public:
    static TrainingActionJumpLayer* create(int trainingId, Grade grade) {
        return rill::make<TrainingActionJumpLayer>(trainingId, grade);
    }

    void startTrainingAction() override;
    void startHardTrainingAction(Callback onFinished) override;

protected:
    /// Nothing once the hard hits have begun.
    void attack() override;
    /// Nothing once the result pose is set.
    void attackFast() override;

private:
    bool hitsRunning_ = true;
};

/// The fish shoves something heavy, which gives a point at a time.
class TrainingActionPushLayer : public TrainingActionBaseLayer {
public:
    static TrainingActionPushLayer* create(int trainingId, Grade grade) {
        return rill::make<TrainingActionPushLayer>(trainingId, grade);
    }

    using TrainingActionBaseLayer::init;
    bool init(int trainingId, Grade grade) override;

protected:
    void attack() override { shove(kLunge); }
    void attackFast() override { shove(kFastLunge); }
    void showResult() override;

private:
    void shove(float seconds);

    /// The apparatus gives no more than this far to the right.
    float itemRightLimit_ = 0;
};

/// The fish leaps and somersaults under a ball. Meanwhile its shadow belongs to the stage, so as not to turn with it.
class TrainingActionBallLayer : public TrainingActionBaseLayer {
public:
    static TrainingActionBallLayer* create(int trainingId, Grade grade) {
        return rill::make<TrainingActionBallLayer>(trainingId, grade);
    }

    using TrainingActionBaseLayer::init;
    bool init(int trainingId, Grade grade) override;

protected:
    void attack() override;
    void attackFast() override;
    void showResult() override;

private:
    Node* shadow_ = nullptr;
};

} // namespace bramfin
