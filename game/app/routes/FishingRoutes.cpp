/*
 * Makes the fishing, tutorial and retirement scenes for the caller to show, and opens the popup
 * for a new pattern itself.
 */
#include "game/fishing/FishingLoadingScene.h"
#include "game/fishing/NewPatternPopup.h"
#include "game/fishing/pond/FishingScene.h"
#include "game/fishing/retirement/RetirementScene.h"
#include "game/fishing/tutorial/TutorialFishingScene.h"
#include "game/story/BramfinRetireShareImage.h"
#include "game/ui/Router.h"

namespace bramfin::router {

void openNewPatternPopup(std::function<void()> onClosed) {
    NewPatternPopup* popup = NewPatternPopup::createForCurrentBramfin();
    // The popup joins the fullscreen layer before it is started, so it is already part of a scene
    // when it begins to show.
    addToFullscreenLayer(popup);
    popup->showWithCallback(std::move(onClosed));
}

rill::Sprite* retireShareImage() {
    return BramfinRetireShareImage::create();
}

rill::Scene* tutorialFishingScene() {
    return TutorialFishingScene::createScene();
}

rill::Scene* retirementScene() {
    return RetirementScene::createScene();
}

rill::Scene* fishingScene(int patternId, bool mishap) {
    return FishingScene::createScene(patternId, mishap);
}

rill::Scene* fishingLoadingScene(int patternId, int createType) {
    // The int must match a CreateType value, as the cast accepts other numbers without complaint.
    return FishingLoadingScene::createScene(patternId, static_cast<FishingLoadingScene::CreateType>(createType));
}

} // namespace bramfin::router
