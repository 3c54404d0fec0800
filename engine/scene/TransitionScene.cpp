#include "engine/scene/TransitionScene.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace rill {

namespace {

void putBack(Scene& scene, bool visible) {
    scene.setVisible(visible);
    scene.setPosition(Vec2::ZERO);
    scene.setScale(1);
    scene.setRotation(0);
    scene.setAdditionalTransform(nullptr);
}

} // namespace

bool TransitionScene::initWithDuration(float seconds, Scene* scene) {
    Scene* running = director_->getRunningScene();
    // A transition still running is cut short when this one arrives, so what this one leads from is its scene.
    if (const auto* transition = dynamic_cast<TransitionScene*>(running))
        running = transition->getInScene();
    if (!scene || scene == running || !Scene::init())
        return false;
    duration_ = seconds;
    inScene_ = scene;
    outScene_ = running ? running : Scene::create();
    sceneOrder();
    return true;
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    Scene::draw(renderer, transform, flags);
    (inSceneOnTop_ ? outScene_ : inScene_)->visit(renderer, transform, flags);
    (inSceneOnTop_ ? inScene_ : outScene_)->visit(renderer, transform, flags);
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    outScene_->setVisible(false);
}

void TransitionScene::finish() {
    putBack(*inScene_, true);
    putBack(*outScene_, false);
    schedule(&TransitionScene::setNewScene);
}

void TransitionScene::cutShort() {
    putBack(*inScene_, true);
    putBack(*outScene_, true);
    onExitTransitionDidStart();
    onExit();
    cleanup();
}

void TransitionScene::setNewScene(float /*delta*/) {
    unschedule(&TransitionScene::setNewScene);
    sendCleanupToScene_ = director_->isSendCleanupToScene();
    director_->replaceScene(inScene_);
    outScene_->setVisible(true);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Taken now too, for a transition that is cut short before it hands over: a scene that was only pushed aside
    // keeps its actions.
    sendCleanupToScene_ = director_->isSendCleanupToScene();
    eventDispatcher_->setEnabled(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    eventDispatcher_->setEnabled(true);
    outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToScene_)
        outScene_->cleanup();
}

} // namespace rill
