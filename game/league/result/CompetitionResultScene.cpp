#include "game/league/result/CompetitionResultScene.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/BonusManager.h"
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
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/tutorial/TutorialPopup.h"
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

rill::Scene* CompetitionResultScene::createScene(int jumpHeight, std::optional<int> opponentJumpHeight) {
    const std::optional<career::MatchWin> win = career::settleWonMatch(jumpHeight);
    return win ? makeScene<CompetitionResultScene>(*win, jumpHeight, opponentJumpHeight) : router::homeScene();
}

rill::Scene* CompetitionResultScene::createResumedScene(int jumpHeight, int matchId, bool isFirstWin) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    const Competition* match = matches->getCompetition(matchId);
    if (!match)
        return router::homeScene();
    const career::MatchWin win{matchId, match->getLeagueId(), isFirstWin, matches->getMatchReward(matchId, isFirstWin)};
    return makeScene<CompetitionResultScene>(win, jumpHeight, std::nullopt);
}

rill::Scene* CompetitionResultScene::createScene(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight) {
    if (matchId != 0)
        return createResumedScene(jumpHeight, matchId, isFirstWin == 1);
    return createScene(jumpHeight, opponentJumpHeight == -1 ? std::nullopt : std::optional(opponentJumpHeight));
}

bool CompetitionResultScene::init(const career::MatchWin& win, int jumpHeight, std::optional<int> opponentJumpHeight) {
    if (!BaseScene::init())
        return false;
    win_ = win;
    if (opponentJumpHeight)
        unseenJumps_ = {jumpHeight, *opponentJumpHeight};

    addResultLandscape(this, win.leagueId);
    addResultTeam(this, true);
    addSwingingNote({467, 718}, 15);
    addSwingingNote({517, 758}, -15);
    addResultTitle(this, "images/league_result_title_win.png",
                   text("competition_result_scene_top_title", "ブリーダー\nに勝利した！"), kTitleZ);
    addShines(this, {{294, 1048}, {573, 1047}, {231, 911}, {623, 914}}, kTitleZ);
    addResultWindow(this, text("competition_result_scene_bottom_title", "バトル結果"),
                    clearText(*CompetitionManager::getInstance()->getCompetition(win.matchId)));
    addExpPlate();
    addResultShareButton(this, {589, 210}, ShareTextManager::getInstance()->getLeagueWinText(), jumpHeight);
    okButton_ = addResultOkButton(this, [this] { getVictoryReward(); });
    okButton_->setVisible(false);

    getWallet()->setWalletTouchEnabled(false);
    RewardHandout::holdBackWallet(this, win.reward);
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
    const std::string gain =
        NumberUtil::formatLongLong(BonusManager::getInstance()->applyExpBonus(win_.reward.breederExp));
    Node* plate = place(this, sprite("images/league_result_exp_bg.png"), {329, 212});
    place(plate, LabelUtil::addOutlineBehind(fit(outlinedLabel(headline, 18, {141, 73, 15}, 4, palette::kCream), 250)),
          {145, 77});
    place(plate, fit(bodyLabel(format(text("competition_result_scene_exp", "+%llu"), gain), 30), 260), {145, 39});
}

void CompetitionResultScene::addConfetti(int papers) {
    place(this, ConfettiLayer::create(), kScreenCenter + Vec2{0, 300}, kTitleZ)->addPapers(papers);
}

void CompetitionResultScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playLeagueResultBGM();
    if (unseenJumps_)
        place(getPopupLayer(), CompetitionResultPopup::create(*unseenJumps_, win_.matchId), {})->open([this] {
            celebrate();
        });
    else
        celebrate();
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
    if (TutorialStatus::isInTutorial())
        TutorialPopup::create(TutorialPopupType::FirstWin)->open([this] { okButton_->setVisible(true); });
    else
        okButton_->setVisible(true);
}

void CompetitionResultScene::getVictoryReward() {
    RewardHandout::show(text("competition_result_scene_reward_title", "勝利ボーナス"), win_.reward,
                        [this] { moveOn(); });
    addConfetti(30);
}

void CompetitionResultScene::moveOn() {
    const NextStep next = career::leaveWonMatch(win_.matchId);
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
