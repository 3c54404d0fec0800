#pragma once

#include "game/data/career/NextStep.h"
#include "game/data/database/Masked.h"
#include "game/data/story/RandomEventManager.h"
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
    /// A tap anywhere moves the talk on.
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void addHeader(const Training& training);
    void say(std::string_view line, Callback onRead);
    void startTraining();
    void finishTraining();
    void showTrainingResult();
    void showPowerGained(const career::TrainingOutcome& outcome);
    void decideRandomEvent();
    void proceedRandomEventIntro();
    void outro(RandomEventIntroPage::Outro effect);
    static void moveToHome();

    MaskedInt trainingId_;
    TrainingManager::ResultType grade_ = TrainingManager::ResultType::Normal;
    TrainingActionBaseLayer* stage_ = nullptr;
    TextBox* talk_ = nullptr;
    /// The event that follows, or home, and the pages of the intro still to show.
    NextStep next_;
    std::vector<RandomEventIntroPage> pages_;
    bool started_ = false;
};

} // namespace bramfin
