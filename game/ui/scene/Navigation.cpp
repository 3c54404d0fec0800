/*
 * Changes the running scene through the director: replaces it, pushes another over it, or pops
 * back to the one below. `fadeOrScene` serves both replacing and pushing, and its null result
 * means that there is nothing to do. It compares with `currentScene`, which looks through a
 * running transition, so a second request for the same scene during its own fade is dropped.
 */
#include "game/ui/scene/Navigation.h"

#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"
#include "game/ui/scene/Transitions.h"

namespace bramfin {

using rill::Director;
using rill::TransitionFade;

rill::Scene* currentScene() {
    rill::Scene* scene = Director::getInstance()->getRunningScene();
    // While a transition runs, the transition itself is the director's running scene.
    const auto* transition = dynamic_cast<rill::TransitionScene*>(scene);
    return transition ? transition->getInScene() : scene;
}

void replaceScene(rill::Scene* scene) {
    Director::getInstance()->replaceScene(scene);
}

namespace {

/// A fade to `scene`, or where no fade can be made the scene itself; null where it is none or already the current.
rill::Scene* fadeOrScene(rill::Scene* scene, float seconds, rill::Color3B through) {
    if (!scene || scene == currentScene())
        return nullptr;
    if (rill::Scene* fade = TransitionFade::create(seconds, scene, through))
        return fade;
    return scene;
}

} // namespace

void fadeToScene(rill::Scene* scene, float seconds, rill::Color3B through) {
    if (rill::Scene* next = fadeOrScene(scene, seconds, through))
        replaceScene(next);
}

void irisToScene(rill::Scene* scene) {
    replaceScene(TransitionBalloon::create(scene));
}

void travelToScene(std::string message, rill::Scene* scene, bool reversed) {
    replaceScene(TransitionWithCharacter::create(std::move(message), scene, reversed));
}

void pushSceneWithFade(rill::Scene* scene, float seconds, rill::Color3B through) {
    if (rill::Scene* next = fadeOrScene(scene, seconds, through))
        Director::getInstance()->pushScene(next);
}

void popSceneWithFade(float seconds, rill::Color3B through) {
    Director* director = Director::getInstance();
    // Read before the pop, because the fade has to be built around the scene that it will reveal.
    rill::Scene* below = director->getPreviousScene();
    if (!below)
        return;
    if (rill::Scene* fade = TransitionFade::create(seconds, below, through))
        director->popSceneWithTransition(fade);
    else
        director->popScene();
}

} // namespace bramfin
