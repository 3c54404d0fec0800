/*
 * Makes the scenes of the tutorial stories, evolution, unlocks, retirement talks and random
 * events. Each route passes its arguments straight to the scene's own factory and returns the
 * result, leaving it to the caller to show the scene.
 */
#include "game/events/EvolutionScene.h"
#include "game/events/RandomEventScene.h"
#include "game/events/RetirementTalkScene.h"
#include "game/events/TutorialStories.h"
#include "game/events/UnlockEventScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* tutorialStartScene() {
    return TutorialStartScene::createScene();
}

rill::Scene* tutorialLevelMaxScene() {
    return TutorialLevelMaxScene::createScene();
}

rill::Scene* tutorialFinishStoryScene() {
    return TutorialFinishStoryScene::createScene();
}

rill::Scene* tutorialSpecialShopDescStory() {
    return TutorialSpecialShopDescStory::createScene();
}

rill::Scene* evolutionScene() {
    return EvolutionScene::createScene();
}

rill::Scene* unlockEventScene(int unlockId, bool resumed) {
    return UnlockEventScene::createScene(unlockId, resumed);
}

rill::Scene* retirementTalkScene(int type, bool resumed) {
    // The route takes a plain int, so callers do not need the enum. The cast does not check it, so
    // it must be the number of an existing type.
    return RetirementTalkScene::createScene(static_cast<RetirementType>(type), resumed);
}

rill::Scene* randomEventScene(int eventId, int backgroundId, bool firstTime) {
    return RandomEventScene::createScene(eventId, backgroundId, firstTime);
}

// A resumed event is made from its id alone, without the background and first-time flag that
// randomEventScene() takes.
rill::Scene* randomEventSceneForResume(int eventId) {
    return RandomEventScene::createSceneForResume(eventId);
}

} // namespace bramfin::router
