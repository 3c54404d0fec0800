#pragma once

#include "game/data/training/TrainingManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class TextBox;
class TrainingActionBaseLayer;

namespace career {
struct TrainingOutcome;
}

/// One session of training, from the breeder's call to the gain in power, and on to a random event or home. Taps move
/// it along. The point has been spent before it opens.
class TrainingScene : public BaseScene {
public:
    static rill::Scene* createScene(int trainingId) { return makeScene<TrainingScene>(trainingId); }

    using BaseScene::init;
    bool init(int trainingId);
    void onEnterTransitionDidFinish() override;

private:
    void addHeader(const Training& training);
    void say(std::string_view line, Callback onRead);
    void startTraining();
    void finishTraining();
    void showTrainingResult();
    void showPowerGained(const career::TrainingOutcome& outcome);
    void decideRandomEvent();
    static void moveToHome();

    int trainingId_ = 0;
    TrainingManager::ResultType grade_ = TrainingManager::ResultType::Normal;
    TrainingActionBaseLayer* stage_ = nullptr;
    TextBox* talk_ = nullptr;
    bool started_ = false;
};

} // namespace bramfin
