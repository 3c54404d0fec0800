/*
 * Opens the training and player popups and makes the training scenes. The scenes are returned for
 * the caller to show, while the popups appear at once.
 */
#include "game/training/breeder/PlayerRankUpPopup.h"
#include "game/training/breeder/PlayerStatusPopup.h"
#include "game/training/session/GoTrainingPopup.h"
#include "game/training/session/TrainingScene.h"
#include "game/training/session/TrainingSelectScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

// A popup that could not be made shows nothing.
void openGoTrainingPopup() {
    if (GoTrainingPopup* popup = GoTrainingPopup::create())
        popup->open();
}

void openPlayerStatusPopup() {
    if (PlayerStatusPopup* popup = PlayerStatusPopup::create())
        popup->open();
}

rill::Scene* trainingSelectScene() {
    return TrainingSelectScene::createScene();
}

rill::Scene* trainingScene(int trainingId) {
    return TrainingScene::createScene(trainingId);
}

void showPlayerRankUp(int rank, std::function<void()> onClosed) {
    auto* presentation = PlayerRankUpPopup::create(rank);
    // The presentation is added to the fullscreen layer before it starts, so that it has a place
    // on screen when it begins to play.
    addToFullscreenLayer(presentation);
    presentation->startWithCallback(std::move(onClosed));
}

} // namespace bramfin::router
