#include "game/league/result/CompetitionResultLoseScene.h"

#include "game/base/Text.h"
#include "game/data/career/MatchRules.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/league/result/CompetitionResultPopup.h"
#include "game/league/result/ResultLayout.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventIntro.h"
#include "game/ui/Router.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

rill::Scene* CompetitionResultLoseScene::createScene(int jumpHeight, int opponentJumpHeight) {
    CompetitionResultLoseScene* screen = create(jumpHeight, opponentJumpHeight);
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool CompetitionResultLoseScene::init(int jumpHeight, int opponentJumpHeight) {
    if (!BaseScene::init())
        return false;
    jumpHeight_ = jumpHeight;
    opponentJumpHeight_ = opponentJumpHeight;

    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    addResultLandscape(this, match ? match->getLeagueId() : LeagueManager::getCurrentLeagueId());
    addResultTeam(this, false);
    place(this, sprite("images/league_result_mood_lose.png"), {459, 703});
    place(this, sprite("images/league_result_mood_lose.png"), {501, 733});
    addResultTitle(this, "images/league_result_title_lose.png",
                   text("competition_result_lose_scene_top_title", "負けて\nしまった..."));
    place(this, sprite("images/common_effect_pale.png"), {284, 1038});
    place(this, sprite("images/common_effect_pale.png"), {585, 935});
    addResultWindow(
        this, text("competition_result_lose_scene_bottom_title", "バトル結果"),
        text("competition_result_lose_scene_bottom_desc", "負けてしまった...!\nVP をきたえて再挑戦しよう！"));
    addResultShareButton(this, {426, 210}, ShareTextManager::getInstance()->getLeagueLoseText(), jumpHeight);
    addResultOkButton(this, [this] { getLoseReward(); });
    return true;
}

void CompetitionResultLoseScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playLeagueLoseBGM();
    if (opponentJumpHeight_ != -1)
        CompetitionResultPopup::create(jumpHeight_, opponentJumpHeight_, -1)->showOn(getPopupLayer());
}

void CompetitionResultLoseScene::getLoseReward() {
    const std::optional<int> coins = career::settleLostMatch();
    if (!coins) { // The save refused the loss, so nothing was paid and there is nothing to show.
        fadeToScene(router::homeScene(), 0.6f);
        return;
    }
    WalletAnimation::postCoinAnimationWithDBChange(*coins);
    const std::string title = text("competition_result_scene_get_reward_coin_popup_title", "ファイトマネー");
    // The popup stays up while the screen moves on.
    addToPopupLayer(CommonBonusPopup::createForCoin(title, *coins))->show([this](CommonBonusPopup*) {
        // A random event after the loss takes the place of the way out.
        const NextStep next = career::leaveLostMatch();
        if (next.place == NextStep::Place::RandomEvent)
            openRandomEventScene(next);
        else
            moveScene();
    });
}

void CompetitionResultLoseScene::moveScene() {
    if (B::getInstance()->isLevelMax())
        announceRetirement(text("competition_result_scene_lose_retire_title", "引退"));
    else
        fadeToScene(router::homeScene(), 0.6f);
}

} // namespace bramfin
