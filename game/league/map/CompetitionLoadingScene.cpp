/*
 * Shows a plain waiting screen while the next opponent's textures are made, then fades to the
 * league's map. The work starts only when the transition in has finished, and the notice
 * kPatternCreateFinish, listened for since init, leads to moveScene. With no current match
 * moveScene is called directly.
 */
#include "game/league/map/CompetitionLoadingScene.h"

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/league/map/MapBaseScene.h"
#include "game/ui/Router.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

rill::Scene* CompetitionLoadingScene::createScene(bool afterWin) {
    CompetitionLoadingScene* screen = create(afterWin);
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

CompetitionLoadingScene::~CompetitionLoadingScene() {
    // The handler captures this screen, so it must be off the dispatcher before the screen is
    // gone.
    for (const auto& listener : listeners_)
        getEventDispatcher()->removeEventListener(listener.get());
}

bool CompetitionLoadingScene::init(bool afterWin) {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    afterWin_ = afterWin;
    addChild(rill::LayerColor::create({255, 219, 127, 255}));
    place(this, bodyLabel(text("competitino_manager_move", "移動中..."), 36), {429, 527});
    listeners_.push_back(getEventDispatcher()->addCustomEventListener(notif::kPatternCreateFinish,
                                                                      [this](rill::EventCustom*) { moveScene(); }));
    return true;
}

void CompetitionLoadingScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    startCreatePattern();
}

void CompetitionLoadingScene::startCreatePattern() {
    LoadingAnimation::showHeroWithFish(B::getInstance()->getGrowthType());
    // Made anew each time: textures that are there already do not say whose they are, and a retirement or a restore
    // changes the opponent.
    scheduleOnce(
        [this](float) {
            // Without a match no textures are ordered, so no finish notice would follow and the
            // screen would wait for ever.
            if (const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition())
                PatternManager::getInstance()->createEnemyTextures(
                    match->getEnemyPatternId(), match->getEnemyGrowthType(), match->getOpponentGender());
            else
                moveScene();
        },
        0.1f, "create_pattern");
}

void CompetitionLoadingScene::moveScene() {
    // The notice can arrive before the 0.1 s are over; the step still waiting would then order
    // textures while the screen is already fading out.
    unschedule("create_pattern");
    // Undoes the showHeroWithFish of startCreatePattern, on both ways out.
    LoadingAnimation::hideHero();
    // A league screen that cannot be built would leave the player on this one: home instead.
    rill::Scene* map = MapBaseScene::createScene(afterWin_);
    fadeToScene(map ? map : router::homeScene(), 0.6f);
}

} // namespace bramfin
