/*
 * Covers the screen with a moving hero and fish, then fades to the home scene once the preload is
 * done and the half-second timer has run.
 */
#include "game/home/scene/HomeLoadingScene.h"

#include "engine/scene/LayerColor.h"
#include "game/data/fish/B.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/scene/HomeScene.h"
#include "game/ui/Behaviour.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

bool HomeLoadingScene::init() {
    if (!Layer::init())
        return false;
    Node* cover = place(this, rill::LayerColor::create({255, 219, 127, 255}), {});
    place(cover, bodyLabel(text("competitino_manager_move", "移動中..."), 36), {429, 527});
    place(cover, LoadingAnimation::runningHero(), {363, 673});
    place(cover, LoadingAnimation::swimmingFish(B::getInstance()->getGrowthType()), {487, 642});
    return true;
}

void HomeLoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // It listens only once the shortest stay is over, so that it stays at least half a second.
    const auto afterShortestStay = [this](float) {
        listen(this, notif::kHomePreloadFinish, [this] { moveToHome(); });
        // The preload may have ended before the listener was registered, so its state is also
        // asked for directly.
        moveToHome();
    };
    scheduleOnce(afterShortestStay, 0.5f, "moveToHome");
}

void HomeLoadingScene::moveToHome() {
    // The exchange is reached only after the preload has finished, so an early call does not use
    // up the single departure. A second call finds the flag already set.
    if (HomeManager::getInstance()->isPreloadFinished() && !std::exchange(isLeaving_, true))
        fadeToScene(HomeScene::createScene(), 0.6f);
}

} // namespace bramfin
