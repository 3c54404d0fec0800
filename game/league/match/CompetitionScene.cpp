#include "game/league/match/CompetitionScene.h"

#include "game/data/league/LeagueManager.h"
#include "game/league/match/CompetitionCommentaryTextBox.h"
#include "game/league/match/CompetitionJumpCutin.h"
#include "game/league/match/CompetitionStageLayer.h"
#include "game/league/match/CompetitionYellLayer.h"
#include "game/league/result/CompetitionResultLoseScene.h"
#include "game/league/result/CompetitionResultPopup.h"
#include "game/league/result/CompetitionResultScene.h"
#include "game/services/social/FBManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/effects/Shake.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {

bool CompetitionScene::init(MatchSupport support) {
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (!match || !BaseScene::init())
        return false;
    support_ = support;
    heights_ = career::decideMatch(support.result);
    leagueId_ = match->getLeagueId();
    enemyType_ = match->getEnemyType();

    const int mapId = League::mapIdOf(leagueId_);
    auto* sky = place(this, sprite(format("images/illust_league_event_background_%d_sky.png", mapId)), {426, 966});
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite(format("images/illust_league_event_background_%d_far.png", mapId)), {426, 878});
    stage_ = CompetitionStageLayer::create(support.supporterId);
    addChild(stage_);
    yellLayer_ = place(this, CompetitionYellLayer::create(), {});
    buildHeader(*match);

    auto* skipButton = MenuItemFile::create("images/league_event_btn_skip.png", [this] { skip(); });
    Label* caption = outlinedLabel(text("competition_scene_skip", "スキップ"), 20, {141, 73, 15}, 4, palette::kCream);
    caption->setAdditionalKerning(-0.5f);
    place(skipButton, LabelUtil::addOutlineBehind(fit(caption, 92)), {63, 32});
    skipButton_ = place(this, repeatable(skipButton), {640, 405});
    commentaryBox_ = place(this, CompetitionCommentaryTextBox::create(), {426, 166});

    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    listenToTheShow();
    return true;
}

void CompetitionScene::buildHeader(const Competition& match) {
    const std::string league = LeagueManager::getInstance()->getLeague(leagueId_)->getDisplayName();
    auto* header = place(this, sprite("images/league_event_header.png"), {316, 1043});
    place(header, LabelUtil::addOutlineBehind(fit(outlinedLabel(league, 22, palette::kBrown, 4), 290)), {183, 98});
    place(header, boxed(bodyLabel(match.getRankName(), 32), {290, 48}), {183, 49});

    const auto takePhoto = [] {
        SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getScreenshotText(), "competition");
    };
    place(this, repeatable(MenuItemFile::create("images/league_event_btn_photo.png", takePhoto)), {562, 1041});
}

void CompetitionScene::listenToTheShow() {
    listen(this, notif::kCompetitionStageReady, [this] {
        stageReady_ = true;
        endSkippingOnceReady();
    });
    listen(this, notif::kCompetitionCommentaryReady, [this] {
        commentaryReady_ = true;
        endSkippingOnceReady();
    });
    listen(this, notif::kCompetitionReadyButtonTapped, [this] {
        SoundManager::getInstance()->playBGM(enemyType_ == Competition::EnemyType::Ordinary ? Bgm::League
                                                                                            : Bgm::LeagueBoss);
        stage_->startCutin(support_.result);
    });
    listen(this, notif::kCompetitionStartJump, [this] { commentaryBox_->showJumpText(); });
    listen(this, notif::kCompetitionMoveToSkyView, [this] { showJumpCutin(); });
    listen(this, notif::kCompetitionShake, [this] { shake(); });
}

void CompetitionScene::onEnter() {
    BaseScene::onEnter();
    SoundManager::playLeaguePreBGM();
}

void CompetitionScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    after(this, 0.5f, [this] {
        stage_->startMoving();
        commentaryBox_->start();
        skipEnabled_ = true;
    });
}

bool CompetitionScene::onTouchBegan(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    yellLayer_->yell();
    return false;
}

void CompetitionScene::skip() {
    if (!std::exchange(skipEnabled_, false))
        return;
    stageReady_ = true;
    commentaryReady_ = true;
    const auto cut = [this] {
        stage_->skip();
        commentaryBox_->skip();
        skipButton_->setVisible(false);
    };
    run(place(this, rill::LayerColor::create({0, 0, 0, 0}), {}), rill::FadeIn::create(0.3f), call(cut), delay(0.3f),
        rill::FadeOut::create(0.2f), rill::RemoveSelf::create());
}

void CompetitionScene::endSkippingOnceReady() {
    if (!stageReady_ || !commentaryReady_)
        return;
    skipEnabled_ = false;
    skipButton_->setVisible(false);
}

void CompetitionScene::showJumpCutin() {
    place(this, CompetitionJumpCutin::create(heights_.own, heights_.opponent), {})->startAnimation([this] {
        stage_->showFall();
        commentaryBox_->showJumpDidFinishText();
    });
}

void CompetitionScene::shake() {
    run(this, Shake::create(0.2f, {30, 50}, true, 10), delay(1),
        call([this] { commentaryBox_->showBeforeResultText(); }), delay(2.5f), call([this] { showResult(); }));
}

void CompetitionScene::showResult() {
    commentaryBox_->showResult(heights_.isWon());
    stage_->showResult(heights_.own, heights_.opponent);
    after(this, 3, [this] { showResultPopup(); });
    // Over the stage's own call, so that the verdict rings out the louder.
    if (heights_.isWon()) {
        SoundManager::playLeagueVictorySE();
    } else {
        SoundManager::getInstance()->pauseBGM();
        SoundManager::playLeagueLoseSE();
    }
}

void CompetitionScene::showResultPopup() {
    CompetitionResultPopup::create(heights_)->open([this] { leave(); });
}

void CompetitionScene::leave() {
    if (career::recordHighScore(heights_.own) && FBManager::isLoggedIn())
        FBManager::sendScore(heights_.own);
    if (!heights_.isWon())
        fadeToScene(CompetitionResultLoseScene::createScene(heights_.own), 0.6f);
    else if (enemyType_ == Competition::EnemyType::Master)
        fadeToScene(router::leagueVictoryScene(leagueId_, heights_.own, true, false), 3);
    else
        fadeToScene(CompetitionResultScene::createScene(heights_.own, 0, 0, -1), 0.6f);
}

} // namespace bramfin
