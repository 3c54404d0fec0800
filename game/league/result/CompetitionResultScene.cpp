#include "game/league/result/CompetitionResultScene.h"

#include "engine/director/Director.h"
#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/MatchRules.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/league/result/CompetitionResultPopup.h"
#include "game/league/result/ResultLayout.h"
#include "game/league/result/RewardHandout.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventIntro.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "game/ui/wallet/WalletAnimation.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin {

namespace {

/// The rank gauge comes down from above behind the title's plate, so that its bounce never hides the title.
constexpr int kTitleZ = 1;

std::string clearText(const Competition& match) {
    const std::string words =
        text("competition_result_scene_clear", "[[league_name]]\n[[competition_num]]回戦をクリアしました！");
    const std::string league = LeagueManager::getInstance()->getLeague(match.getLeagueId())->getDisplayName();
    return replaceCompetitionNumTag(replaceLeagueNameTag(words, league), match.getMatchNumber());
}

} // namespace

rill::Scene* CompetitionResultScene::createScene(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight) {
    rill::Scene* scene = makeScene<CompetitionResultScene>(jumpHeight, matchId, isFirstWin, opponentJumpHeight);
    // A screen that would show a win that was never saved, or no match at all, gives way to home.
    return scene ? scene : router::homeScene();
}

CompetitionResultScene::CompetitionResultScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool CompetitionResultScene::init(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight) {
    if (!BaseScene::init())
        return false;
    getWallet()->setWalletTouchEnabled(false);
    jumpHeight_ = jumpHeight;
    opponentJumpHeight_ = opponentJumpHeight;

    CompetitionManager* matches = CompetitionManager::getInstance();
    if (matchId != 0) {
        match_ = matches->getCompetition(matchId);
        if (!match_)
            return false;
        matches->applyMatchResult(reward_, matchId, isFirstWin == 1, false);
    } else {
        // The rules of a won match pay for it, move the fish on, save this screen and take the tutorial a step.
        const std::optional<career::MatchWin> win = career::settleWonMatch(jumpHeight);
        if (!win)
            return false;
        match_ = matches->getCompetition(win->matchId);
        reward_ = win->reward;
    }
    if (!TutorialStatus::isFinished())
        tutorialFlag_ = 1;

    addResultLandscape(this, match_->getLeagueId());
    addResultTeam(this, true);
    addSwingingNote({467, 718}, 15);
    addSwingingNote({517, 758}, -15);
    // German needs it shrunk: "Du hast den Kampf gewonnen!" wraps to three lines, 129 high where 94 are.
    addResultTitle(this, "images/league_result_title_win.png",
                   text("competition_result_scene_top_title", "ブリーダー\nに勝利した！"), kTitleZ, true);
    addShines(this, {{294, 1048}, {573, 1047}, {231, 911}, {623, 914}}, kTitleZ);
    addResultWindow(this, text("competition_result_scene_bottom_title", "バトル結果"), clearText(*match_));
    addExpPlate();
    addResultShareButton(this, {589, 210}, ShareTextManager::getInstance()->getLeagueWinText(), jumpHeight);
    okButton_ = addResultOkButton(this, [this] { getVictoryReward(); });
    okButton_->setVisible(false);

    RewardHandout::holdBackWallet(this, reward_);
    return true;
}

void CompetitionResultScene::addSwingingNote(Vec2 position, float tilt) {
    const auto swing = [](float angle) {
        return together(rill::RotateTo::create(0.5f, angle), rill::JumpBy::create(0.5f, {}, 15, 1));
    };
    Node* note = place(this, sprite("images/league_result_mood_win.png"), position);
    note->setRotation(tilt);
    runForever(note, swing(-tilt), swing(tilt));
}

void CompetitionResultScene::addExpPlate() {
    const std::string headline = text("competition_result_scene_exp_headline", "ブリーダー経験値");
    const std::string gain = NumberUtil::formatLongLong(BonusManager::getInstance()->applyExpBonus(reward_.breederExp));
    Node* plate = place(this, sprite("images/league_result_exp_bg.png"), {329, 212});
    place(plate, LabelUtil::addOutlineBehind(outlinedLabel(headline, 18, {141, 73, 15}, 4, palette::kCream)),
          {145, 77});
    place(plate, bodyLabel(format(text("competition_result_scene_exp", "+%llu"), gain), 30), {145, 39});
}

void CompetitionResultScene::addConfetti(int papers) {
    place(this, ConfettiLayer::create(), visibleCenter_ + Vec2{0, 300}, kTitleZ)->addPapers(papers);
}

void CompetitionResultScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playLeagueResultBGM();
    if (opponentJumpHeight_ == -1)
        return celebrate();
    place(getPopupLayer(), CompetitionResultPopup::create(jumpHeight_, opponentJumpHeight_, match_->getId()), {})
        ->open([this] { celebrate(); });
}

void CompetitionResultScene::celebrate() {
    addConfetti(15);
    showBreederRankGage();
}

void CompetitionResultScene::showBreederRankGage() {
    RewardHandout::showBreederRankGage(this, [this] { offerRewards(); });
}

void CompetitionResultScene::offerRewards() {
    SoundManager::playLeagueCheerSmallSE();
    if (tutorialFlag_)
        TutorialPopup::create(TutorialPopupType::FirstWin)->open([this] { okButton_->setVisible(true); });
    else
        okButton_->setVisible(true);
}

void CompetitionResultScene::getVictoryReward() {
    const int coins = E::getInstance()->calcAddableCoin(reward_.coins, CoinSource::Match);
    rewardPopup_ =
        CommonBonusPopup::createForCoin(text("competition_result_scene_reward_title", "勝利ボーナス"), coins);
    addToPopupLayer(rewardPopup_);
    WalletAnimation::postCoinAnimationWithPreDecrement(coins);
    reward_.coins = 0;
    addConfetti(30);
    rewardPopup_->show([this](CommonBonusPopup*) { showBonusPopup(); });
}

void CompetitionResultScene::showBonusPopup() {
    CommonBonusPopup* popup = rewardPopup_;
    if (reward_.diamonds >= 1) {
        popup->changeToDia(reward_.diamonds);
        WalletAnimation::postDiaAnimationWithPreDecrement(reward_.diamonds);
        reward_.diamonds = 0;
    } else if (reward_.supportZelkieId >= 1) {
        popup->changeToSupportZelkie(std::exchange(reward_.supportZelkieId, 0));
    } else if (reward_.decorationId >= 1) {
        popup->changeToDeco(std::exchange(reward_.decorationId, 0));
    } else if (reward_.candy >= 1) {
        popup->changeToCandy(std::exchange(reward_.candy, 0));
    } else {
        rewardPopup_ = nullptr;
        popup->close();
        return moveOn();
    }
    popup->startEffect([this](CommonBonusPopup*) { showBonusPopup(); });
}

void CompetitionResultScene::moveOn() {
    const NextStep next = career::leaveWonMatch(match_->getId());
    PatternManager::getInstance()->removeTextures(PatternSlot::Enemy);
    switch (next.place) {
    case NextStep::Place::SpecialShopStory:
        return fadeToScene(router::tutorialSpecialShopDescStory(), 0.6f);
    case NextStep::Place::RandomEvent:
        return openRandomEventScene(next);
    case NextStep::Place::TutorialFinishStory:
        return irisToScene(router::tutorialFinishStoryScene());
    case NextStep::Place::LeagueMap:
        return fadeToScene(router::competitionLoadingScene(true), 0.6f);
    default:
        return fadeToScene(router::homeScene(), 0.6f);
    }
}

} // namespace bramfin
