#include "game/training/breeder/PlayerRankUpPopup.h"
#include "game/training/breeder/PlayerStatusPopup.h"
#include "game/training/session/GoTrainingPopup.h"
#include "game/training/session/TrainingScene.h"
#include "game/training/session/TrainingSelectScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

void openGoTrainingPopup() {
    GoTrainingPopup::create()->open();
}

void openPlayerStatusPopup() {
    PlayerStatusPopup::create()->open();
}

rill::Scene* trainingSelectScene() {
    return TrainingSelectScene::createScene();
}

rill::Scene* trainingScene(int trainingId) {
    return TrainingScene::createScene(trainingId);
}

void showPlayerRankUp(int rank, std::function<void()> onClosed) {
    auto* presentation = PlayerRankUpPopup::create(rank);
    addToFullscreenLayer(presentation);
    presentation->startWithCallback(std::move(onClosed));
}

} // namespace bramfin::router
