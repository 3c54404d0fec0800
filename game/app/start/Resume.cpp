#include "game/app/start/Resume.h"

#include "engine/scene/Scene.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

using State = GameStateManager::State;

rill::Scene* sceneOf(const GameStateManager::SavedState& saved) {
    constexpr int kBeforeTheFight = 1;
    const auto [state, first, second, third] = saved;
    switch (state) {
    case State::Training:
        return router::trainingScene(first);
    case State::RandomEvent:
        return second != 0 ? router::randomEventScene(first, second, false) : router::randomEventSceneForResume(first);
    case State::Competition:
        return router::competitionScene(first, second);
    case State::CompetitionResult:
        return router::competitionResultScene(first, second, third != 0);
    case State::LeagueVictory:
        return router::leagueVictoryScene(first, second, third == 1, true);
    case State::Retirement:
        return router::retirementScene();
    case State::RetirementTalk:
        return router::retirementTalkScene(first, second != 0);
    case State::Fishing:
        return router::fishingScene(first, false);
    case State::FishingLoading:
        return router::fishingLoadingScene(B::getInstance()->getPatternId(), kBeforeTheFight);
    case State::UnlockEvent:
        return router::unlockEventScene(first, second != 0);
    case State::TutorialSpecialShopDesc:
        return router::tutorialSpecialShopDescStory();
    case State::None:
        break;
    }
    return nullptr;
}

} // namespace

void moveScene(const GameStateManager::SavedState& saved) {
    constexpr float kFadeSeconds = 0.6f;
    // A record that no scene can be built from leads home, as no record does.
    rill::Scene* scene = sceneOf(saved);
    if (!scene)
        return fadeToScene(router::homeLoadingScene(), kFadeSeconds);
    scene->retain(); // Held while the notice is up.
    AlertView::create()->showWithCallback(
        text("game_state_manager_move_scene_title", "前回の続きから"),
        text("game_state_manager_move_scene_body", "中断された続きから\nプレイを開始します"), [scene] {
            fadeToScene(scene, kFadeSeconds);
            scene->release();
        });
}

void beginOpeningStory() {
    SoundManager::getInstance()->fadeOutBGM(2);
    fadeToScene(router::tutorialStartScene(), 4);
}

} // namespace bramfin
