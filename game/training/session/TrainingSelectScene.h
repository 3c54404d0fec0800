#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class BramfinBase;
class Hero;
class TrainingSelectRoulette;

/// On the way to training, the breeder stops to think which it shall be.
class TrainingSelectScene : public BaseScene {
public:
    /// Chooses the training and spends the point. Null, with nothing spent, where no session can be started.
    static rill::Scene* createScene();
    static TrainingSelectScene* create() { return rill::make<TrainingSelectScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // The way to the training, each step leading to the next.
    void startEnterAnimation();
    void startRoulette();
    void didSelected();
    void showTrainingTitle();
    void startMoveOutAnimation();

private:
    void addScenery();
    void addSkipButton();
    /// The roulette comes only when it is needed: at the end of the walk, or at a skip.
    void addRoulette();
    void skip();

    BramfinBase* fish_ = nullptr;
    Hero* hero_ = nullptr;
    TrainingSelectRoulette* roulette_ = nullptr;
    int trainingId_ = 0;
    /// Until the roulette's result is reached. Every step that waits asks it first, so that a skip and the walk-in
    /// never both act.
    bool running_ = true;
};

} // namespace bramfin
