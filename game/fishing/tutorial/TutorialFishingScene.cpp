/*
 * Puts the first-catch screen into this scene and starts it at once, with goHome as the callback
 * for its end. goHome records the tutorial step and an analytics event, then leaves for the home
 * loading scene.
 */
#include "game/fishing/tutorial/TutorialFishingScene.h"

#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/player/TutorialStatus.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/tutorial/FishingCutinForTutorialScene.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/ui/Router.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

// Runs when the cut-in has faded to black, so the change of scene starts from a black screen.
void goHome() {
    TutorialStatus::setStatus(TutorialStep::OpeningStory);
    AnalyticsUtils::trackEvent("tutorial", "end_fishing");
    fadeToScene(router::homeLoadingScene(), kFishingFadeSeconds);
}

} // namespace

bool TutorialFishingScene::init() {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    career::catchFirstFish();

    // They take a few frames, and are ready long before the bite.
    PatternManager::getInstance()->createAllTextures();
    place(this, FishingCutinForTutorialScene::create(), {})->startAnimation(goHome);
    return true;
}

} // namespace bramfin
