#include "game/ui/scene/Navigation.h"

#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"
#include "game/ui/scene/Transitions.h"

namespace bramfin {

using rill::Director;
using rill::TransitionFade;

rill::Scene* currentScene() {
    rill::Scene* scene = Director::getInstance()->getRunningScene();
    const auto* transition = dynamic_cast<rill::TransitionScene*>(scene);
    return transition ? transition->getInScene() : scene;
}

void replaceScene(rill::Scene* scene) {
    Director::getInstance()->replaceScene(scene);
}

void fadeToScene(rill::Scene* scene, float seconds, rill::Color3B through) {
    replaceScene(TransitionFade::create(seconds, scene, through));
}

void irisToScene(rill::Scene* scene) {
    replaceScene(TransitionBalloon::create(scene));
}

void travelToScene(std::string message, rill::Scene* scene, bool reversed) {
    replaceScene(TransitionWithCharacter::create(std::move(message), scene, reversed));
}

void pushSceneWithFade(rill::Scene* scene, float seconds, rill::Color3B through) {
    Director::getInstance()->pushScene(TransitionFade::create(seconds, scene, through));
}

void popSceneWithFade(float seconds, rill::Color3B through) {
    Director* director = Director::getInstance();
    if (rill::Scene* below = director->getPreviousScene())
        director->popSceneWithTransition(TransitionFade::create(seconds, below, through));
}

} // namespace bramfin
