/*
 * Leads to the home scene, its loading scene and the story goal popup, and lets other code load
 * the home resources ahead of time, before the scene itself is made.
 */
#include "game/home/menu/StoryGoalPopup.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/scene/HomeLoadingScene.h"
#include "game/home/scene/HomeScene.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* homeScene() {
    return HomeScene::createScene();
}

rill::Scene* homeLoadingScene() {
    return HomeLoadingScene::createScene();
}

void openStoryGoal(std::function<void()> onClosed) {
    StoryGoalPopup::create()->open(std::move(onClosed));
}

void preloadHomeResources() {
    HomeManager::getInstance()->preloadHomeResources();
}

} // namespace bramfin::router
