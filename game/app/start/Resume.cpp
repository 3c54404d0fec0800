/*
 * Turns the stored game state into the scene the player left, and leads there after a short
 * notice. resumeSavedScene() reads the state, moveScene() joins it with the three stored
 * parameters, and sceneOf() picks the router call that fits. Where no scene comes of it, the home
 * loading scene follows without a notice. The way into the opening story stands apart and reads no
 * saved state.
 */
#include "game/app/start/Resume.h"

#include "engine/scene/Scene.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"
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
    case State::STATE_TRAINING:
        return router::trainingScene(first);
    case State::STATE_RANDOM_EVENT:
        // The second parameter tells two kinds apart: 7 and 3 give randomEventScene(7, 3, false),
        // while 7 and 0 give randomEventSceneForResume(7).
        return second != 0 ? router::randomEventScene(first, second, false) : router::randomEventSceneForResume(first);
    case State::STATE_COMPETITION:
        return router::competitionScene(first, second);
    case State::STATE_COMPETITION_RESULT:
        return router::competitionResultScene(first, second, third);
    case State::STATE_LEAGUE_VICTORY:
        // A strict test for 1: a third parameter of 2 gives false here, whereas the flags of the
        // retirement talk and the unlock event take every non-zero value as true.
        return router::leagueVictoryScene(first, second, third == 1, true);
    case State::STATE_RETIREMENT:
        return router::retirementScene();
    case State::STATE_RETIREMENT_TALK:
        return router::retirementTalkScene(first, second != 0);
    case State::STATE_FISHING:
        return router::fishingScene(first, false);
    case State::STATE_FISHING_LOADING:
        return router::fishingLoadingScene(B::getInstance()->getPatternId(), kBeforeTheFight);
    case State::STATE_UNLOCK_EVENT:
        return router::unlockEventScene(first, second != 0);
    case State::STATE_TUTORIAL_SPECIAL_SHOP_DESC:
        return router::tutorialSpecialShopDescStory();
    case State::STATE_NONE:
        break;
    }
    // Also reached by a stored number that matches no case, since resumeSavedScene() casts it as
    // it stands.
    return nullptr;
}

} // namespace

void GameStateManager::resumeSavedScene() {
    moveScene(static_cast<State>(SystemData().getGameState()));
}

// The caller gives the state alone; the parameters are the stored ones, so they must belong to
// that state.
void GameStateManager::moveScene(State state) {
    constexpr float kFadeSeconds = 0.6f;
    const SystemData system;
    const SavedState saved{state, system.getGameStateParameter1(), system.getGameStateParameter2(),
                           system.getGameStateParameter3()};
    // A record that no scene can be built from leads home, as no record does.
    rill::Scene* scene = sceneOf(saved);
    if (!scene)
        return fadeToScene(router::homeLoadingScene(), kFadeSeconds);
    scene->retain(); // Held while the notice is up.
    AlertView::create()->showWithCallback(
        text("game_state_manager_move_scene_title", "前回の続きから"),
        text("game_state_manager_move_scene_body", "中断された続きから\nプレイを開始します"), [scene] {
            // The release follows the hand-over, so the scene still has this reference while
            // fadeToScene() takes it.
            fadeToScene(scene, kFadeSeconds);
            scene->release();
        });
}

void beginOpeningStory() {
    SoundManager::getInstance()->fadeOutBGM(2);
    fadeToScene(router::tutorialStartScene(), 4);
}

} // namespace bramfin
